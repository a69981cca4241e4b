#include <gmock/gmock.h>

#include "commands/meta/chest_prefab.h"
#include "framework/application.h"
#include "game/game.h"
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
    constexpr std::size_t kItems = 3;
    if (node.IsMap()) {
        for (auto& [name, member] : node.EditMembers()) {
            ForEachValue(member, visit);
        }
    }
    for (std::size_t i = 0; i < std::min(node.items().size(), kItems); ++i) {
        ForEachValue(node.EditItems()[i], visit);
    }
    visit(node);
}

TEST_F(FullState, AnErrorAnswerIsNotTakenForStateAndIsAskedAgain) {
    bool loaded = false;
    Game::LoadGameData({owner, [&] { loaded = true; }});
    server.Refuse(server.NextRequest(), ApiSystemResponceCode{500});
    ExpectReport("Full state refused");
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(Game::hasPlayer());

    RunFor(3.1);
    server.Answer(server.NextRequest(), state);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(Player().Uid(), 7);
}

TEST_F(FullState, ALaterOneRefreshesOnlyTheCommonDataTheCurrenciesAndTheLevel) {
    int readyCount = 0;
    Game::state().OnPlayerReady.Subscribe(owner, [&] { ++readyCount; });
    Load();
    playerJson()["common"]["name"] = "Bo";
    playerJson()["consumables"]["gold"] = 1;
    playerJson()["leveling"] = J(R"({"expa": 300, "level": 3})");
    playerJson()["chests"] = J("{}");
    Load();

    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(Player().Common->name.value(), "Bo");
    EXPECT_EQ(Player().Consumables->Gold, 1);
    EXPECT_EQ(Player().Leveling->currentRange.value(), (Range<int>{250, 500}));
    EXPECT_FALSE(Player().Chests->isEmpty());
}

TEST_F(FullState, AnOldServerSwitchesTheTutorialOff) {
    state["server"]["version"] = 31;
    Load();
    EXPECT_TRUE(Player().Flags->GetFlag(PlayerFlagFeature::cardsConfig));
}

TEST_F(FullState, TheGameClosesThreeSecondsAfterTheFirstAnnouncedShutdown) {
    Load();
    server.Push("sys.prepireToShotdown", Json::Map{{"time", Application::serverTime() + 2}});
    server.Push("sys.prepireToShotdown", Json::Map{{"time", 0}});
    EXPECT_EQ(Game::state().serverState()->state.value(), ServerState::State::shuttingDown);
    RunFor(4.9);
    EXPECT_FALSE(Application::isClosed());
    RunFor(0.2);
    EXPECT_TRUE(Application::isClosed());
}

TEST_F(FullState, ChestsTakeTheirFiguresAtTheirOwnArenaOrThePlayersHighest) {
    playerJson()["common"]["maxArena"] = 3;
    Load();
    EXPECT_EQ(ChestDescription(ChestType::random_regular, 0).GetOpenTime(), 7200);
    EXPECT_EQ(ChestDescription(ChestType::random_regular, 1).GetOpenTime(), 3600);
    EXPECT_EQ(ToText(ChestPrefab::Get(ChestType::random_regular)->Silver.value(), 1), "2 - 4");
    EXPECT_EQ(ToText(ChestPrefab::Get(ChestType::random_rare)->Car.value(), 5), "Rare");
    EXPECT_EQ(ToText(ChestPrefab::Get(ChestType::shop_small)->Cost.value(), 5), "38");
}

TEST_F(FullState, EachFaultIsReported) {
    struct Fault {
        std::vector<const char*> path;
        const char* value;
        const char* report;
        bool playable;
    };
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
    };
    const Json sound = state;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.report);
        Json* value = &(state = sound);
        for (const char* key : fault.path) {
            value = &(*value)[key];
        }
        *value = J(fault.value);
        Game::Shutdown();
        Game::Init();
        Load();
        EXPECT_THAT(TakeReports(), testing::Contains(testing::HasSubstr(fault.report)));
        EXPECT_EQ(Game::hasPlayer(), fault.playable);
    }
}

// Worth most under the sanitizers.
TEST_F(FullState, NoSingleBadValueLeavesAPlayerThatCannotBeRead) {
    Json cars = std::exchange(state["cars"], {});
    cars["prefabs"].EditItems().resize(3);
    playerJson()["cards"]["prefabs"].EditItems().resize(2);
    playerJson()["cards"].Erase("config");

    int players = 0;
    ForEachValue(state, [&](Json& value) {
        for (const Json& bad : {Json(), Json("?"), Json(INT32_MIN), Json(INT32_MAX)}) {
            const Json good = std::exchange(value, bad);
            Json damaged = state;
            value = good;
            damaged["cars"] = cars;
            Game::Shutdown();
            Game::Init();
            try {
                Game::state().Parse(damaged);
            } catch (const std::exception&) {
                EXPECT_FALSE(Game::hasPlayer());
                continue;
            }
            ++players;
            Player().Leveling->AddExpa(1);
            EXPECT_NO_THROW(DescribePlayer());
            Object::EndFrame();
        }
    });
    EXPECT_GT(players, 0);
    TakeReports();
}

}  // namespace

}  // namespace Tavro
