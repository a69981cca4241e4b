/*
 * Drives the client's game model against a test server over a loopback link and checks that the
 * two still describe the same player at the end. A test calls StartAs with a seeded player. This
 * connects, opens a session and loads the model, and the test then sends commands or calls the
 * model's own methods, which change the client's copy ahead of the answers. TearDown waits for
 * everything in flight, describes the player, loads the same player again from the server and
 * compares the two descriptions. That comparison also passes when both sides refuse a command, so
 * several tests add an expectation that the step really took effect.
 */
#include <limits>

#include "commands/car_commands.h"
#include "commands/card_commands.h"
#include "commands/career_commands.h"
#include "commands/chest_commands.h"
#include "commands/clans/chat_commands.h"
#include "commands/clans/clan_chat.h"
#include "commands/clans/clan_commands.h"
#include "commands/meta/championship.h"
#include "commands/meta/leaderboard.h"
#include "commands/model_requests.h"
#include "commands/plain_requests.h"
#include "commands/player_commands.h"
#include "commands/quest_commands.h"
#include "commands/season_commands.h"
#include "commands/shop_commands.h"
#include "commands/store_commands.h"
#include "framework/localization.h"
#include "framework/net/command_manager.h"
#include "framework/net/session_manager.h"
#include "game/game.h"
#include "game/meta/car_collection.h"
#include "game/player/cars_collection.h"
#include "game/player/chests.h"
#include "game/player/consumables.h"
#include "game/player/personal_quests.h"
#include "game/player/player_achivements.h"
#include "game/player/player_cards.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game/player/shop_offers.h"
#include "race/match/match_kinds.h"
#include "tests/game/support/game_test.h"
#include "tests/server/support/test_server.h"

namespace Tavro {
namespace {

/// The real model against the real server. After each test the player is loaded afresh, and has to be what
/// the predictions, answers and events have made of them.
class ModelAndServer : public FrameworkTest {
protected:
    // LoadAfresh leaves a game running after TearDown. It goes down in the destructor's body
    // because the server is a member and is still alive at that point.
    ~ModelAndServer() override { Game::Shutdown(); }

    // The order matters: the seed has to be in place before the session starts, since starting it
    // is what creates the player, and the command manager needs the link before LoadAfresh sends
    // its first commands.
    void StartAs(players::Seed seed) {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        server.SeedNextPlayer(std::move(seed));
        const auto link =
            Make<ServerAPI>(ServerAPI_Config{{.addresV4 = LoopbackSocket::kAddress, .port = server.port()}});
        link->Connect();
        Await([&] { return link->connection().isConnected(); });
        link->sessionManager().StartNewSession_Anonimus();
        Await([&] { return link->sessionManager().sessionDataReady(); });
        CommandManager::Create(*link);
        LoadAfresh();
    }

    // Polls the server before each look at the condition. Without the poll no answer would come,
    // and the wait could not end.
    void Await(const std::function<bool()>& condition) {
        WaitFor([&] {
            server.Poll();
            return condition();
        });
    }

    /// Waits for the answers to all commands, and for the events that follow them.
    void Settle() {
        // The command sent in each round is a marker: the queue is empty only once it has been
        // answered too. Events caused by the first round's answers may come after them, so a
        // second round trip gives them time to arrive.
        for (int round = 0; round < 2; ++round) {
            Send<GetClanInfo>(players::Seed::kOpenClan);
            Await([] { return ScriptedGame::Queued().empty(); });
        }
    }

    // The description has to be taken before LoadAfresh, which shuts down the game that holds the
    // predicted state. Settling first keeps a prediction still waiting for its answer out of the
    // comparison.
    void TearDown() override {
        Settle();
        const std::string played = DescribePlayer();
        LoadAfresh();
        EXPECT_EQ(played, DescribePlayer());
        FrameworkTest::TearDown();
    }

