/*
 * Shows a quest-box chest by the stage's state, read once in the constructor: an available stage
 * gets a take button, the other two a dark panel with text. Parts the state doesn't need stay
 * null. A press on the button runs Take, which pushes the reveal screen, then asks the stage for
 * the chest, and closes the window only if that request was accepted.
 */
#include "screens/rewards/chest_windows/quest_crate_window.h"

#include <algorithm>

#include "engine/log.h"
#include "framework/localization.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/rewards/reveal/chest_reward_screens.h"
#include "ui/text/label.h"

namespace Tavro::UI::Home::Windows::Chests {
namespace {

// Black at 0.6 still lets 40% of what lies behind it show through.
constexpr float kPanelOpacity = 0.6f;

}  // namespace

QuestCrateWindow::QuestCrateWindow(QuestBoxStage& stage) : CrateWindow(stage.chest()), stage_(stage) {
    switch (stage_->state.value()) {
        case QuestBoxStageState::available:
            takeButton_ = windowCanvas().Add<LabelButton>(
                {"TakeRewardButton", "h:0.16sh;w:0.4sh;b:0.02sh;c:0sh;z-index:10;"},
                ButtonStyles::GreenButton(), 0.04f, "chest.window.takeOpened", true);
            takeButton_->SetAction({this, &QuestCrateWindow::Take}, true);
            break;
        case QuestBoxStageState::taked:
            CreatePanel("c:0sh;b:0.04sh;w:99.5%;h:0.1sh;color:#000000;z-index:10;");
            deskTitle_ = deskRect_->Add<Label>({"deskTitle", "m:-0.03sh;w:100%;opacity:0;"},
                                               ScreenHeight(0.05f), TextAlign::center);
            deskTitle_->SetTextByID("chest.quest.taked");
            break;
        case QuestBoxStageState::unavailable: {
            CreatePanel("c:0sh;b:0.03sh;w:99.5%;h:0.125sh;color:#000000;z-index:10;");
            deskTitle_ = deskRect_->Add<Label>({"deskTitle", "t:0.008sh;w:100%;opacity:0;"},
                                               ScreenHeight(0.05f), TextAlign::center);
            deskTitle_->SetTextByID("chest.quest.unable");
            // A stage of 10 at progress 7 gives 3 missing. At progress 12 the difference would be
            // -2, and the max turns it into 0.
            const int missing =
                std::max(0, stage_->count() - Player().QuestManager->questBox->progress.value());
            unableDesk_ = deskRect_->Add<Label>({"unableDesk", "t:0.068sh;w:100%;opacity:0;"},
                                                ScreenHeight(0.04f), TextAlign::center);
            unableDesk_->SetText(Localization::GetFormatetString("chest.quest.unable.desk", missing));
            break;
        }
    }
    // Comes last because it can fade in only parts that exist by now. The class is final, so this
    // call from the constructor runs the override below.
    Appear();
}

// Must run before the labels are made, since they are added to deskRect_.
void QuestCrateWindow::CreatePanel(std::string_view style) {
    deskRect_ = windowCanvas().Add<TexturedRect>({"deskRect", style});
    deskRect_->SetOpacity(0);
}

void QuestCrateWindow::Appear() {
    CrateWindow::Appear();
    // Null for an available stage. The plate is animated on its own because it stops short of full
    // opacity.
    if (deskRect_) {
        deskRect_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(kPanelOpacity));
    }
    AppearAll(deskTitle_, unableDesk_, takeButton_);
}

void QuestCrateWindow::Desappear() {
    CrateWindow::Desappear();
    if (deskRect_) {
        deskRect_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    }
    DesappearAll(deskTitle_, unableDesk_, takeButton_);
}

// The stage may have been taken meanwhile, and the server may refuse the take: in both cases the reveal that
// was pushed for it leaves again rather than wait for good.
void QuestCrateWindow::Take() {
    // The reveal comes first because both callbacks of TryTake act on it. If it can't be pushed,
    // the stage is left untouched and the window stays open.
    const auto screen = ScreenManager::TryPush<Rewards::CommonChestsRewardScreen>(chestDescription(), true);
    if (!screen) {
        return;
    }
    // Both callbacks belong to the reveal, not to this window, which closes as soon as the request
    // is accepted.
    const bool taken = stage_->TryTake(
        {screen,
         [screen = screen.get()](const ChestOpenResult& content) { screen->SetRewards(content.rewards); }},
        {screen, &Rewards::GetRewardScreen::Cansel});
    if (!taken) {
        Engine::Log::Error("нельзя открывать");
        screen->Cansel();
        return;
    }
    Close();
}

}  // namespace Tavro::UI::Home::Windows::Chests
