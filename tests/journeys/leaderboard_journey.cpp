/*
 * Opens the rankings from the hub against a test server and compares the rows on screen with what
 * the server answered. Listen or another scripted answer goes in before the tap that loads a
 * board, and Shown or NoticeShown then tells when rows or the notice have come in. A board that
 * has its rows is kept for the visit and asks nothing more, while an empty or failed one asks
 * again when chosen. The helpers find the screen anew on each call, so those that use it unchecked
 * need the rankings in front.
 */
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/json.h"
#include "framework/localization.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/progression/leaderboards/filling_table.h"
#include "screens/progression/leaderboards/leaderboard_screen.h"
#include "tests/journeys/support/progression_journey.h"
#include "ui/gui.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro {
namespace {

using UI::Leaderboard::Board;
using UI::Leaderboard::BoardCategory;
using UI::Leaderboard::BoardEntryType;
using UI::Leaderboard::Entry;
using UI::Leaderboard::FillingTable;
using UI::Leaderboard::LeaderboardScreen;

// One stop on the tour of the boards: which board it is, the button that chooses it and the name
// for its picture.
struct Category {
    BoardCategory category;
    const char* button;
    const char* picture;
};

// The quarter board must stay first. It loads by itself when the rankings open and is not tapped
// in the loop; further down, another board would already be the current one and the wait for its
// rows would not end.
constexpr Category kCategories[] = {
    {BoardCategory::playerQuarter, "button.quarter", "board-quarter"},
    {BoardCategory::playerRating, "button.rating", "board-rating"},
    {BoardCategory::playerSpeed, "button.speed", "board-speed"},
    {BoardCategory::playerDonation, "button.donation", "board-donation"},
    {BoardCategory::clanRating, "button.clan", "board-clan"},
};

// Can be null while another screen is in front, which is why BoardsOpen tests it before going on.
LeaderboardScreen* Boards() {
    return UI::ScreenManager::Current<LeaderboardScreen>();
}

Board& BoardOf(BoardCategory category) {
    return *Boards()->GetBoard(category);
}

/// The rows as the player sees them: the table is shown and its rows have come in.
bool Shown(BoardCategory category) {
    const Board& board = BoardOf(category);
    // Null until the board's table is built. The chain below tests for that and for an empty list
    // before it touches the first row, so the order of its parts matters.
    const FillingTable* table = board.fillingTable();
    return Boards()->tableManager().currentBoard() == &board && table && table->realVisible() &&
           !table->entrys().empty() && !table->entrys().front()->hidden();
}

/// What the server answered to the next load of a board.
struct Answer {
    // Minus one means that no answer has come yet, as opposed to 0 for an empty board. A place of
    // 0 means that the server does not place the player.
    int records = -1;
    int place = 0;
};

bool BoardsOpen() {
    return Boards() && Boards()->activated();
}

/// Keeps what the server tells of the board that is loaded next.
void Listen(Server::TestServer& server, Answer& answer) {
    // The callback writes through a reference, so the Answer must outlive the load. It serves one
    // answer and leaves it unchanged; call Listen again before each further board.
    server.AlterNext("leaderboard.load", [&answer](Json& result) {
        answer.records = static_cast<int>(result["board"]["records"].size());
        answer.place = result.GetJSON("current").GetInt("place");
    });
}

// Read from one button, which here speaks for the menu as a whole.
bool MenuActive() {
    return Boards()->leaderboardMenu().button(BoardCategory::playerRating).controller().active;
}

/// The line that stands in for the rows, once it has come in.
const UI::Label* NoticeShown() {
    const UI::Label& notice = Boards()->tableManager().notice();
    // The label is there even when nothing is written for the player to see, so its opacity
    // decides: above 0.9 it counts as come in, and while fading it does not.
    return notice.color().a > 0.9f ? &notice : nullptr;
}

TEST_F(ProgressionJourney, TheFiveBoardsPinThePlayersOwnRowAtTheServersPlace) {
    StartAs(players::Veteran().InClan().WithStatistic(StatisticMetric::bestTime_Quarter, 16'900));
    Answer answer;
    // Set before the rankings are opened, because the first board is asked for without a tap on
    // its button.
    Listen(server(), answer);
    WaitForHome();
    Tap("buttonRatings");
    WaitUntil(BoardsOpen, "the rankings");
    WaitUntil([&] { return Shown(BoardCategory::playerQuarter); }, "the first board");
    EXPECT_EQ(server().TimesAnswered("leaderboard.load"), 1) << "only the first board is asked for";
    for (const Category& each : kCategories) {
        if (each.category != BoardCategory::playerQuarter) {
            Listen(server(), answer);
            Tap(each.button);
            // Read straight after the tap, with no wait between, to catch the menu while the
            // answer is still out.
            EXPECT_FALSE(MenuActive()) << "while a board loads";
        }
        WaitUntil([&] { return Shown(each.category); }, "the board\'s rows");
        Pass(0.3);
        const Board& board = BoardOf(each.category);
        // Fails for -1 as well, that is, when the answer was not heard at all.
        ASSERT_GT(answer.records, 0) << each.button;
        EXPECT_EQ(static_cast<int>(board.fillingTable()->entrys().size()), answer.records) << each.button;
        ASSERT_TRUE(board.outerEntry()) << each.button;
        // Below the list the pinned row takes the server's place, else the next one after the list.
        const int expected = answer.place > answer.records ? answer.place
                             : answer.place > 0            ? answer.place
                                                           : answer.records + 1;
        EXPECT_EQ(board.outerEntry()->rank(), expected) << each.button;
        EXPECT_EQ(board.outerEntry()->entryType(), BoardEntryType::player);
        const Entry& first = *board.fillingTable()->entrys().front();
        EXPECT_EQ(first.entryType(), BoardEntryType::awesome);
        // Only the rows that have been in view have their labels; the donors show no clan.
        EXPECT_TRUE(first.created());
        // The last row has its labels only if the list is short enough to be in view from the
        // start: true for 15 records or fewer, false for 100.
        EXPECT_EQ(board.fillingTable()->entrys().back()->created(), answer.records <= 15) << each.button;
        // The cast yields null on the clan board, whose rows are of another type, and the check is
        // left out there.
        if (const auto* row = dynamic_cast<const UI::Leaderboard::PlayerEntry*>(&first)) {
            EXPECT_EQ(row->clanLabel() == nullptr, each.category == BoardCategory::playerDonation)
                << each.button;
        }
        // Every value is shown whole, each row's ending where the others' do, the pinned row's included.
        std::vector<const Entry*> rows{board.outerEntry()};
        for (const Ref<Entry>& row : board.fillingTable()->entrys()) {
            // Rows that have not been in view have no value label to measure. The pinned row is
            // rows[0], and rows[1], the first of the list, is the measure for the others.
            if (row->created()) {
                rows.push_back(row.get());
            }
        }
        // Finds where the figure ends, not where its label does. For a label at 100 that is 80
        // wide with text 50 wide: right-aligned ends at 180, centred at 165, left-aligned at 150.
        const auto valueEnd = [](const Entry& row) {
            const UI::Label& value = *row.valueLabel();
            const float left = value.v2Position().x;
            const float width = value.v2Size().x;
            const float text = value.calculatedSize().x;
            switch (value.fontParams().align) {
                case UI::TextAlign::right: return left + width;
                case UI::TextAlign::center: return left + (width + text) / 2;
                default: return left + text;
            }
        };
        const auto rowEnd = [](const Entry& row) { return row.v2Position().x + row.v2Size().x; };
        for (const Entry* row : rows) {
            SCOPED_TRACE(fmt::format("{} row {}: {}", each.button, row->rank(), row->valueLabel()->text()));
            EXPECT_LE(valueEnd(*row), rowEnd(*row));
            // Compares the space left after the figure with that in the first row of the list; 1.5
            // pixels allow for rounding.
            EXPECT_NEAR(rowEnd(*row) - valueEnd(*row), rowEnd(*rows[1]) - valueEnd(*rows[1]), 1.5f);
            // In the list's column: the pinned row's figure stands under the others.
            EXPECT_NEAR(valueEnd(*row), valueEnd(*rows[1]), 1.5f);
            EXPECT_NEAR(row->v2Position().x, rows[1]->v2Position().x, 1.5f);
        }
        Picture(each.picture);
    }
    // One load for each of the five boards, the first included.
    EXPECT_EQ(server().TimesAnswered("leaderboard.load"), 5);

    // Each board is kept for the visit: choosing one again asks nothing.
    Tap("button.quarter");
    WaitUntil([&] { return Shown(BoardCategory::playerQuarter); }, "the board\'s rows");
    Pass(0.3);
    EXPECT_EQ(server().TimesAnswered("leaderboard.load"), 5);
}

TEST_F(ProgressionJourney, APlayerWhomTheServerDoesNotPlaceStillSeesTheirNameBelowTheList) {
    StartAs(players::Rookie().Named("Nova").WithRating(0));
    WaitForHome();
    Tap("buttonRatings");
    WaitUntil(BoardsOpen, "the rankings");
    Answer answer;
    Listen(server(), answer);
    Tap("button.rating");
    WaitUntil([&] { return Shown(BoardCategory::playerRating); }, "the board\'s rows");
    Pass(0.3);
    ASSERT_EQ(answer.place, 0) << "a rating of 0 is not placed";
    const Entry* pinned = BoardOf(BoardCategory::playerRating).outerEntry();
    ASSERT_TRUE(pinned);
    // Without a place the row goes directly after the list: 50 records give rank 51.
    EXPECT_EQ(pinned->rank(), answer.records + 1);
    EXPECT_NE(pinned->rankingLabel()->text().find("Nova"), std::string::npos)
        << pinned->rankingLabel()->text();
    Picture("board-unplaced");
}

TEST_F(ProgressionJourney, TheOwnRowInTheListHidesThePinnedOneWhileItIsInView) {
    // Between the drivers, some way down the rating board.
    StartAs(players::Veteran().WithRating(2600));
    WaitForHome();
    Tap("buttonRatings");
    WaitUntil(BoardsOpen, "the rankings");
    Answer answer;
    Listen(server(), answer);
    Tap("button.rating");
    WaitUntil([&] { return Shown(BoardCategory::playerRating); }, "the board\'s rows");
    Pass(0.3);
    const Board& board = BoardOf(BoardCategory::playerRating);
    const FillingTable& table = *board.fillingTable();
    // The rest needs the player's own row to be among the records; the message gives the place,
    // should the rating have fallen outside them.
    ASSERT_TRUE(table.playerEntryInList()) << "place " << answer.place;
    EXPECT_EQ(table.playerEntryInList()->rank(), answer.place);
    EXPECT_EQ(board.outerEntry()->rank(), answer.place);
    EXPECT_FALSE(board.outerEntry()->hidden()) << "below the first rows";

    // Down to the own row and back to the top: the pinned row goes and comes with the row of the list.
    const Entry& own = *table.playerEntryInList();
    // The whole row must be inside the table. With a view from 100 to 700, a row from 690 to 740
    // does not count yet.
    const auto ownRowInView = [&] {
        const UI::StyleRect row = own.clientRect();
        const UI::StyleRect view = table.clientRect();
        return row.top >= view.top && row.bottom <= view.bottom;
    };
    const Vector2 middle = MiddleOf(table);
    // Drags run from a quarter above the middle to a quarter below it or the reverse, half the
    // table's height: 300 pixels on a table 600 high. They stay inside the table at both ends.
    const Vector2 quarter{0, 0.25f * table.v2Size().y};
    // The finger moves up and the rows with it. The view is checked before each drag, so the loop
    // stops at the row rather than going past it, and gives up after 8.
    for (int drag = 0; drag < 8 && !ownRowInView(); ++drag) {
        Drag(middle + quarter, middle - quarter);
        Pass(1);
    }
    ASSERT_TRUE(ownRowInView());
    EXPECT_GT(table.scrollOffset(), 0) << "the rows follow the finger";
    // A wait rather than a check, since the pinned row may still be going when the own row has
    // just arrived.
    WaitUntil([&] { return board.outerEntry()->hidden(); }, "the pinned row to go");
    Picture("board-own-row-in-view");
    for (int drag = 0; drag < 8 && table.scrollOffset() > 0; ++drag) {
        Drag(middle - quarter, middle + quarter);
        Pass(1);
    }
    EXPECT_FALSE(ownRowInView());
    WaitUntil([&] { return !board.outerEntry()->hidden(); }, "the pinned row to come back");
}

TEST_F(ProgressionJourney, AnEmptyBoardAndAFailedOneGiveTheMenuBack) {
    StartAs(players::Veteran());
    WaitForHome();
    Tap("buttonRatings");
    WaitUntil(BoardsOpen, "the rankings");
    // The first board must have its answer before the next one is scripted, or its load would use
    // up the empty answer meant for the speed board.
    WaitUntil([&] { return Shown(BoardCategory::playerQuarter); }, "the board\'s rows");
    Pass(0.3);

    server().AlterNext("leaderboard.load", [](Json& result) {
        result["board"] = Json::Map{{"count", 0}, {"records", Json::List{}}};
    });
    Tap("button.speed");
    WaitUntil([] { return NoticeShown() != nullptr; }, "the empty board's notice");
    EXPECT_TRUE(MenuActive());
    // An empty board does not count as loaded, which is what lets a later choice ask the server
    // again.
    EXPECT_FALSE(BoardOf(BoardCategory::playerSpeed).loaded());
    Pass(0.6);  // the spinner's fade
    Picture("board-empty");

    server().RefuseNext("leaderboard.load");
    Tap("button.donation");
    // The empty board's notice may still be up at this moment, so a shown notice is not enough:
    // its text must also differ from the empty one.
    WaitUntil(
        [] { return NoticeShown() && NoticeShown()->text() != Localization::GetString("leaderboard.empty"); },
        "the failed board's notice");
    ExpectReport("leaderboard.load");
    EXPECT_TRUE(MenuActive());
    Pass(0.6);  // the spinner's fade
    Picture("board-failed");

    // Chosen again, each asks once more, and now shows its rows.
    Tap("button.donation");
    // The refusal and the empty answer each served one load, so these get the server's ordinary
    // records.
    WaitUntil([&] { return Shown(BoardCategory::playerDonation); }, "the board\'s rows");
    Pass(0.3);
    Tap("button.speed");
    WaitUntil([&] { return Shown(BoardCategory::playerSpeed); }, "the board\'s rows");
    Pass(0.3);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(ProgressionJourney, ABoardShowsTheRecordsItWasSentWhateverTheCount) {
    StartAs(players::Veteran());
    // The server claims more rows than it sends, and leaves the player's own record out of them.
    server().AlterNext("leaderboard.load", [](Json& result) {
        Json& board = result["board"];
        // Copied out before the board is replaced in the next line, because the records live
        // inside it. The range needs at least 30 of them.
        Json::List kept(board["records"].items().begin(), board["records"].items().begin() + 30);
        board = Json::Map{{"count", 250}, {"records", kept}};
        // Place 40 lies beyond the 30 rows sent but within the 250 claimed, so a table that
        // trusted the count would be told from one that goes by its rows.
        result["current"] = Json::Map{{"place", 40}};
    });
    WaitForHome();
    Tap("buttonRatings");
    WaitUntil(BoardsOpen, "the rankings");
    WaitUntil([&] { return Shown(BoardCategory::playerQuarter); }, "the board\'s rows");
    Pass(0.3);
    const Board& board = BoardOf(BoardCategory::playerQuarter);
    EXPECT_EQ(board.fillingTable()->entrys().size(), 30u);
    ASSERT_TRUE(board.outerEntry());
    EXPECT_EQ(board.outerEntry()->rank(), 40);
}

TEST_F(ProgressionJourney, NoRowIsPinnedWithoutARankAndNamesAreShownAsWritten) {
    // The best time of all, but the list that comes back does not hold it.
    StartAs(players::Veteran().WithStatistic(StatisticMetric::bestTime_Quarter, 5'000));
    // As long as the server lets a name be, with the widest clan tag beside it.
    const std::string markup = "<b>WWWW</b>WWWWW";
    const std::string widestClan = "WWWWWWWWWWWWWWWW";
    server().AlterNext("leaderboard.load", [&](Json& result) {
        Json& records = result["board"]["records"];
        Json::List others;
        for (const Json& record : records) {
            // Drops the player's own record, by the id the server holds when the answer is made.
            // The place in the answer stays, and so points into a list that lacks the player.
            if (record.GetUInt64("uid") != server().player().id) {
                others.push_back(record);
            }
        }
        others.front()["name"] = markup;
        others.front()["clnn"] = widestClan;
        // records refers into the answer, so this replaces the list in place; the count is then
        // brought into line with it.
        records = others;
        result["board"]["count"] = others.size();
    });
    WaitForHome();
    Tap("buttonRatings");
    WaitUntil(BoardsOpen, "the rankings");
    WaitUntil([&] { return Shown(BoardCategory::playerQuarter); }, "the board\'s rows");
    Pass(0.3);
    const Board& board = BoardOf(BoardCategory::playerQuarter);
    // Neither in the list nor pinned: the place falls within the list but no row there is the
    // player's. In the test before, place 40 lay past 30 rows and was pinned.
    EXPECT_FALSE(board.outerEntry());
    EXPECT_FALSE(board.fillingTable()->playerEntryInList());
    const Entry& first = *board.fillingTable()->entrys().front();
    ASSERT_TRUE(first.rankingLabel());
    // The name's tags must appear as typed characters, so the label holds the escaped form after
    // the rank and a tab, not the raw markup.
    EXPECT_EQ(first.rankingLabel()->text(), "1. \t" + UI::LiteralText(markup));
    // The widest tag loses its end rather than run into the time.
    const auto& player = static_cast<const UI::Leaderboard::PlayerEntry&>(first);
    ASSERT_TRUE(player.clanLabel());
    EXPECT_LT(player.clanLabel()->v2Position().x + player.clanLabel()->calculatedSize().x,
              first.valueLabel()->v2Position().x);
    Picture("board-literal-name");
}

TEST_F(ProgressionJourney, ABoardChosenWhileAnotherComesInLeavesThatOnesRowsShown) {
    StartAs(players::Veteran());
    WaitForHome();
    Tap("buttonRatings");
    WaitUntil(BoardsOpen, "the rankings");
    // The menu takes taps again while the spinner fades, before the table is shown.
    WaitUntil([] { return MenuActive(); }, "the menu");
    // Confirms that the tap below comes in the gap being tested. With the rows already shown, the
    // test would prove nothing about it.
    ASSERT_FALSE(Shown(BoardCategory::playerQuarter));
    Tap("button.rating");
    WaitUntil([&] { return Shown(BoardCategory::playerRating); }, "the board\'s rows");
    Pass(0.3);
    Tap("button.quarter");
    WaitUntil([&] { return Shown(BoardCategory::playerQuarter); }, "the board\'s rows");
    Pass(0.3);
    // Looks at each row, whereas Shown judges by the first one; rows left hidden by the
    // interrupted entrance would slip past it.
    for (const Ref<Entry>& row : BoardOf(BoardCategory::playerQuarter).fillingTable()->entrys()) {
        EXPECT_FALSE(row->hidden());
    }
}

}  // namespace
}  // namespace Tavro

namespace Tavro {

TEST_F(ProgressionJourney, LeavingTheRankingsWhileTheyLoadBuildsNothingLater) {
    StartAs(players::Veteran());
    DismissTheFirstOffer();
    // Holds the first board's answer back, so that Back leaves the screen while the load is still
    // under way.
    server().DelayNext("leaderboard.load", 2);
    WaitForHome();
    Tap("buttonRatings");
    WaitUntil(BoardsOpen, "the rankings");
    Back();
    WaitUntil([] { return UI::ScreenManager::instance().depth() == 0; }, "the hub");
    // Longer than the delay of 2, so the answer comes to a screen that has gone. The count shows
    // that it came, and the missing table that nothing was built from it.
    Pass(4);
    EXPECT_EQ(server().TimesAnswered("leaderboard.load"), 1);
    EXPECT_FALSE(Find("FillingTable"));

    // And again while the rows come in.
    Tap("buttonRatings");
    WaitUntil(BoardsOpen, "the rankings");
    // Waits for the table alone, not for Shown, so that the screen is left after the table is
    // built but possibly before its rows have come in.
    WaitUntil([] { return Boards() && Boards()->GetBoard(BoardCategory::playerQuarter)->fillingTable(); },
              "the rows");
    Back();
    WaitUntil([] { return UI::ScreenManager::instance().depth() == 0; }, "the hub");
    // No check follows: what is still running from the closed screen gets time to run, and the
    // test passes if the game gets through it.
    Pass(2);
}

}  // namespace Tavro

namespace Tavro {
namespace {

// Counts the element itself and everything beneath it. A removed or unseen element cuts off its
// whole branch, so a window on its way out is not counted, nor is anything inside it.
int CountNamed(UI::Element& element, std::string_view name) {
    if (element.removed() || !element.realVisible()) {
        return 0;
    }
    int count = element.name() == name ? 1 : 0;
    for (UI::Element* child = element.firstChild(); child; child = child->nextElement()) {
        count += CountNamed(*child, name);
    }
    return count;
}

// The overload for names, beside the one for boards. It gives 0 when no GUI is active.
int Shown(std::string_view name) {
    return UI::GUI::active() ? CountNamed(UI::GUI::active()->rootNode(), name) : 0;
}

/// The text of the label of that name that was made last and is on screen.
std::string TextOf(std::string_view name) {
    const auto* label = dynamic_cast<const UI::Label*>(Journey::Find(name));
    return label ? label->text() : std::string();
}

}  // namespace

TEST_F(ProgressionJourney, ARowOpensItsPlayersProfileOrItsClanOneAtATime) {
    StartAs(players::Veteran());
    WaitForHome();
    Tap("buttonRatings");
    WaitUntil(BoardsOpen, "the rankings");
    Tap("button.rating");
    WaitUntil([&] { return Shown(BoardCategory::playerRating); }, "the board's rows");
    Pass(0.3);
    // Refers to the board's own list, which must hold at least five rows for the two taps below.
    const std::vector<Ref<Entry>>& rows = BoardOf(BoardCategory::playerRating).fillingTable()->entrys();

    // Two quick taps on two rows open the first one's profile only.
    Hands::Tap(*rows[3]);
    // Follows the first tap with no wait, so it lands before the first profile is known to be
    // open.
    Hands::Tap(*rows[4]);
    WaitUntil([] { return Find("PlayerInfoWindow") != nullptr; }, "the profile");
    // The window opens before its data is in, so the name is waited for separately. It is compared
    // in escaped form, as the label holds markup.
    WaitUntil([&] { return TextOf("title label") == UI::LiteralText(rows[3]->name()); },
              "the profile's name");
    Pass(0.5);
    // Counts the windows on screen; Find alone could not tell one from two.
    EXPECT_EQ(Shown("PlayerInfoWindow"), 1);
    EXPECT_TRUE(UI::Leaderboard::PlayerEntry::windowOpenned);
    Picture("board-profile");
    Back();
    // The shade behind the window must be gone too, or it could still lie over the menu when the
    // next button is tapped.
    WaitUntil([] { return !Find("PlayerInfoWindow") && !Find("window shader"); }, "the profile to close");
    EXPECT_FALSE(UI::Leaderboard::PlayerEntry::windowOpenned);

    Tap("button.clan");
    WaitUntil([&] { return Shown(BoardCategory::clanRating); }, "the clans' rows");
    Pass(0.3);
    const Entry& clan = *BoardOf(BoardCategory::clanRating).fillingTable()->entrys().front();
    Hands::Tap(clan);
    WaitUntil([] { return Find("ClanInfoWindow") != nullptr; }, "the clan");
    WaitUntil([&] { return TextOf("clanName") == UI::LiteralText(clan.name()); }, "the clan's name");
    Pass(0.5);
    // Clan rows keep a flag of their own, apart from the player rows' one checked above. It too
    // must be cleared when the window closes.
    EXPECT_TRUE(UI::Leaderboard::ClanEntry::windowOpenned);
    Picture("board-clan-window");
    Back();
    WaitUntil([] { return !Find("ClanInfoWindow") && !Find("window shader"); }, "the clan to close");
    EXPECT_FALSE(UI::Leaderboard::ClanEntry::windowOpenned);
}

}  // namespace Tavro
