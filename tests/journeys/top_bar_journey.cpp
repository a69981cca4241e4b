#include <gtest/gtest.h>

#include "game_ui/stack/home_gui.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/top_bar/top_bar.h"
#include "tests/journeys/support/journey.h"

namespace Tavro {
namespace {

class TopBarJourney : public Journey {
protected:
    static UI::Top::TopBar& Bar() { return UI::HomeGUI::current().topBar(); }

    void WaitForScreen(std::string_view name) {
        WaitUntil(
            [name] {
                const UI::Screen& screen = UI::ScreenManager::instance().currentScreen();
                return screen.name() == name && screen.activated();
            },
            name);
        Pass(0.5);
    }
};

TEST_F(TopBarJourney, EachScreenGetsItsLayout) {
    StartAs(players::Veteran());
    DismissTheFirstOffer();
    EXPECT_EQ(Bar().Mode(), UI::TopBarMode::defaultMode);
    Picture("hub");

    Tap("button.expand");
    Pass(0.3);
    EXPECT_EQ(Bar().Mode(), UI::TopBarMode::consumablesOnly);
    Picture("balances-expanded");
    Tap("button.expand");
    Pass(0.3);
    EXPECT_EQ(Bar().Mode(), UI::TopBarMode::defaultMode);

    // Pushed events reach the game with its next answer.
    server().AnnounceShutdown(66);
    WaitFor("ShuttingdownWarning");
    Pass(0.3);
    Picture("hub-shutting-down");

    Tap("buttonTuning");
    WaitForScreen("TuningScreen");
    EXPECT_EQ(Bar().Mode(), UI::TopBarMode::customCenter);
    Picture("tuning");

    // The arena and the rankings ask for these two; a title comes with the home button of a deeper screen.
    Bar().SetTopBarMode(UI::TopBarMode::arenaMode);
    Pass(0.3);
    Picture("arena");
    Bar().SetTopBarMode(UI::TopBarMode::titleMode);
    Bar().SetTitle("Rankings");
    Bar().EnableHomeButton();
    Pass(0.3);
    Picture("title-with-home-button");
}

}  // namespace
}  // namespace Tavro
