#pragma once

#include <optional>
#include <string_view>

#include "core/object.h"
#include "ui/text/text_rendering_params.h"

namespace YarroSDK::UI {
class Element;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
struct Reward;
}

namespace Tavro::UI {

class IconedLabel;
namespace Rewards {
class CarIcon;
}

namespace Events {

/// Where a stage's reward goes, in the card or in the window.
struct StageRewardPlaces {
    std::string_view labelStyle;
    TextAlign align;
    std::string_view chestStyle;
    std::string_view carStyle;
    float carScale;
};

/// The picture of a stage's reward: an amount with its icon, a chest or a car. Only the one of the reward's
/// kind is made; a reward of another kind, or none, makes nothing.
struct StageRewardView {
    StageRewardView(Element& parent, const std::optional<Reward>& reward, const StageRewardPlaces& places);

    /// The element that shows it, if any.
    Element* element() const;
    void Appear();
    void Desappear();

    Ref<IconedLabel> amount;
    Ref<TexturedRect> chestIcon;
    Ref<Rewards::CarIcon> carIcon;
};

}  // namespace Events
}  // namespace Tavro::UI
