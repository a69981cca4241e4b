/*
 * Loads a whole server state into the game and checks the outcome: a player that can be read, a
 * refusal, or reports of bad data. Tests that need other data edit the fixture's JSON before the
 * load, since the game sees nothing of an edit until then. The last two tests work in bulk: one
 * takes its bad values from a table, the other walks the state tree and tries four bad values at
 * each place. Both start a new game for each case, so that nothing carries over from the one
 * before.
 */
#include <variant>

#include <gmock/gmock.h>

#include "commands/model_requests.h"
#include "framework/application.h"
#include "game/game.h"
#include "game/meta/chest_prefab.h"
#include "game/player/chests.h"
#include "game/player/common_data.h"
#include "game/player/consumables.h"
#include "game/player/flags.h"
#include "game/player/leveling.h"
#include "game/player/player_state.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using FullState = GameTest;

/// Calls `visit` for every value under `node`. Of a long list it takes only the first items.
void ForEachValue(Json& node, const std::function<void(Json&)>& visit) {
    // The cap keeps the walk short, as the caller starts a new game four times for each value
    // visited. Map members are not capped.
    constexpr std::size_t kItems = 3;
    if (node.IsMap()) {
        for (auto& [name, member] : node.EditMembers()) {
            ForEachValue(member, visit);
        }
    }
    for (std::size_t i = 0; i < std::min(node.items().size(), kItems); ++i) {
        ForEachValue(node.EditItems()[i], visit);
    }
    // The node comes after its children, so a visitor that swaps it out does not disturb the walk
    // below it.
    visit(node);
}

TEST_F(FullState, AnErrorAnswerIsNotTakenForStateAndIsAskedAgain) {
    bool loaded = false;
    Game::LoadGameData({owner, [&] { loaded = true; }});
    server.Refuse(server.NextRequest(), ApiSystemResponceCode{500});
    ExpectReport("Full state refused");
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(Game::hasPlayer());

    // The second request must have gone out within 3.1 seconds. LoadGameData is not called again,
    // so its first callback has to outlive the refusal.
    RunFor(3.1);
    server.Answer(server.NextRequest(), state);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(Player().Uid(), 7);
}

TEST_F(FullState, ALaterOneRefreshesOnlyTheCommonDataTheCurrenciesAndTheLevel) {
    int readyCount = 0;
    // Subscribed ahead of the first load, because that load is the one that raises the event.
    Game::state().OnPlayerReady.Subscribe(owner, [&] { ++readyCount; });
    Load();
    playerJson()["common"]["name"] = "Bo";
    playerJson()["consumables"]["gold"] = 1;
    // 300 points lie between the thresholds 250 and 500, which is the range expected below for
    // level 3.
    playerJson()["leveling"] = J(R"({"expa": 300, "level": 3})");
    // Serves as the counter-check: were the chests read again, this empty map would leave none of
    // them.
    playerJson()["chests"] = J("{}");
    Load();

    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(Player().Common->name.value(), "Bo");
    EXPECT_EQ(Player().Consumables->Gold, 1);
    EXPECT_EQ(Player().Leveling->currentRange.value(), (Range<int>{250, 500}));
    EXPECT_FALSE(Player().Chests->isEmpty());
}

TEST_F(FullState, AnOldServerSwitchesTheTutorialOff) {
    // No flag is sent or pushed by this test; the version number alone has to set it during the
    // load.
    state["server"]["version"] = 31;
    Load();
    EXPECT_TRUE(Player().Flags->GetFlag(PlayerFlagFeature::cardsConfig));
}

TEST_F(FullState, TheGameClosesThreeSecondsAfterTheFirstAnnouncedShutdown) {
    Load();
    // The time announced is 2 seconds ahead and the game closes 3 seconds after it, so at 5
    // seconds: still open at 4.9, closed at 5.1.
    server.Push("sys.prepireToShotdown", Json::Map{{"time", Application::serverTime() + 2}});
    // A second announcement with a time long past must not bring the closing forward.
    server.Push("sys.prepireToShotdown", Json::Map{{"time", 0}});
    EXPECT_EQ(Game::state().serverState()->state.value(), ServerState::State::shuttingDown);
    RunFor(4.9);
    EXPECT_FALSE(Application::isClosed());
    RunFor(0.2);
    EXPECT_TRUE(Application::isClosed());
}

