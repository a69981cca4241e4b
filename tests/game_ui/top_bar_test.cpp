/*
 * Checks the top bar inside a running game: its modes and title, the balances that expand, the
 * home button, the shutdown warning, the coins that fly in and the season block. The tests drive
 * the bar by its own calls or by changing the player, the server state or the server time, then
 * read back the named elements inside it. Checks made with no frame in between pin down what must
 * change at once, while those after a run give an animation time to end.
 */
#include "game_ui/top_bar/top_bar.h"

#include <fmt/core.h>

#include "core/json.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "game/game.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "tests/engine/support/pictures.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

class TopBarTest : public GameUiTest {
protected:
    TopBarTest() {
        bar = Add<Top::TopBar>({"TopBar", ""});
        // The bar's sprites are not all drawn yet.
        TakeReports();
        RunFor(0.2);
    }

    /// Anywhere in the bar.
    Element* Find(std::string_view name) const {
        return bar->GetChild([name](Element& child) { return child.name() == name; }, true);
    }

    // A part that is not in the bar counts as not shown, the same as one that is there but hidden.
    bool Shown(std::string_view name) const {
        const Element* part = Find(name);
        return part && part->bVisible();
    }

    const Label& Title() const { return *dynamic_cast<const Label*>(bar->GetChild("Top Bar Title Label")); }

    // The number label has the same name in the silver and the gold counter, so it is looked up
    // from the counter's own block.
    const Label& Number(std::string_view counter) const {
        const Element* block = Find(counter);
        EXPECT_TRUE(block) << counter;
        return *dynamic_cast<const Label*>(block->GetChild("coinsCountLabel"));
    }

    Ref<Top::TopBar> bar;
};

TEST_F(TopBarTest, EachModeShowsItsPartsAndATitleLastsOnlyItsMode) {
    struct Layout {
        TopBarMode mode;
        bool bar, balances, rating, title;
    };
    for (const Layout& layout : {
             Layout{TopBarMode::arenaMode, true, true, true, false},
             Layout{TopBarMode::titleMode, true, false, false, true},
             Layout{TopBarMode::customCenter, true, true, false, false},
             Layout{TopBarMode::hidden, false, false, false, false},
             Layout{TopBarMode::defaultMode, true, true, false, false},
         }) {
        bar->SetTopBarMode(layout.mode);
        EXPECT_EQ(bar->bVisible(), layout.bar) << static_cast<int>(layout.mode);
        EXPECT_EQ(Shown("ConsumablesBlock"), layout.balances) << static_cast<int>(layout.mode);
        EXPECT_EQ(Shown("RatingBlock"), layout.rating) << static_cast<int>(layout.mode);
        EXPECT_EQ(Shown("Top Bar Title Label"), layout.title) << static_cast<int>(layout.mode);
    }

    bar->SetTopBarMode(TopBarMode::titleMode);
    bar->SetTitle("Rankings");
    EXPECT_EQ(Title().text(), "Rankings");
    bar->SetTopBarMode(TopBarMode::defaultMode);
    EXPECT_EQ(Title().text(), "");
    // Outside title mode the text is dropped, not kept for later: back in title mode the label is
    // still empty.
    bar->SetTitle("Ignored");
    bar->SetTopBarMode(TopBarMode::titleMode);
    EXPECT_EQ(Title().text(), "") << "a title waits for its screen to set it again";

    // The same mode again changes nothing, whatever was changed by hand meanwhile.
    bar->GetChild("Top Bar Title Label")->Hide();
    // The bar is already in titleMode from the step above, so nothing is laid out again and the
    // label hidden by hand stays hidden.
    bar->SetTopBarMode(TopBarMode::titleMode);
    EXPECT_FALSE(Shown("Top Bar Title Label"));
}

