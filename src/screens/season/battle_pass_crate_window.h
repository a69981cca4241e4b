#pragma once

#include "game/meta/season.h"
#include "screens/rewards/chest_windows/crate_window.h"
#include "screens/season/reward_cards.h"

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::SeasonPass {

/// The chest of a season reward card, in the state that the card showed when it was tapped: a ready chest is
/// taken from here and revealed on the chest reward screen, any other only says why not. It shows itself.
class BattlePassCrateWindow final : public CrateWindow {
public:
    BattlePassCrateWindow(const SeasonReward& reward, SeasonRewardDisplayedStatus rewardStatus);

    void Appear() override;
    void Desappear() override;

    LabelButton& button() const { return *button_; }

private:
    void SetButton();
    void registerOpenChestCommand();

    SeasonReward reward_;
    SeasonRewardDisplayedStatus rewardStatus_;
    Ref<TexturedRect> chestCount_;
    Ref<Label> statusLabel_;
    Ref<LabelButton> button_;
};

}  // namespace Tavro::UI::SeasonPass
