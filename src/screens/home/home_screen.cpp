#include "screens/home/home_screen.h"

#include "game/player/flags.h"
#include "game/player/player_state.h"
#include "screens/common/main_menu_canvas.h"
#include "screens/home/chests/chests_block.h"
#include "screens/home/menu_garage.h"
#include "screens/home/menu_shop.h"
#include "screens/home/menu_tuning.h"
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
}

void HomeScreen::HomeEnvActivation() {}

void HomeScreen::ServerStateHandling(const ServerState::State& state) {
    if (state != ServerState::State::shuttingDown || shuttingDownWarning_) {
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
