/*
 * Feeds leaderboards scripted server answers and checks which rank each board pins for the player,
 * how its rows are marked and what it reports when nothing loads. Answer and Falling build the
 * JSON; Loaded sends a board's request, answers it and, if rows came, fills a table of the board's
 * own. The tests then compare the board's fixed rank and pinned row with the table's rows. The
 * callbacks write to ready_ and loss_, which the boards of one test share.
 */
#include "screens/progression/leaderboards/boards.h"

#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/json.h"
#include "framework/localization.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "screens/progression/leaderboards/filling_table.h"
#include "tests/game/support/game_test.h"
#include "tests/ui/support/ui_test.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Leaderboard {
namespace {

/// The player of the small state.
constexpr std::uint64_t kOwnID = 7;

/// `count` as the server says, and the records of players 1000 on with these values, best first; the
/// player's own at `own` (from 1) if that is given.
Json Answer(int count, std::vector<int> values, std::string_view key, int own = 0, int place = -1) {
    Json::List records;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Rows are counted from 0 and `own` from 1, so the default 0 matches no row. With `own` 2
        // the ids run 1000, 7, 1002.
        const bool isOwn = static_cast<int>(i) + 1 == own;
        records.push_back(Json::Map{{"uid", isOwn ? kOwnID : 1000 + i},
                                    {"name", isOwn ? "Ada" : fmt::format("Driver {}", i)},
                                    {std::string(key), values[i]}});
    }
    Json answer = Json::Map{{"board", Json::Map{{"count", count}, {"records", records}}}};
    // A place of 0 is still sent, while -1 leaves "current" out of the answer altogether.
    if (place >= 0) {
        answer["current"] = Json::Map{{"place", place}};
    }
    return answer;
}

/// From `first` down by one for each of `n` rows.
std::vector<int> Falling(int first, int n) {
    std::vector<int> values;
    values.reserve(n);
    for (int i = 0; i < n; ++i) {
        values.push_back(first - i);
    }
    return values;
}

/// A board with its request answered by the scripted server, and filled into a table of its own.
class Boards : public UiTest, public ScriptedGame {
protected:
    Boards() : ScriptedGame(static_cast<WatchedTest&>(*this)) {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        Load();
        Atlas::LockTemporary("textures/gui/atlas/main/", "main");
    }

    /// Loads the board, and fills a table if it came with rows.
    template <class Kind>
    Ref<Kind> Loaded(const Json& answer) {
        const Ref<Kind> board = Make<Kind>();
        board->StartLoad({owner, [this] { ++ready_; }}, {owner, [this](BoardLoss loss) { loss_ = loss; }});
        ConfirmAll({answer});
        // A board that came empty is handed back without a table, so a caller has to check
        // loaded() before it reads fillingTable().
        if (board->loaded()) {
            const Ref<Rect> holder = Add<Rect>({"holder", "w:1.2sh;h:0.85sh;"});
            board->FillTable(
                *holder->Add<Rect>({"canvas", "size:100%;"})->Add<FillingTable>({"table", "size:100%;"}));
        }
        return board;
    }

    int ready_ = 0;
    // Keeps the last loss; a later success does not clear it.
    std::optional<BoardLoss> loss_;
};

// The rows hold ranks 1 to 100 and none is the player's. Place 250 lies past them and is taken as
// sent; 0 and 60 do not, so the rank becomes 100 + 1 = 101, as it does when no place is sent.
TEST_F(Boards, APlayerBelowTheListIsPinnedAtTheServersPlaceOrJustBelowIt) {
    const struct {
        int place;
        int rank;
    } cases[] = {{250, 250}, {0, 101}, {60, 101}, {-1, 101}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.place);
        const Ref<RatingBoard> board =
            Loaded<RatingBoard>(Answer(100, Falling(5000, 100), "r", 0, each.place));
        ASSERT_TRUE(board->outerEntry());
        EXPECT_EQ(board->fixedRank(), each.rank);
        EXPECT_EQ(board->outerEntry()->rank(), each.rank);
        EXPECT_FALSE(board->fillingTable()->playerEntryInList());
    }
    EXPECT_EQ(ready_, 4);
}

TEST_F(Boards, ThePodiumKeepsItsLooksAndThePlayersRowFurtherDownIsMarked) {
    // The small state's player has a rating of 450, within a list that falls from 500.
    const Ref<RatingBoard> second = Loaded<RatingBoard>(Answer(100, Falling(500, 100), "r", 2, 2));
    // Row 2 is the player's, yet it keeps the look of second place, so the table names no player
    // entry.
    EXPECT_EQ(second->fixedRank(), 2);
    EXPECT_EQ(second->fillingTable()->entrys()[1]->entryType(), BoardEntryType::best);
    EXPECT_FALSE(second->fillingTable()->playerEntryInList());
    EXPECT_EQ(second->outerEntry()->rank(), 2);

    // Rank 7 is index 6, outside the first three, so the row takes the player's look and the table
    // points to it.
    const Ref<RatingBoard> seventh = Loaded<RatingBoard>(Answer(100, Falling(500, 100), "r", 7, 7));
    const std::vector<Ref<Entry>>& rows = seventh->fillingTable()->entrys();
    EXPECT_EQ(rows[6]->entryType(), BoardEntryType::player);
    EXPECT_EQ(seventh->fillingTable()->playerEntryInList(), rows[6].get());
    EXPECT_EQ(rows[0]->entryType(), BoardEntryType::awesome);
    EXPECT_EQ(rows[2]->entryType(), BoardEntryType::good);
    EXPECT_EQ(rows[3]->entryType(), BoardEntryType::common);
}