TEST_F(TopBarTest, ExpandedBalancesTakeTheBarAndGiveBackTheModeBefore) {
    bar->SetTopBarMode(TopBarMode::arenaMode);
    // The call is a toggle: it remembers arenaMode and switches to consumablesOnly, and the next
    // call goes back. The mode and the rating change at once, while the keys and tickets are
    // checked after 0.3 s, when the block has had time to widen.
    bar->ExpandConsumables();
    EXPECT_TRUE(bar->consumablesExpanded());
    EXPECT_EQ(bar->Mode(), TopBarMode::consumablesOnly);
    EXPECT_FALSE(Shown("RatingBlock"));
    RunFor(0.3);
    EXPECT_TRUE(Shown("KeysBlock"));
    EXPECT_TRUE(Shown("TicketsBlock"));

    bar->ExpandConsumables();
    EXPECT_EQ(bar->Mode(), TopBarMode::arenaMode);
    EXPECT_TRUE(Shown("RatingBlock"));
    RunFor(0.3);
    EXPECT_FALSE(Shown("KeysBlock"));
    EXPECT_FALSE(Shown("TicketsBlock"));

    // A double tap, quicker than the block widens, leaves the bar and the block agreeing.
    const float collapsed = Find("ConsumablesBlock")->width().value;
    bar->ExpandConsumables();
    // One frame leaves the widening under way, so the second call has to turn it back midway. The
    // width must still end at the value measured before.
    Step();
    bar->ExpandConsumables();
    RunFor(0.3);
    EXPECT_FALSE(bar->consumablesExpanded());
    EXPECT_EQ(bar->Mode(), TopBarMode::arenaMode);
    EXPECT_FLOAT_EQ(Find("ConsumablesBlock")->width().value, collapsed);
    EXPECT_FALSE(Shown("KeysBlock"));
}

TEST_F(TopBarTest, TheHomeButtonComesWithItsLookAndGivesWayToTheBackButton) {
    EXPECT_FALSE(Shown("button.home"));
    EXPECT_NEAR(bar->GetChild("backButtonAdapter")->width().value, 0.225f, 1e-4);
    // Enabling does two things with no frame in between: it shows the button and narrows the back
    // button's adapter from 0.225 to 0.17.
    bar->EnableHomeButton();
    EXPECT_TRUE(Shown("button.home"));
    EXPECT_NEAR(bar->GetChild("backButtonAdapter")->width().value, 0.17f, 1e-4);
    bar->DisableHomeButton();
    // Disabling twice in a row must be harmless.
    bar->DisableHomeButton();
    EXPECT_FALSE(Shown("button.home"));
    EXPECT_FALSE(Shown("homeButtonAdapter"));
}

TEST_F(TopBarTest, AShutdownCountsDownInMinutesAndSeconds) {
    // Ten minutes ahead of the present server time, so that the rows below can place the clock by
    // the seconds left.
    const int shutdownTime = Application::serverTime() + 600;
    Game::state().serverState()->Parse(
        J(fmt::format(R"({{"version":40,"state":3,"sdTime":{}}})", shutdownTime)));
    const Element* warning = bar->GetChild("ShuttingdownWarning");
    ASSERT_TRUE(warning);
    const auto& timer = *dynamic_cast<const Label*>(warning->GetChild("timerLabel"));
    // This is the label's initial text: 600 seconds would read 10 : 00, and it takes a frame to
    // write the real time.
    EXPECT_EQ(timer.text(), "1 : 06") << "before its first frame";
    for (const auto& [left, text] :
         {std::pair{600, "10 : 00"}, {66, "1 : 06"}, {5, "0 : 05"}, {0, "0 : 00"}, {-75, "0 : 00"}}) {
        // Moves the clock, not the shutdown: with 66 seconds left the label reads 1 minute and 6
        // seconds. At -75 the shutdown is 75 seconds past, and the timer holds at zero instead of
        // going negative.
        Application::SetServerTime(shutdownTime - left);
        Step();
        EXPECT_EQ(timer.text(), text) << left;
    }

    // A bar built while the server is going down warns at once; the longest titles stay inside the warning.
    for (const std::string_view language : {"de", "ru", "en"}) {
        Localization::ReloadLocalization(std::string(language), fmt::format("local/{}/strings/", language));
        // The server state parsed above still stands and the clock is past the shutdown, yet a new
        // bar must show the warning. It is built after the language is loaded, so that its labels
        // start out in that language.
        bar->Remove();
        bar = Add<Top::TopBar>({"TopBar", ""});
        TakeReports();
        RunFor(0.2);
        const Element* shown = bar->GetChild("ShuttingdownWarning");
        ASSERT_TRUE(shown) << language;
        const auto& title = *dynamic_cast<const Label*>(shown->GetChild("title"));
        EXPECT_LE(title.calculatedSize().x, shown->v2Size().x) << language;
        EXPECT_LT(title.calculatedSize().y, 0.04f * GUI::screenHeight()) << language << " on one line";
        Engine::SavePicture(Picture(), fmt::format("shutting-down-{}", language));
    }
}