    // Runs on the base fixture's clock, so a test has one time for both sides. The base is
    // constructed before this member, so clock() can be used here.
    Server::TestServer server{clock()};

private:
    // Replaces the running game with one that knows only what the server sends. StartAs uses it
    // for the first load and TearDown for the last. It settles at the end so that events following
    // the load are in before anyone reads the player.
    void LoadAfresh() {
        Game::Shutdown();
        Object::EndFrame();
        Game::Init(MakeModelRequests());
        Game::LoadGameData();
        Await(Game::hasPlayer);
        Settle();
    }
};

TEST_F(ModelAndServer, AgreeOnANewcomersFirstCar) {
    StartAs(players::Newcomer().Knowing({PlayerFlagFeature::gameFirstStart}));
    Send<TakeFirstCar>(CarPrefabID::Mazda3);
    Send<Rename>("Quick Ada");
    Settle();
    EXPECT_TRUE(Player().Cars->Owns(CarPrefabID::Mazda3));
}

// No step waits for an answer, so each later one works on a model that holds the client's own
// predictions of those before it.
TEST_F(ModelAndServer, AgreeOnGarageWork) {
    StartAs(players::Veteran().WithKeys(50));
    Player().Cards->storage.GetCard(CardID::engine_l4)->TryUpgrade();
    CardConfig config = *Player().Cards->configs.Get(CardID::tires_standart);
    config.As<TireConfig>()->SetPressure(-40);
    Send<ConfigurateCard>(config);
    Deck::ClearSlot(DeckSlot::nitro);
    Send<ChangeActiveDeck>(1);
    Send<OpenGarageCollection>(*GarageCollections::All().at(0));
}

TEST_F(ModelAndServer, AgreeOnChestsAndTheShopWithinOneBatch) {
    StartAs(players::Veteran()
                .WithGold(5000)
                .WithSilver(50000)
                .WithChest(ChestType::random_rare)
                .WithChest(ChestType::random_pro));
    // Two chests are idle at first. Once this one has been forced open and taken, the second
    // search for an idle slot has to yield the other, although no answer has been awaited: it
    // relies on the prediction alone.
    ChestSlot& slot = *Player().Chests->Find(BoxSlotState::idle);
    Send<ForcedOpen>(slot);
    Send<TakeOpened>(slot, nullptr, true);
    Send<BeginOpening>(*Player().Chests->Find(BoxSlotState::idle));
    Send<BuyChest>(ChestDescription(ChestType::shop_medium, 0));
    Send<ExchangeSilver>(Shop::silverManager().basicLots.at(0));
    for (std::size_t offer = 0; offer < 4; ++offer) {
        Player().Shop->dailyOffers.cycle.value()->offers().at(offer)->TryTake(false);
    }
}

// Neither side wraps a balance round: both stop at the largest int, and the prices are paid in full.
TEST_F(ModelAndServer, AgreeOnBalancesAtTheLargestInt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Both balances start 10 short of the limit, so any gain above 10 would pass it.
    StartAs(players::Veteran().WithGold(kMost - 10).WithSilver(kMost - 10));
    for (const auto& offer : Player().Shop->dailyOffers.cycle.value()->offers()) {
        offer->TryTake(false);
    }
    // The exchange spends gold, so the gold pack comes after it and has to bring the balance back
    // up to the limit.
    Send<ExchangeSilver>(Shop::silverManager().basicLots.at(0));
    Send<BuyStoreProduct>("gold.pack.2", SpecialOfferID::unknown, 0);
    Settle();
    EXPECT_EQ(Player().Consumables->Gold.value(), kMost);
    EXPECT_EQ(Player().Consumables->Silver.value(), kMost);
    // The server's numbers are checked as well, because two sides that went wrong in the same way
    // would still agree in TearDown.
    EXPECT_EQ(server.player().gold, kMost);
    EXPECT_EQ(server.player().silver, kMost);
}

TEST_F(ModelAndServer, AgreeOnEveryRewardOfTheSeasonAndTheCareer) {
    StartAs(players::Veteran().WithSeasonProgress(160).WithSeasonPass().WithPathScore(1000).WithRating(5000));
    for (const SeasonStage& stage : Season::current().stages) {
        // Both rewards of a stage are sent before the settle, so the second is predicted on top of
        // the first.
        for (const SeasonReward& reward : {stage.baseReward, stage.passReward}) {
            switch (reward.type()) {
                case SeasonRewardType::chest: Send<TakeChestsReward>(reward); break;
                case SeasonRewardType::car: Send<TakeCarReward>(reward); break;
                case SeasonRewardType::carStyle: Send<TakeCarSkinReward>(reward); break;
                default: Send<TakeCurrencyReward>(reward);
            }
        }
        Settle();
    }
    for (const TrackStage& stage : CareerData::PathOfChampoin().Stages) {
        Send<TakePathOfChampoinReward>(stage.Id);
        Settle();
    }
    for (const TrackStage& stage : CareerData::RatingLadder().Stages) {
        Send<TakeRatingLadderReward>(stage.Id);
        Settle();
    }
}

TEST_F(ModelAndServer, AgreeOnQuestsAndAchievements) {
    StartAs(players::Veteran()
                .WithQuestBoxProgress(28)
                .WithStatistic(StatisticMetric::winsCount, 1000)
                .WithTask(1, {QuestTaskID::race_win_any_race, 1, 1, 5, 40}));
    Player().QuestManager->GetSlot(1)->TryComplite();
    Player().QuestManager->GetSlot(2)->TrySkip();
    // The index counts from zero, so this is the third stage of the box.
    EXPECT_TRUE(Player().QuestManager->questBox->stages[2]->TryTake({}));
    Send<TakeAchivementReward>(*Player().Achivements->achivementData().at(0));
}

TEST_F(ModelAndServer, AgreeOnClanLife) {
    StartAs(players::Veteran().WithSilver(5000));
    Send<JoinAClan>(players::Seed::kOpenClan);
    // The chat is reached through the clan, so the answer to the join has to be in before the
    // pointer is followed.
    Settle();
    ClanChat& chat = *Player().ClanInfo->chat();
    chat.SendMessage("Hello");
    chat.SendCardRequest(CardID::engine_l4);
    Settle();
    // std::get throws if the newest message is of another kind, so this also checks that the card
    // request comes after the greeting.
    EXPECT_EQ(std::get<CardRequestMesage>(chat.GetLastMessages().back().kind).request->cardID,
              CardID::engine_l4);

    // Leaving and founding go out together: the new clan is predicted before the server has
    // confirmed that the old one is left.
    Send<LeaveClan>();
    Send<CreateClan>(ClanConfig{"Night Owls", "We race after dark"});
    Settle();
    EXPECT_EQ(Player().ClanInfo->current.value().name, "Night Owls");
}

}  // namespace

}  // namespace Tavro
