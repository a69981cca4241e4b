/*
 * Plays the running game to check the bar at the top of its screens: the mode it takes on the hub,
 * with the balances expanded and on the tuning screen, and the room it leaves for long balances.
 * Both tests start as a veteran and dismiss the first offer before looking at the bar. Bar() asks
 * the current home GUI for it on each call, so no reference is held across a change of screen.
 */
#include <gtest/gtest.h>

#include "game_ui/stack/home_gui.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/top_bar/top_bar.h"
#include "tests/journeys/support/journey.h"
#include "ui/gui.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

class TopBarJourney : public Journey {
protected:
    static UI::Top::TopBar& Bar() { return UI::HomeGUI::current().topBar(); }
};

TEST_F(TopBarJourney, EachScreenGetsItsLayout) {
    StartAs(players::Veteran());
    DismissTheFirstOffer();
    EXPECT_EQ(Bar().Mode(), UI::TopBarMode::defaultMode);
    Picture("hub");

    // One button both expands and collapses the balances, so the second tap has to bring
    // defaultMode back.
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

TEST_F(TopBarJourney, LongBalancesAreSetSmallerAndKeepClearOfTheDivider) {
    StartAs(players::Veteran().WithSilver(1'431'070).WithGold(987'654));
    DismissTheFirstOffer();
    Pass(0.5);
    Picture("long-balances");

    const UI::Element& divider = WaitFor("defLine");
    const float dividerRight = divider.v2Position().x + divider.v2Size().x;
    for (const std::string_view block : {"SilverCoinsBlock", "GoldCoinsBlock"}) {
        const auto* number = dynamic_cast<const UI::Label*>(WaitFor(block).GetChild("coinsCountLabel"));
        ASSERT_TRUE(number) << block;
        // The text is taken to end at the label's right edge, so its left end is that edge less
        // the measured width: a label from 0.5 to 0.8 with text 0.2 wide starts its digits at 0.6.
        const float textLeft = number->v2Position().x + number->v2Size().x - number->calculatedSize().x;
        EXPECT_GT(textLeft, dividerRight) << block;
        EXPECT_LT(number->fontParams().charSize.value, 0.051f) << block << " keeps its full size";
    }
}

}  // namespace
}  // namespace Tavro
