#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogues/cards.h"
#include "commands/car_commands.h"
#include "commands/card_commands.h"
#include "commands/career_commands.h"
#include "commands/chest_commands.h"
#include "commands/model_requests.h"
#include "commands/player_commands.h"
#include "commands/quest_commands.h"
#include "commands/season_commands.h"
#include "commands/shop_commands.h"
#include "commands/store_commands.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "framework/net/api_responce.h"
#include "framework/net/command_manager.h"
#include "framework/net/server_api.h"
#include "framework/net/session_manager.h"
#include "game/game.h"
#include "game/meta/car_collection.h"
#include "game/meta/season.h"
#include "game/meta/shop.h"
#include "game/player/career.h"
#include "game/player/chests.h"
#include "game/player/common_data.h"
#include "game/player/daily_offers.h"
#include "game/player/personal_quests.h"
#include "game/player/player_achivements.h"
#include "game/player/player_cards.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game/player/shop_offers.h"
#include "tests/game/support/game_test.h"
#include "tests/server/support/test_server.h"

namespace Tavro {
namespace {

/// A command that the server carries out while its answer is lost with the link. When the game sends it
/// again on the next link, the server answers "already executed", which says nothing of what the command
/// did.
struct LostAnswer {
    std::string method;
    std::function<void()> send;
};

class LostAnswers : public FrameworkTest {
public:
    LostAnswers() {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        Make<ServerAPI>(ServerAPI_Config{{.addresV4 = "127.0.0.1", .port = server.port()}});
        Game::Init(MakeModelRequests());
    }

    ~LostAnswers() override { Game::Shutdown(); }

    void StartAs(players::Seed seed) {
        ServerAPI& link = *ServerAPI::instance();
        server.SeedNextPlayer(std::move(seed));
        link.Connect();
        Serve([&] { return link.connection().isConnected(); });
        link.sessionManager().StartNewSession_Anonimus();
        Serve([&] { return link.sessionManager().sessionDataReady(); });
        link.sessionManager().stateChanged.Subscribe(owner, [this](SessionState state, const SessionData&) {
            continued_ = state == SessionState::updated;
        });
        CommandManager::Create(link);
        Load();
    }

    void Load() {
        Game::LoadGameData();
        Serve(Game::hasPlayer, "the player");
        Settle();
    }

    void Serve(const std::function<bool()>& isDone, const char* what = "") {
        try {
            WaitFor([&] {
                server.Poll();
                return isDone();
            });
        } catch (const std::exception& fault) {
            std::string queued;
            for (const std::string& name : ScriptedGame::Queued()) {
                queued += " " + name;
            }
            throw std::runtime_error(std::string(fault.what()) + " for " + what + "; queued:" + queued);
        }
    }

    /// In frames of a quarter of a second. After each the server takes in what the game sent, whenever the
    /// socket threads get round to it.
    void Pass(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.25) {
            Step(0.25);
            Quiet();
        }
    }

    void Quiet() {
        Serve([this] { return server.QuietWith(ServerAPI::instance()->connection()); }, "the link to settle");
    }

    /// Until the queue is empty and every event has come: deferred commands wait for the next batch, and the
    /// second round trip follows the first one's events.
    void Settle() {
        if (!CommandManager::instance()->commands().empty()) {
            Pass(CommandManager::kBatchInterval + 0.5);
        }
        Serve([] { return CommandManager::instance()->commands().empty(); }, "the queue to empty");
        for (int trip = 0; trip < 2; ++trip) {
            bool answered = false;
            ServerAPI::instance()->Execute("system.Ping", {},
                                           {owner, [&](const ApiResponce&) { answered = true; }});
            Serve([&] { return answered; }, "a ping");
        }
    }

    /// The server carries the command out, and the link breaks before its answer has left. The game
    /// continues its session on a new link, with the command still queued.
    void LoseTheAnswer(const LostAnswer& lost) {
        const int answered = server.TimesAnswered(lost.method);
        server.DelayNext(lost.method, 1);
        lost.send();
        // A deferred command waits for its batch.
        for (int frame = 0; server.TimesAnswered(lost.method) == answered; ++frame) {
            ASSERT_LT(frame, 100) << lost.method << " was not carried out";
            Step(0.25);
            Quiet();
        }
        ASSERT_FALSE(CommandManager::instance()->commands().empty()) << lost.method;
        // A new link, on which nothing that the old one brings counts any more.
        ServerAPI& link = *ServerAPI::instance();
        link.Connect();
        Serve([&] { return link.connection().isConnected(); }, "a new link");
        // The answer that was held back goes to the old link.
        Pass(2);
        continued_ = false;
        link.sessionManager().ContinueSession(link.sessionManager().currentSessionData());
        Serve([&] { return continued_; }, "the session to go on");

        Pass(CommandManager::kBatchInterval + 1);
        Serve([] { return !CommandManager::instance()->behind(); }, "the model to catch up");
        Settle();
        ExpectReport("Command already executed");
        ExpectReport("уже исполненая");
    }

