#pragma once

#include "ui/rect.h"

namespace YarroSDK::UI {
class Panel;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

class LabelButton;

/// The emblem field of the clan forms: the emblem on its plate, and a button beside it. The game has one
/// emblem so far, and neither form sends one, so the button does nothing. Transparent until `Appear`.
class ClanEmblemButton final : public Rect {
public:
    ClanEmblemButton();

    int value() const { return value_; }
    /// Greys the button, or brings it back, at once.
    void SetActive(bool active);
    /// Ignores an emblem that the atlas has no picture of.
    void changeClanEmblem(int emblemID);

    void Appear();
    void Desappear();

    LabelButton& button() const { return *button_; }

private:
    int value_ = 1;
    Ref<LabelButton> button_;
    Ref<Panel> emblemBack_;
    Ref<TexturedRect> emblem_;
};

}  // namespace Tavro::UI