TEST_F(Boards, OnlyTheRecordsThatCameAreShownAndCounted) {
    // The server claims 250 and sends 30, none of them the player's.
    const Ref<RatingBoard> board = Loaded<RatingBoard>(Answer(250, Falling(5000, 30), "r", 0, 40));
    // Range and rows follow the 30 records. With a range of 250 the table would wait for 220 rows
    // that never come, and fillied() would stay false.
    EXPECT_EQ(board->fillingTable()->range(), 30);
    EXPECT_EQ(board->fillingTable()->entrys().size(), 30u);
    EXPECT_TRUE(board->fillingTable()->fillied());
    EXPECT_EQ(board->outerEntry()->rank(), 40);

    // A count with no records is an empty board: it is not loaded and says so.
    const Ref<RatingBoard> empty = Loaded<RatingBoard>(Answer(12, {}, "r"));
    EXPECT_FALSE(empty->loaded());
    EXPECT_EQ(loss_, BoardLoss::empty);
}

// The list runs from 500 to 401, so the player's 450 lies inside it, but no record carries the
// player's id. The board pins nothing, and its fixed rank is 0 although the server named place 3.
TEST_F(Boards, APlayerAmongTheValuesButNotTheRowsHasNoPinnedRow) {
    const Ref<RatingBoard> board = Loaded<RatingBoard>(Answer(100, Falling(500, 100), "r", 0, 3));
    EXPECT_EQ(board->fixedRank(), 0);
    EXPECT_FALSE(board->outerEntry());
    EXPECT_FALSE(board->fillingTable()->outerEntry());
}

// All ten rows and the player's own time are 12345, so the value cannot tell the rank, and the
// place sent is 0. Rank 10 has to come from finding the player's row.
TEST_F(Boards, AQuarterTimeEqualToTheLastRowsIsLookedForAmongTheRows) {
    Push("player.statictic.changed", R"({"m": 10, "v": "12345"})");
    const Ref<QuarterBoard> board =
        Loaded<QuarterBoard>(Answer(10, std::vector<int>(10, 12'345), "t", 10, 0));
    EXPECT_EQ(board->fixedRank(), 10);
    EXPECT_EQ(board->fillingTable()->entrys()[9]->entryType(), BoardEntryType::player);
    EXPECT_EQ(board->outerEntry()->valueString(), "12.345");
}

TEST_F(Boards, TheClanBoardPinsOnlyTheRowOfThePlayersListedClan) {
    constexpr std::uint64_t kOwnClan = 77;
    Player().ClanInfo->Join({kOwnClan, "Night Shift"}, ClanRole::newbie);
    Confirm(R"({"history": {"blocks": []}})");  // the clan's chat
    // With `listed`, index 4 becomes the player's clan, with a rating of 900 - 10 * 4 = 860 and
    // place 5.
    const auto answer = [](bool listed) {
        Json::List records;
        for (int i = 0; i < 10; ++i) {
            const bool own = listed && i == 4;
            records.push_back(Json::Map{{"ci", own ? kOwnClan : 2000 + i},
                                        {"cn", own ? "Night Shift" : fmt::format("Clan {}", i)},
                                        {"r", 900 - 10 * i}});
        }
        return Json::Map{{"board", Json::Map{{"count", 10}, {"records", records}}},
                         {"current", Json::Map{{"place", listed ? 5 : 40}}}};
    };
    const Ref<ClanRatingBoard> listed = Loaded<ClanRatingBoard>(answer(true));
    EXPECT_EQ(listed->fixedRank(), 5);
    ASSERT_TRUE(listed->outerEntry());
    EXPECT_EQ(listed->outerEntry()->rank(), 5);
    EXPECT_EQ(listed->outerEntry()->valueString(), "860");
    EXPECT_EQ(listed->fillingTable()->entrys()[4]->entryType(), BoardEntryType::player);

    // Unlike a player below the list, a clan missing from the rows is not pinned, even with place
    // 40 after ten rows.
    const Ref<ClanRatingBoard> unlisted = Loaded<ClanRatingBoard>(answer(false));
    EXPECT_EQ(unlisted->fixedRank(), 0);
    EXPECT_FALSE(unlisted->outerEntry());
}

// The record is in thousandths of a metre per second: 50 m/s times 2.237 gives 111.85 miles per
// hour.
TEST_F(Boards, SpeedsAreShownInMilesPerHour) {
    const Ref<SpeedBoard> board = Loaded<SpeedBoard>(Answer(1, {50'000}, "s", 0, 0));
    Entry& row = *board->fillingTable()->entrys().front();
    EXPECT_EQ(row.valueString(), "111.850");
    EXPECT_FLOAT_EQ(SpeedBoard::TransformSpeedUnits(50), 111.85f);
}

TEST_F(Boards, AFailedRequestSaysSoAndTheNextOneMayStillSucceed) {
    const Ref<RatingBoard> board = Make<RatingBoard>();
    board->StartLoad({owner, [this] { ++ready_; }}, {owner, [this](BoardLoss loss) { loss_ = loss; }});
    Refuse();
    EXPECT_EQ(loss_, BoardLoss::failed);
    EXPECT_FALSE(board->loaded());

    board->StartLoad({owner, [this] { ++ready_; }}, {owner, [this](BoardLoss loss) { loss_ = loss; }});
    ConfirmAll({Answer(100, Falling(5000, 100), "r", 0, 0)});
    EXPECT_TRUE(board->loaded());
    // The same board took both requests, and the refused one raised only the loss.
    EXPECT_EQ(ready_, 1);
}

}  // namespace
}  // namespace Tavro::UI::Leaderboard
