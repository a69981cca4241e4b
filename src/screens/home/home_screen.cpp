#include "screens/home/home_screen.h"

#include "game/player/flags.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/hub_buttons.h"
#include "game_ui/indicators/load_screen.h"
#include "game_ui/stack/screen_manager.h"
#include "race/match/match_kinds.h"
#include "race/race_env.h"
#include "screens/common/main_menu_canvas.h"
#include "screens/home/car_view_screen.h"
#include "screens/home/chests/chests_block.h"
#include "screens/home/menu_garage.h"
#include "screens/home/menu_shop.h"
#include "screens/home/menu_tuning.h"
#include "screens/home/player_info_block.h"
#include "screens/rewards/quests/quest_panel.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

Weak<HomeScreen> lastMade;

}  // namespace

HomeScreen& HomeScreen::current() {
    return *lastMade;
}

HomeScreen::HomeScreen() : FadingScreen("HomeScreen") {
    lastMade = this;
    container().SetName("MainScreen");
    centralRect_ = container().Add<Rect>({"centralRect", "w:100%;h:1sh;c:0sh;m:0sh;"});
    // The car stands on the right: a touch there turns the camera round it.
    centralRect_->Add<Rect>({"carViewArea", "width:50%;height:0.42sh;right:0px;middle:-0.03sh;"})
        ->OnTap({this, &HomeScreen::OpenCarView});
    raceButton_ = fades.Add(container().Add<RaceButton>({"RaceButton", "r:0.005sh;b:0.167sh;"}));
    raceButton_->SetAction({this, &HomeScreen::StartMmrRaceAction});
    playerInfo_ = fades.Add(Make<PlayerInfoBlock>());
    playerInfo_->AppendTo(*centralRect_).Style("t:0.32sh;c:-0.426sh;w:0.744sh;");
    questPanel_ = fades.Add(Make<QuestPanel>());
    questPanel_->AppendTo(*centralRect_).Style("t:0.113sh;c:-0.426sh;");
    questPanel_->SetVisible(Player().Flags->GetFlag(PlayerFlagFeature::gamePersonalQuests));
    // The first-chest lesson brings the slots in; until then they stay hidden.
    chests_ =
        fades.Add(centralRect_->Add<Home::ChestsBlock::ChestsBlock>({"ChestBlock", ""}, *Player().Chests));
    chests_->SetVisible(Player().Flags->GetFlag(PlayerFlagFeature::gameFirstPersChest));
    // The tuning button stands where the bottom menu keeps it, third from the left.
    fades.Add(container().Add<MenuTuning>({{}, "center:-0.1778sh;"}));
    // Second and fourth of the bottom menu's seven places.
    fades.Add(container().Add<MenuGarage>({{}, "center:-0.3556sh;"}));
    fades.Add(container().Add<MenuStyling>({{}, "center:0sh;"}));
    fades.Add(container().Add<MenuShop>({{}, "center:-0.5334sh;"}));
}

void HomeScreen::Created() {
    FadingScreen::Created();
    Game::state().serverState()->state.BindObserver(this, &HomeScreen::ServerStateHandling);
    Player().Flags->onFlagChanged.Subscribe(this, &HomeScreen::FeaturesLearnt);
}

void HomeScreen::HomeEnvActivation() {
    questPanel_->Activation();
}

// The server sets a lesson's flag when the lesson ends, and the hub then shows what it has introduced.
void HomeScreen::FeaturesLearnt(PlayerFlagScope scope) {
    if (scope != PlayerFlagScope::feature) {
        return;
    }
    const Flags& flags = *Player().Flags;
    if (!chests_->bVisible() && flags.GetFlag(PlayerFlagFeature::gameFirstPersChest)) {
        chests_->Show();
        chests_->Appear();
    }
    if (!questPanel_->bVisible() && flags.GetFlag(PlayerFlagFeature::gamePersonalQuests)) {
        questPanel_->Show();
        questPanel_->Appear();
    }
}

void HomeScreen::OpenCarView() {
    ScreenManager::TryPush<CarViewScreen>();
}

void HomeScreen::StartMmrRaceAction() {
    if (!ScreenManager::AllowChange()) {
        return;
    }
    const Ref<RaceEnv> race = Make<RaceEnv>(Make<MMR_Match>());
    Environment::PushEnvironment(race);
    // On the race's GUI, which is the active one from now on, so it goes with the race.
    const Ref<Load::LoadScreen> loadScreen = Make<Load::LoadScreen>(false);
    loadScreen->ShowAdvice();
    race->onClaimReady.Subscribe(loadScreen,
                                 [screen = loadScreen.get()](MatchData&) { screen->Desappear(); });
}

void HomeScreen::ServerStateHandling(const ServerState::State& state) {
    if (state != ServerState::State::shuttingDown) {
        return;
    }
    Element::Release(raceButton_);
    if (shuttingDownWarning_) {
        return;
    }
    shuttingDownWarning_ = Make<MainMenuCanvas>(MainMenuCanvas::CanvasStyle::largeBlack);
    shuttingDownWarning_->AppendTo(container())
        .Style("r:0.1sh;b:0.2sh;width:0.7sh;height:0.2sh;z-index:10;")
        .SetName("canvas");
    shuttingDownWarning_->fades
        .Add(shuttingDownWarning_->Add<Label>({"warning", "size:100%;pixel-correction:0.04#sh;"},
                                              ScreenHeight(0.035f), TextAlign::center, TextVAlign::middle))
        ->SetTextByID("garage.shuttingDown.warning");
    shuttingDownWarning_->Appear();
}

}  // namespace Tavro::UI
