#pragma once

#include "rules/cards/card_ids.h"
#include "rules/chest.h"
#include "rules/reward_type.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class Panel;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI::Home {

/// One row of what a chest may hold: the kind's icon, its name and the amount or chance at an arena. The list
/// that holds it sets its height and top; it fills the list's width. Transparent until `Appear`.
class RewardItemBlock final : public Rect {
public:
    RewardItemBlock(RewardType rewardType, const ChestContentAmount& value, int arenaIndex, CardTier cardTier,
                    CardCategory filter);

    void Appear();
    void Desappear();

    const RewardType rewardType;
    const CardTier cardTier;
    const CardCategory filter;
    const int arenaIndex;

    Label& rewardLabel() const { return *rewardLabel_; }
    Label& rewardCountLabel() const { return *rewardCountLabel_; }
    /// Null unless the chest holds grip cards only.
    TexturedRect* addIcon() const { return addIcon_.get(); }

private:
    void Look();

    ChestContentAmount value_;
    Ref<Panel> backgorund_;
    Ref<TexturedRect> rewardIcon_;
    Ref<Label> rewardLabel_;
    Ref<Label> rewardCountLabel_;
    Ref<TexturedRect> addIcon_;
};

}  // namespace Tavro::UI::Home