TEST_F(TopBarTest, FlyingCoinsHoldTheirShareBackUntilTheyLand) {
    Consumables& balances = *Player().Consumables;
    const int before = balances.Silver.value();
    // The flight is announced before the balance grows, so the counter can hold the 100 back and
    // rise as the coins land: 65, then 65 + 22 = 87, then 97 and 100.
    bar->SpawnConsumable(Currency::silver, 100, {400, 500});
    balances.Add(Currency::silver, 100);

    std::vector<int> shown;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        const int value = std::stoi(Number("SilverCoinsBlock").text()) - before;
        // Repeats are skipped, so the list holds just the steps of the count, relative to the
        // balance before.
        if (shown.empty() || shown.back() != value) {
            shown.push_back(value);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 65, 87, 97, 100})) << "coins of 65, 22, 10 and 3";

    // None launches for nothing, and a currency that the bar does not count is only noted.
    bar->SpawnConsumable(Currency::gold, 0, {400, 500});
    bar->SpawnConsumable(static_cast<Currency>(7), 5, {400, 500});
    ExpectReport("Unknown consumables type spawn request");
    RunFor(1);
    EXPECT_EQ(Number("GoldCoinsBlock").text(), std::to_string(balances.Gold.value()));
}

TEST_F(TopBarTest, TheSeasonBlockNamesTheStageAndFillsTheLineWithinIt) {
    SeasonProgress& season = *Player().Season;
    const auto label = [&] { return dynamic_cast<const Label*>(Find("levelLabel"))->text(); };
    const auto line = [&] { return Find("progressLineRect")->width().value; };
    struct Row {
        int progress;
        std::string_view stage;
        float line;
        bool lineShown;
    };
    // The widths fit 5 plus 95 times the share of a ten-point stage: 37 is 7 points into stage 4,
    // so 5 + 66.5 = 71.5, and 155 is half way through the last stage, so 52.5. The last row goes
    // back from a complete season, so the hidden line must return.
    for (const Row& row : {
             Row{0, "STAGE 1", 5, true},
             Row{37, "STAGE 4", 71.5f, true},
             Row{155, "FINAL STAGE", 52.5f, true},
             Row{160, "SEASON COMPLETE", 5, false},
             Row{31, "STAGE 4", 14.5f, true},
         }) {
        // CorrectProgress takes a difference, not a total: going from 160 to 31 passes -129.
        season.CorrectProgress(row.progress - season.progress);
        EXPECT_EQ(label(), row.stage) << row.progress;
        EXPECT_FLOAT_EQ(line(), row.line) << row.progress;
        EXPECT_EQ(Shown("ExpirienceProgressBar"), row.lineShown) << row.progress;
        const int ready = season.readyRewardsCount;
        EXPECT_EQ(Shown("attention"), ready != 0) << row.progress;
        if (ready != 0) {
            EXPECT_EQ(dynamic_cast<const Label*>(Find("attentionText"))->text(), std::to_string(ready));
        }
    }

    // Within a stage only the line moves.
    season.CorrectProgress(38 - season.progress);
    EXPECT_EQ(label(), "STAGE 4");
    EXPECT_FLOAT_EQ(line(), 81);
}

TEST_F(TopBarTest, KeysThatKeepComingKeepTheirCounterOut) {
    EXPECT_FALSE(Shown("KeysBlock"));
    bar->SpawnConsumable(Currency::keys, 1, {400, 500});
    EXPECT_TRUE(Shown("KeysBlock"));
    RunFor(2);
    bar->SpawnConsumable(Currency::keys, 1, {400, 500});
    // Tickets do not push the keys aside.
    bar->SpawnConsumable(Currency::tickets, 1, {400, 500});
    EXPECT_FALSE(Shown("TicketsBlock"));
    // This is 4.5 s after the first keys but 2.5 s after the second, so the second must have
    // started the wait again. One second later it is over.
    RunFor(2.5);
    EXPECT_TRUE(Shown("KeysBlock")) << "one more period after the second";
    RunFor(1);
    EXPECT_FALSE(Shown("KeysBlock"));
}

}  // namespace
}  // namespace Tavro::UI