TEST_F(FullState, ChestsTakeTheirFiguresAtTheirOwnArenaOrThePlayersHighest) {
    // Has to differ from the arenas asked for below. Arena 0 stands for no arena of its own, so
    // the figure comes from the highest arena, 3: 7200 seconds against 3600 at arena 1.
    playerJson()["common"]["maxArena"] = 3;
    Load();
    EXPECT_EQ(ChestDescription(ChestType::random_regular, 0).GetOpenTime(), 7200);
    EXPECT_EQ(ChestDescription(ChestType::random_regular, 1).GetOpenTime(), 3600);
    EXPECT_EQ(ToText(ChestPrefab::Get(ChestType::random_regular)->Silver.value(), 1), "2 - 4");
    EXPECT_EQ(ToText(ChestPrefab::Get(ChestType::random_rare)->Car.value(), 5), "Rare");
    EXPECT_EQ(ToText(ChestPrefab::Get(ChestType::shop_small)->Cost.value(), 5), "38");
}

TEST_F(FullState, EachFaultIsReported) {
    /// A key, or a position in a list.
    using Step = std::variant<const char*, int>;
    struct Fault {
        // Leads from the root of the state down to the value that is replaced.
        std::vector<Step> path;
        // JSON text, so a string value needs its own quotes inside the literal.
        const char* value;
        /// Null for a value that is no fault, and so must not be reported.
        const char* report;
        // Whether a player exists after the load. Some faults are reported and passed over, others
        // stop the whole load, such as an owned car with an id that the catalogue does not list.
        bool playable;
    };
    // Several numbers are picked to show that the range is checked before the value is narrowed:
    // 4294967396 is 2^32 + 100 and would pass as a plausible 100 if cut to 32 bits, and chest type
    // 300 must be named as 300, not as 300 - 256 = 44. A text where a number belongs can also read
    // as 0, which is why the arena "first" is reported as arena 0.
    const std::vector<Fault> faults{
        {{"playerState", "stats"}, "7", "no \"stats\"", true},
        {{"playerState", "common", "arena"}, "4", "no arena 4", true},
        {{"playerState", "common", "arena"}, "\"first\"", "no arena 0", true},
        {{"playerState", "cards", "decks", "active"}, "-1", "no deck -1", true},
        {{"playerState", "chests", "slots"}, R"([{"state": 3}])", "chest slot", true},
        {{"playerState", "chests", "slots"},
         R"([{"state": 1, "chest": {"type": 300}}])",
         "Unknown chest! Type:300",
         true},
        {{"playerState", "career", "series", "lst"}, R"([{"i": 200}])", "no series 200", true},
        {{"playerState", "shop", "special", "list"},
         R"([{"def": {"id": 17}}])",
         "Special offer 17 not exists",
         true},
        {{"playerState", "cars", "owned"}, R"([{"id": 99, "var": [{}]}])", "lists no car", false},
        {{"playerState", "shop", "daily", "offers"}, R"([{"_t": 3}])", "unnown dailyOffer type chest", false},
        {{"playerState", "mbox", "list"}, R"([{"type": 2}])", "Unknown notificattion", false},
        {{"chestPrefab", "list"}, R"([{"type": 11}, {"type": 11}])", "already existe random_rare", false},
        {{"season", "current", "stages"}, R"([{"base": {"type": 7}}])", "unknown rewrd type 7", false},
        {{"career", "series", "list"}, R"([{"stages": [{"id": 1}, {"id": 1}]}])", "two stages", false},
        {{"career", "path", "stages"}, "7", "career path: \"stages\" is no list", true},
        {{"career", "path", "stages"}, "[3]", "career path stage 0: is no map", true},
        {{"career", "path", "stages"},
         R"([{"id": -2, "th": 5, "rwd": {"_t": 12, "count": 1}}])",
         "career path stage 0: \"id\" is -2, outside 0 to 2147483647",
         true},
        {{"career", "ladder", "stages"},
         R"([{"id": 1, "th": "high", "rwd": {"_t": 12, "count": 1}}])",
         "career ladder stage 0: \"th\" is not a whole number",
         true},
        {{"career", "ladder", "stages"},
         R"([{"id": 1, "th": 4294967396, "rwd": {"_t": 12, "count": 1}}])",
         "career ladder stage 0: \"th\" is 4294967396, outside",
         true},
        {{"career", "path", "stages"},
         R"([{"id": 1, "th": 5, "rwd": {"_t": 99}}])",
         "career path stage 0: \"rwd\" is a reward of a kind that cannot be kept, 99",
         true},
        {{"career", "series"}, "[]", "career: \"series\" is no map", true},
        {{"career", "series", "list", 0, "info", "id"},
         "300",
         "career series 0 info: \"id\" is 300, outside 0 to 255",
         true},
        {{"career", "series", "list", 0, "stages", 0, "race"},
         R"({"_t": 5})",
         "series 0 stage 0 race: \"_t\" names no kind",
         true},
        {{"career", "series", "list", 0, "stages", 0, "race"},
         R"({"_t": "drag"})",
         "\"_t\" is not a whole number",
         true},
        {{"career", "series", "list", 0, "stages", 0, "race"},
         R"({"_t": 2, "hcp": {"_id": 53, "ts": 26.8224}})",
         "series 0 stage 0 race: \"hcp\" is a rule of another kind",
         true},
        {{"career", "series", "list", 0, "stages", 0, "race"},
         R"({"_t": 3, "target": {"_id": 7}})",
         "series 0 stage 0 race: \"target\" is no rule this game knows",
         true},
        {{"career", "series", "list", 0, "stages", 0, "race"},
         R"({"_t": 4, "target": {"_id": 53}})",
         "race: \"hcp\" is missing",
         true},
        {{"career", "series", "list", 0, "stages", 0, "race", "_l"},
         "9",
         "race: \"_l\" is 9, which this game does not know",
         true},
        {{"career", "series", "list", 0, "stages", 0, "race", "_m"},
         "0",
         "race: \"_m\" is 0, which this game does not know",
         true},
        {{"career", "series", "list", 0, "stages", 0},
         "{\"id\": 1}",
         "series 0 stage 0: \"race\" is missing",
         true},
        {{"achiv", "list"}, "{}", "achievements: \"list\" is no list", true},
        {{"achiv", "list", 0}, "7", "achievements entry 0: is no map", true},
        {{"achiv", "list", 0, "stg"}, "{}", "achievements entry 0: \"stg\" is no list", true},
        {{"achiv", "list", 0, "stg", 0, "cnt"},
         "\"ten\"",
         "entry 0 stage 0: \"cnt\" is not a whole number",
         true},
        {{"achiv", "list", 2, "stg", 0},
         R"({"_t": 1, "cnt": 3})",
         "entry 2 stage 0: \"_t\" counts where",
         true},
        {{"achiv", "list", 0, "stg", 1},
         R"({"_t": 2, "time": 9000})",
         "entry 0 stage 1: \"_t\" compares a time",
         true},
        {{"shop"}, "{}", "shop: \"silver\" is missing", true},
        {{"shop", "silver", "basic"}, "{}", "shop silver: \"basic\" is no list", true},
        {{"shop", "silver", "basic", 0, "price"},
         "99999999999",
         "shop silver pack 0: \"price\" is 99999999999",
         true},
        {{"shop", "silver", "basic", 0, "icon"}, "5", "shop silver pack 0: \"icon\" is not a text", true},
        // What the catalogues may leave out, or hold for a later version of the game, is no fault.
        {{"career", "series", "list"}, "4", nullptr, true},
        {{"career", "series", "list", 0, "stages", 0, "race", "_s"}, "null", nullptr, true},
        {{"career", "ladder", "stages"}, R"([{"id": 1, "th": 100}])", nullptr, true},
        {{"achiv", "list", 0}, R"({"id": 12, "stg": [{"_t": 1}]})", nullptr, true},
        {{"achiv", "list", 0, "stg"}, R"([{"_t": 3}, {}, {"_t": 1}])", nullptr, true},
        {{"shop", "silver", "basic", 0}, "{}", nullptr, true},
    };
    // Each row starts again from this copy; without it the faults would pile up and a report could
    // stem from an earlier row.
    const Json sound = state;
    for (const Fault& fault : faults) {
        // Names the row when a check fails. Rows that expect no report hold null there and go by
        // their value instead.
        SCOPED_TRACE(fault.report ? fault.report : fault.value);
        // Points into state itself, not into a copy, because state is what Load() hands to the
        // game.
        Json* value = &(state = sound);
        for (const Step& step : fault.path) {
            if (const auto* key = std::get_if<const char*>(&step)) {
                value = &(*value)[*key];
            } else {
                value = &value->EditItems().at(static_cast<std::size_t>(std::get<int>(step)));
            }
        }
        *value = J(fault.value);
        // A new game is needed for each row: a later state refreshes only a few parts of a player
        // who is already loaded, so most faults would go unread.
        Game::Shutdown();
        Game::Init(MakeModelRequests());
        Load();
        // One matching report is enough; a fault may cause others as well.
        if (fault.report) {
            EXPECT_THAT(TakeReports(), testing::Contains(testing::HasSubstr(fault.report)));
        } else {
            // Looks only for reports of bad server data, so a report of another sort does not fail
            // the row.
            EXPECT_THAT(TakeReports(),
                        testing::Not(testing::Contains(testing::HasSubstr("Bad server data"))));
        }
        EXPECT_EQ(Game::hasPlayer(), fault.playable);
        if (Game::hasPlayer()) {
            // A load that goes on despite a fault must still leave a player whose parts can all be
            // described.
            EXPECT_NO_THROW(DescribePlayer());
        }
    }
}

