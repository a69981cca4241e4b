/*
 * Extends the chest window with a status line, an optional count badge and one button whose action
 * is fixed at construction by the stage's state. Appear and Desappear run the base window first
 * and then fade these extras along with it. Taking the chest goes from the button to a reveal
 * screen, from there to a command made by the derived window, and ends by closing this one.
 */
#include "screens/rewards/stages/stage_crate_window.h"

#include "commands/career_commands.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/rewards/reveal/chest_reward_screens.h"
#include "screens/rewards/stages/stage_reward_card.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// A teal light enough to stand out from the window's deep blue.
constexpr Rgba kStatusColor{0.0941f, 0.6627f, 0.7843f, 1};

}  // namespace

StageCrateWindow::StageCrateWindow(const RewardChest& reward, RewardStageState state,
                                   std::string_view statusText)
    : CrateWindow(ChestDescription(reward.ChestType, reward.Arena)), reward_(reward), rewardStatus_(state) {
    rewardList().Middle(ScreenHeight(0));
    statusLabel_ = windowCanvas().Add<Label>(
        {"statusLabel", "top:0.1sh;center:0sh;width:100%;color:#00839E00;z-index:10;"}, ScreenHeight(0.03f),
        TextAlign::center);
    statusLabel_->SetText(statusText);
    // Without a badge chestCount_ stays null, which is why both fades test it.
    if (const auto badge = ChestCountBadge(reward.Count)) {
        chestCount_ = windowCanvas().Add<TexturedRect>(
            {"chestCount", "top:0.55sh;left:0.46sh;z-index:20;color:#fff0;"}, *badge);
    }
    SetButton();
}

void StageCrateWindow::SetButton() {
    // Locked and Taked both fall to the second choice: a blue button that just closes.
    const bool available = rewardStatus_ == RewardStageState::Available;
    button_ =
        windowCanvas().Add<LabelButton>({"button", "w:0.4sh;h:0.12sh;c:0sh;b:0.016sh;z-index:20;"},
                                        available ? ButtonStyles::GreenButton() : ButtonStyles::BlueButton(),
                                        0.039f, available ? "button.getreward" : "button.ok", true);
    if (available) {
        button_->SetAction({this, &StageCrateWindow::registerOpenChestCommand}, true);
    } else {
        button_->SetAction({this, &StageCrateWindow::Close}, true);
    }
}

void StageCrateWindow::Appear() {
    CrateWindow::Appear();
    button_->Appear();
    TintIn(*statusLabel_, kStatusColor);
    if (chestCount_) {
        chestCount_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kWhite));
    }
}

void StageCrateWindow::Desappear() {
    CrateWindow::Desappear();
    button_->Desappear();
    TintOut(*statusLabel_, WithAlpha(kStatusColor, 0));
    if (chestCount_) {
        chestCount_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kClearWhite));
    }
}

void StageCrateWindow::registerOpenChestCommand() {
    const auto screen = ScreenManager::TryPush<Rewards::CommonChestsRewardScreen>(chestDescription(), true);
    // A refused push ends here before a command exists, so the stage stays untaken and the window
    // stays open.
    if (!screen) {
        return;
    }
    const Ref<TakeTrackReward> command = MakeTakeCommand(screen);
    // Linked before Register, so an undo arriving as early as registration already finds the
    // screen tied to the command.
    screen->CancelOnUndo(*command);
    command->Register();
    Close();
}

}  // namespace Tavro::UI
