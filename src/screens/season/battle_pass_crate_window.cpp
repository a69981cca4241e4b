/*
 * Shows the chest of a season reward with a status line, and lets the player take it when it is
 * ready. The constructor builds everything from the status it is given and then calls Appear
 * itself, so the window keeps that status for as long as it lives. SetButton picks between taking
 * and closing. Taking pushes the reveal screen, registers the command that will feed it the chest
 * contents, and closes this window.
 */
#include "screens/season/battle_pass_crate_window.h"

#include "commands/season_commands.h"
#include "framework/localization.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/rewards/reveal/chest_reward_screens.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::SeasonPass {
namespace {

/// A teal light enough to stand out from the window's deep blue.
constexpr Rgba kStatusColor{0.0941f, 0.6627f, 0.7843f, 1};

// Stages count from zero in the data and from one on screen: stage 4 is announced as 5. An
// undefined status gives an empty line.
std::string StatusText(SeasonRewardDisplayedStatus status, int stage) {
    switch (status) {
        case SeasonRewardDisplayedStatus::blocked:
            return Localization::GetString("battlepass.reward.chest.passRequered");
        case SeasonRewardDisplayedStatus::notAvailable:
            return Localization::GetFormatetString("battlepass.reward.chest.stage", stage + 1);
        case SeasonRewardDisplayedStatus::available:
            return Localization::GetString("battlepass.reward.chest.available");
        case SeasonRewardDisplayedStatus::taken:
            return Localization::GetString("battlepass.reward.chest.taken");
        case SeasonRewardDisplayedStatus::noDefined: break;
    }
    return {};
}

}  // namespace

// The reward must hold a RewardChest, since std::get throws on any other kind.
BattlePassCrateWindow::BattlePassCrateWindow(const SeasonReward& reward,
                                             SeasonRewardDisplayedStatus rewardStatus)
    : CrateWindow(std::get<Seasons::RewardChest>(reward.kind).chest),
      reward_(reward),
      rewardStatus_(rewardStatus) {
    rewardList().Middle(ScreenHeight(0));
    statusLabel_ =
        windowCanvas().Add<Label>({"statusLabel", "width:100%;top:0.1sh;center:0sh;color:#00839E00;"},
                                  ScreenHeight(0.03f), TextAlign::center);
    statusLabel_->SetText(StatusText(rewardStatus_, reward_.stage));
    const int count = std::get<Seasons::RewardChest>(reward_.kind).count;
    // An empty sprite name means that this count has no badge. chestCount_ then stays null, which
    // is why Appear and Desappear test it.
    if (const std::string_view badge = ChestCountSprite(count); !badge.empty()) {
        chestCount_ = windowCanvas().Add<TexturedRect>(
            {"chestCount", "top:0.55sh;left:0.46sh;z-index:20;color:#fff0;"}, Atlas::Get("season")[badge]);
    }
    // Must come before Appear, which uses button_ without a test. The class is final, so the
    // virtual call from the constructor cannot miss an override further down.
    SetButton();
    Appear();
}

void BattlePassCrateWindow::SetButton() {
    constexpr std::string_view kStyle = "c:0sh;b:0.016sh;z-index:20;";
    if (rewardStatus_ == SeasonRewardDisplayedStatus::available) {
        button_ = windowCanvas().Add<LabelButton>({"TakeRewardButton", kStyle}, ButtonStyles::GreenButton(),
                                                  0.039f, "button.getreward", true);
        button_->SetAction({this, &BattlePassCrateWindow::registerOpenChestCommand}, true);
    } else {
        button_ = windowCanvas().Add<LabelButton>({"OkButton", kStyle}, ButtonStyles::BlueButton(), 0.039f,
                                                  "button.ok", true);
        button_->SetAction({this, &BattlePassCrateWindow::Close}, true);
    }
}

// The reveal is pushed first and waits for the chests. Should the server refuse them, the undo sends it away
// again, rather than leave it spinning for good.
void BattlePassCrateWindow::registerOpenChestCommand() {
    const auto screen = ScreenManager::TryPush<Rewards::CommonChestsRewardScreen>(chestDescription(), true);
    // Without a reveal screen no command is registered, and this window stays open with the chest
    // still untaken.
    if (!screen) {
        return;
    }
    const auto command = Make<TakeChestsReward>(reward_);
    // The content handler and the undo are both attached before Register, so neither can be
    // missing when the command is answered.
    command->onContentReady = {screen, [screen = screen.get()](const std::vector<ChestOpenResult>& content) {
                                   screen->SetChestOpenResult(content);
                               }};
    screen->CancelOnUndo(*command);
    command->Register();
    Close();
}

void BattlePassCrateWindow::Appear() {
    CrateWindow::Appear();
    button_->Appear();
    statusLabel_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kStatusColor));
    if (chestCount_) {
        TintIn(*chestCount_);
    }
}

void BattlePassCrateWindow::Desappear() {
    CrateWindow::Desappear();
    button_->Desappear();
    // Fades to the same teal at zero alpha, so the text loses opacity without shifting its hue.
    statusLabel_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStart,
                                          Anim::Color(WithAlpha(kStatusColor, 0)));
    if (chestCount_) {
        chestCount_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kClearWhite));
    }
}

}  // namespace Tavro::UI::SeasonPass