    /// Lets the clock jump, and what falls due is sent and answered.
    void PassAndSettle(double seconds) {
        Step(seconds);
        Settle();
    }

    std::string DescribeAll() const {
        return DescribePlayer() + "\nseason " + std::to_string(Season::current().id);
    }

    void ExpectSameAsAFreshLoad() {
        const std::string lived = DescribeAll();
        Game::Shutdown();
        Game::Init(MakeModelRequests());
        Load();
        EXPECT_EQ(lived, DescribeAll());
    }

    Server::TestServer server{clock()};

private:
    bool continued_ = false;
};

// Every command whose answer tells the game what it did, beyond the figures that the game predicts.
/// `test` is needed only to run a row.
std::vector<LostAnswer> Table(LostAnswers* test) {
    const auto slot = [](int index) -> ChestSlot& { return *Player().Chests->slots.at(index); };
    return {
        {"player.rename", [] { Send<Rename>("Lost Ada"); }},
        {"card.upgrade", [] { Send<UpgradeCard>(*Player().Cards->storage.GetCard(CardID::engine_l4)); }},
        {"card.config",
         [] {
             CardConfig config = *Player().Cards->configs.Get(CardID::tires_standart);
             config.As<TireConfig>()->SetPressure(-40);
             Send<ConfigurateCard>(config);
         }},
        {"playerCars.setActive", [] { Send<SetActiveCar>(CarPrefabID::Bmw3E30); }},
        {"cars.openGarageCollection", [] { Send<OpenGarageCollection>(*GarageCollections::All().at(0)); }},
        {"chests.personal.begin", [=] { Send<BeginOpening>(slot(0)); }},
        {"chests.personal.forsedOpen", [=] { Send<ForcedOpen>(slot(1)); }},
        {"chests.personal.take", [=] { Send<TakeOpened>(slot(3), nullptr, false); }},
        {"shop.buyChest", [] { Send<BuyChest>(ChestDescription(ChestType::shop_medium, 0)); }},
        {"shop.takeDailyOffer",
         [] { Send<TakeDailyOffer>(*Player().Shop->dailyOffers.cycle.value()->offers().at(1), false); }},
        {"shop.exchangeSilver", [] { Send<ExchangeSilver>(Shop::silverManager().basicLots.at(0)); }},
        {"shop.buyProduct", [] { Send<BuyStoreProduct>("gold.pack.1", SpecialOfferID::unknown, 0); }},
        {"quest.compliteTask", [] { Send<CompliteTask>(*Player().QuestManager->slots[0]); }},
        {"quest.skip", [] { Send<SkipTask>(*Player().QuestManager->slots[1]); }},
        {"quest.takeBox", [] { Send<TakeQuestBox>(*Player().QuestManager->questBox->stages[1]); }},
        {"achivement.takeReward",
         [] { Send<TakeAchivementReward>(*Player().Achivements->achivementData().at(0)); }},
        {"career.pathChamp.take",
         [] { Send<TakePathOfChampoinReward>(CareerData::PathOfChampoin().Stages[0].Id); }},
        {"season.reward.take", [] { Send<TakeCurrencyReward>(Season::current().stages.at(0).baseReward); }},
        {"season.finish",
         [test] {
             const int season = Season::current().id;
             test->PassAndSettle(Season::current().expireTime - Application::serverTime() + 1);
             Send<FinishSeason>(season);
         }},
    };
}

class LostAnswerOf : public LostAnswers, public testing::WithParamInterface<int> {};

TEST_P(LostAnswerOf, LeavesTheModelAsTheServerHasIt) {
    StartAs(players::Veteran()
                .WithGold(5000)
                .WithSilver(50000)
                .WithKeys(50)
                .WithChest(ChestType::random_rare)
                .WithChest(ChestType::random_pro)
                .WithChest(ChestType::random_regular)
                .WithChest(ChestType::random_pro, BoxSlotState::ready)
                .WithPathScore(1000)
                .WithSeasonProgress(160)
                .WithSeasonPass()
                .WithQuestBoxProgress(28)
                .WithStatistic(StatisticMetric::winsCount, 1000)
                .WithTask(1, {QuestTaskID::race_win_any_race, 1, 1, 5, 40}));
    const LostAnswer lost = Table(this).at(static_cast<std::size_t>(GetParam()));
    const int loads = server.TimesAnswered("game.loadFullState");
    LoseTheAnswer(lost);
    ASSERT_GT(server.TimesAnswered("game.loadFullState"), loads) << "the state was not loaded again";
    ExpectSameAsAFreshLoad();
}

INSTANTIATE_TEST_SUITE_P(Commands, LostAnswerOf, testing::Range(0, 19), [](const auto& row) {
    std::string name = Table(nullptr).at(static_cast<std::size_t>(row.param)).method;
    std::ranges::replace(name, '.', '_');
    return name;
});

}  // namespace
}  // namespace Tavro