// Worth most under the sanitizers.
TEST_F(FullState, NoSingleBadValueLeavesAPlayerThatCannotBeRead) {
    // The car catalogue is taken out of the walk and put back, cut to three prefabs, into each
    // damaged copy. It is therefore never damaged itself.
    Json cars = std::exchange(state["cars"], {});
    cars["prefabs"].EditItems().resize(3);
    // Fewer cards mean fewer values to visit and quicker loads.
    playerJson()["cards"]["prefabs"].EditItems().resize(2);
    playerJson()["cards"].Erase("config");

    int players = 0;
    ForEachValue(state, [&](Json& value) {
        // Stands for four sorts of damage: no value, a text, and the two ends of the int range,
        // where careless arithmetic overflows.
        for (const Json& bad : {Json(), Json("?"), Json(INT32_MIN), Json(INT32_MAX)}) {
            // The bad value stays in the tree just long enough to copy it. The good one must be
            // back before the walk goes on, as ForEachValue still holds references into state.
            const Json good = std::exchange(value, bad);
            Json damaged = state;
            value = good;
            damaged["cars"] = cars;
            Game::Shutdown();
            Game::Init(MakeModelRequests());
            try {
                // Parsed directly, not through the server, so that an exception reaches this test.
                // Two outcomes are allowed: a throw that leaves no player, or a player that can be
                // read in full.
                Game::state().Parse(damaged);
            } catch (const std::exception&) {
                EXPECT_FALSE(Game::hasPlayer());
                continue;
            }
            ++players;
            // If the experience was replaced by INT32_MAX, this one point goes past the int range
            // and has to be capped.
            Player().Leveling->AddExpa(1);
            EXPECT_NO_THROW(DescribePlayer());
            Object::EndFrame();
        }
    });
    // Without this the test would also pass if each damaged state were refused and no player ever
    // looked at.
    EXPECT_GT(players, 0);
    // The reports gathered during the walk are taken and dropped; their texts are not checked
    // here.
    TakeReports();
}

}  // namespace

}  // namespace Tavro
