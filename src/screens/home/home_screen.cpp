#include "screens/home/home_screen.h"

#include "game_ui/buttons/hub_buttons.h"
#include "game_ui/indicators/load_screen.h"
#include "game_ui/stack/screen_manager.h"
#include "race/match/match_kinds.h"
#include "race/race_env.h"
#include "screens/common/main_menu_canvas.h"
#include "screens/home/car_view_screen.h"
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
}

void HomeScreen::Created() {
    FadingScreen::Created();
    Game::state().serverState()->state.BindObserver(this, &HomeScreen::ServerStateHandling);
}

void HomeScreen::HomeEnvActivation() {}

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
