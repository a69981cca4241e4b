/*
 * Runs the game's own model against a server over sockets and checks that the model's predictions
 * are confirmed. One long test plays a life in the game through the fixture's steps: they send
 * commands, and Settle then waits until the queue is empty. Corrections from the server are
 * counted and expected to be zero outside chests, store purchases and donations. Twice the model
 * is thrown away and loaded afresh, and must describe itself just as before. The steps share one
 * player, so their order matters: what one earns or creates, a later one uses.
 */
#include <gmock/gmock.h>

#include "catalogues/cards.h"
#include "commands/car_commands.h"
#include "commands/card_commands.h"
#include "commands/career_commands.h"
#include "commands/championship_commands.h"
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
#include "framework/net/server_api.h"
#include "framework/net/session_manager.h"
#include "game/game.h"
#include "game/meta/car_collection.h"
#include "game/player/career.h"
#include "game/player/chests.h"
#include "game/player/common_data.h"
#include "game/player/flags.h"
#include "game/player/mailbox.h"
#include "game/player/personal_quests.h"
#include "game/player/player_achivements.h"
#include "game/player/player_cards.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game/player/promo.h"
#include "game/player/shop_offers.h"
#include "game/player/statistic.h"
#include "race/match/claim_commands.h"
#include "race/match/match_kinds.h"
#include "server/commands/call.h"
#include "server/matches/match.h"
#include "server/world/championships.h"
#include "server/world/grants.h"
#include "server/world/shop.h"
#include "tests/game/support/game_test.h"
#include "tests/server/support/test_server.h"

namespace Tavro {
namespace {

/// Waits in the queue behind other commands, and so hears of every correction that they raise. It asks for a
/// leaderboard because that changes nothing.
class CorrectionCounter final : public GameCommand {
public:
    // The count is held by reference and the command waits in the queue, so the count must outlive
    // it.
    explicit CorrectionCounter(int& count) : GameCommand("leaderboard.load", {{"board", 1}}), count_(count) {}

private:
    void Correct(const HistoryCorrection&) override { ++count_; }

    int& count_;
};

/// The game's model against the server, over sockets. A command that is undone fails the test by its report.
class RealModel : public FrameworkTest {
protected:
    // The server member already exists when this body runs, so its port can be given to the game's
    // link.
    RealModel() {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        Make<ServerAPI>(ServerAPI_Config{{.addresV4 = "127.0.0.1", .port = server.port()}});
        Game::Init(MakeModelRequests());
    }

    // Runs before the members are destroyed, so the game lets go while the server is still there.
    ~RealModel() override { Game::Shutdown(); }

    // The order is fixed: the seed must be waiting before the session starts, the session needs a
    // connection, and the command queue is made only once the session data has come, before
    // anything is loaded through it.
    void StartAs(players::Seed seed) {
        ServerAPI& link = *ServerAPI::instance();
        server.SeedNextPlayer(std::move(seed));
        link.Connect();
        Serve([&] { return link.connection().isConnected(); });
        link.sessionManager().StartNewSession_Anonimus();
        Serve([&] { return link.sessionManager().sessionDataReady(); });
        CommandManager::Create(link);
        Load();
    }

    void Load() {
        Game::LoadGameData();
        Serve(Game::hasPlayer);
        Settle();
    }

    void Serve(const std::function<bool()>& isDone) {
        // The server moves when it is polled, so the wait has to poll it on each round or the
        // answer would not come.
        WaitFor([&] {
            server.Poll();
            return isDone();
        });
    }

    /// Until the queue is empty and every event has come. The second round trip follows the first one's
    /// events.
    void Settle() {
        for (int trip = 0; trip < 2; ++trip) {
            Send<CorrectionCounter>(corrections);
            Serve([] { return CommandManager::instance()->commands().empty(); });
        }
    }

    /// Nobody can foresee a chest's content. The model hands it to the queue as corrections, which do not
    /// count.
    template <class Kind, class... Args>
    void Do(Args&&... args) {
        const int chestsBefore = Player().Statistic->chestOpened;
        const int correctionsBefore = corrections;
        Send<Kind>(std::forward<Args>(args)...);
        Settle();
        // A changed count of opened chests marks a step whose corrections are forgiven, all of
        // them: if the total was 0 and the step raised 2, it goes back to 0. Settle comes first so
        // that the corrections have arrived by then.
        if (Player().Statistic->chestOpened != chestsBefore) {
            corrections = correctionsBefore;
        }
    }

    /// What the store sells only the server grants, and the model hands it to the queue as corrections too.
    void Buy(const std::string& product) {
        const int correctionsBefore = corrections;
        Send<BuyStoreProduct>(product, SpecialOfferID::unknown, 0);
        Settle();
        corrections = correctionsBefore;
    }

    void Pass(double seconds) {
        Step(seconds);
        Settle();
    }

    /// What `DescribePlayer` says, and what only events change.
    static std::string DescribeAll() {
        const PlayerState& player = Player();
        const Statistic& counts = *player.Statistic;
        Json rest = Json::List{player.Common->rating.value(),
                               player.Common->maxArenaIndex.value(),
                               counts.winsCount.value(),
                               counts.chestOpened.value(),
                               counts.carsCount.value(),
                               counts.bestTimeQuarter.value(),
                               player.Career->PathData->Scores.value(),
                               player.Career->SeriesData->GetProgress(1)->Progress.value(),
                               player.Mailbox->unreadCount.value(),
                               player.Promo->Action()->BoughtCount.value(),
                               player.Flags->GetFlag(PlayerFlagFeature::cardsInstall)};
        // A slot without a task is written as -1, which sets it apart from a task with no
        // progress.
        for (const auto& slot : player.QuestManager->slots) {
            rest.Append(slot->activeTask.value() ? slot->activeTask.value()->progress.value() : -1);
        }
        Json offers;
        for (const auto& offer : player.Shop->specialOffers.offers()) {
            offers[EnumName(offer->offerID)] = offer->complited();
        }
        return DescribePlayer() + rest.Encode(true) + offers.Encode(true);
    }

    void ExpectSameAsAFreshLoad() {
        // Described before the shutdown, since that ends this model. The fresh one is filled from
        // the same server, so a difference is something that the old one got wrong or never heard
        // of. Objects taken from Player() earlier must not be used afterwards.
        const std::string lived = DescribeAll();
        Game::Shutdown();
        Game::Init(MakeModelRequests());
        Load();
        EXPECT_EQ(lived, DescribeAll());
    }

    /// Up to the start of the race, which nobody then drives.
    Ref<MatchData> Claim(const Ref<MatchData>& match) {
        match->SendRegisterRequest();
        Settle();
        // Time moves in two parts with a settling after each, so what the first brings is handled
        // before the second. The match is returned after Remove so that callers can still look at
        // its claim.
        Pass(2);
        Pass(2);
        EXPECT_TRUE(match->isStarted());
        match->Remove();
        return match;
    }

    // Settles a won race straight on the server, as no car is driven here. The player sits in seat
    // 0 and a rival in seat 1, so the player's reward is rewards[0]. A rating reward is handed to
    // the model directly, and Race then takes it with TakeLastReward.
    void Win(Server::Match match) {
        match.racers = {{server.player().id}, {.id = 1, .skill = 0.5f}};
        Server::RaceOutcome outcome;
        outcome.racers[0].result = {.raceEnded = true, .winner = true, .finishTime = 9, .finishSpeed = 50};
        Server::RacePayout payout;
        // The qualified name is the server's Settle, which returns the payout; the bare Settle
        // further down is the fixture's and waits for the resulting events.
        server.world().Transaction([&] { payout = Server::Settle(server.world(), match, outcome); });
        if (match.kind == Server::RaceKind::rating) {
            Player().Career->SetLastRaceReward(payout.rewards[0]);
        }
        Settle();
    }

    void PassTheTutorial() {
        Claim(Make<ScriptedMatch>(ScriptedRaceID::firstTrainingRace, RaceInfo{}));
        Do<TakeFirstCar>(CarPrefabID::Mazda3);
        Do<SkipTutorial>();
        Do<FeatureGotIt>(PlayerFlagFeature::gamePersonalQuests);
        Do<Rename>("Ada");
    }

    void WorkInTheGarage() {
        PlayerOwnedCard& tires = *Player().Cards->storage.GetCard(CardID::tires_standart);
        CardConfig pressure = *Player().Cards->configs.Get(tires.id);
        pressure.As<TireConfig>()->SetPressure(-30);
        // As one batch.
        Send<ChangeActiveDeck>(1);
        Send<PlaceCardToDeck>(DeckSlot::tires, tires.prefab);
        Send<UpgradeCard>(tires);
        Send<ConfigurateCard>(pressure);
        Send<SetActiveCar>(CarPrefabID::Bmw3E30);
        Send<SetDiscs>(CarPrefabID::Bmw3E30, 0, 1, 2);
        Send<SetPaints>(CarPrefabID::Bmw3E30, 0, PaintID::gloss_black, PaintID::gloss_white);
        // The commands above are only queued. The Settle inside this Do waits for all of them
        // together.
        Do<SetPaint>(CarPrefabID::Bmw3E30, 0, PaintID::gloss_gray, true);
        Do<OpenGarageCollection>(*GarageCollections::GetByCarClass(CarClass::A2));
    }

    void OpenChests() {
        const auto& slots = Player().Chests->slots;
        // Slot 0 opens over time while the other two are opened in other ways. The seed must
        // provide at least three chests.
        Do<BeginOpening>(*slots[0]);
        Do<AdsOpen>(*slots[1]);
        Do<TakeOpened>(*slots[1], nullptr, true);
        Do<ForcedOpen>(*slots[2]);
        Do<TakeOpened>(*slots[2], nullptr, false);
        Pass(900);
        Do<FinishOpen>(*slots[0]);
    }

    void GoShopping() {
        for (const ChestType type : {ChestType::shop_huge, ChestType::shop_style, ChestType::shop_car}) {
            Do<BuyChest>(ChestDescription(type, 0));
        }
        for (const auto& offer : Player().Shop->dailyOffers.cycle.value()->offers()) {
            Do<TakeDailyOffer>(*offer, false);
        }
        Do<ExchangeSilver>(Shop::silverManager().basicLots.front());
        Buy("gold.pack.1");
        // Written on the server alone, so the model can learn of this purchase only from the
        // server.
        server.Edit([](Server::World& world, Server::Player& player) {
            CountSpecialPurchase(world, player, SpecialOfferID::arena_2, 0);
        });
    }

    void DoQuests() {
        const PersonalQuests& quests = *Player().QuestManager;
        Do<CompliteTask>(*quests.slots[0]);
        Do<SkipTask>(*quests.slots[1]);
        Do<TakeQuestBox>(*quests.questBox->stages[1]);
        Pass(2 * 3600);
    }

    // Types without a case of their own are taken as currency, so a new kind of reward needs a
    // case here if it has its own command.
    void TakeSeasonReward(const SeasonReward& reward) {
        switch (reward.type()) {
            case SeasonRewardType::chest: return Do<TakeChestsReward>(reward);
            case SeasonRewardType::car: return Do<TakeCarReward>(reward);
            case SeasonRewardType::carStyle: return Do<TakeCarSkinReward>(reward);
            default: return Do<TakeCurrencyReward>(reward);
        }
    }

    // Also claims the pass rewards, so the season pass must be granted before this runs.
    void TakeEveryReward() {
        for (const SeasonStage& stage : Season::current().stages) {
            TakeSeasonReward(stage.baseReward);
            TakeSeasonReward(stage.passReward);
        }
        Do<SetActiveVariant>(CarPrefabID::Ae86, 2);
        for (const TrackStage& stage : CareerData::PathOfChampoin().Stages) {
            Do<TakePathOfChampoinReward>(stage.Id);
        }
        for (const TrackStage& stage : CareerData::RatingLadder().Stages) {
            if (stage.Threshold <= Player().Common->rating) {
                Do<TakeRatingLadderReward>(stage.Id);
            }
        }
        for (const auto& achievement : Player().Achivements->achivementData()) {
            // Several stages may be ready at once. The loop relies on the rewards taken to clear
            // stageReady in the end, or it would not stop.
            while (achievement->stageReady) {
                Do<TakeAchivementReward>(*achievement);
            }
        }
        for (const auto& card : Player().Cards->storage.cards()) {
            if (card->isNew()) {
                Do<LookupCard>(*card);
            }
        }
    }

    void Race() {
        // This claim is queued just to give CancelClaim something to cancel; the next one is
        // carried through.
        Make<MMR_Match>()->SendRegisterRequest();
        Do<CancelClaim>();
        EXPECT_TRUE(Claim(Make<MMR_Match>())->OpponentClaim);
        Win({.kind = Server::RaceKind::rating});
        Do<TakeLastReward>();
        EXPECT_TRUE(Claim(Make<TestCarMatch>(RaceInfo{RaceType::dragPro, RaceLength::mile, MapID::portMile}))
                        ->SoloRace);
        // Stages are won in order, each before the next is claimed, and what the claim says about
        // racing alone is compared with the catalogue's stage.
        for (const SeriesStage& stage : CareerData::SeriesManager().Get(1)->Stages) {
            EXPECT_EQ(Claim(CreateMatch(*stage.RaceHandler))->SoloRace, stage.RaceHandler->IsSoloRace);
            Win({.kind = Server::RaceKind::series, .series = 1, .stage = stage.Id});
        }
    }

    void RaceInChampionships() {
        const Ref<ChampionshipManager> manager = Make<ChampionshipManager>();
        ChampoinshipsAPI::GetActiveList(0)->Then(
            {owner, [&](const ChampoinshipsPoolsData& pool) { manager->RegisterNewPool(0, pool.poolData); }});
        Settle();
        std::vector<Ref<Championship>> entered;
        for (const auto& championship : manager->championshipsPools()[0].value().championships) {
            if (championship->state == ChampinshipState::prepreparation &&
                championship->carClass == CarClass::A) {
                Do<PreregistratePlayer>(*championship);
                Do<ParticipateDrag>(*championship, CarPrefabID::Mazda3);
                EXPECT_EQ(championship->participantsCount.value(), 10);
                entered.push_back(championship);
            }
        }
        // Two are needed below: one is stopped on the server and the other is raced. The check
        // stands before entered[1] is read.
        ASSERT_EQ(entered.size(), 2u);
        server.world().Transaction([&] { StopChampionship(server.world(), entered[1]->id); });
        Championship& running = *entered[0];
        Pass(running.startTime - server.world().now());
        Claim(TryStartRace(running));
        Win({.kind = Server::RaceKind::championship, .championship = running.id});
        Do<GetTopList>(running, 5);
        Pass(running.endTime() - server.world().now());
        EXPECT_EQ(running.playerParticipant()->place, 1);
        manager->Remove();
    }

    template <class Board>
    void ExpectAPlaceOn() {
        int place = 0;
        // The callback is attached after sending, which works because the answer can come only
        // while Settle polls the server. A place of 0 means that no board came or the player is
        // not on it.
        Send<Board>()->onBoardReady = {owner, [&](const auto& board) { place = board.currentRecord.place; }};
        Settle();
        EXPECT_GT(place, 0);
    }

    void LookAtOthers() {
        ExpectAPlaceOn<LoadLeaderboard_ClanByRating>();
        ExpectAPlaceOn<LoadLeaderboard_PlayerByRating>();
        ExpectAPlaceOn<LoadLeaderboard_PlayerByDonation>();
        ExpectAPlaceOn<LoadLeaderboard_Speed>();
        ExpectAPlaceOn<LoadLeaderboard_PlayerQuarter>();
        FullPlayerData profile;
        PlayerData::GetPlayerFullData(7)->Then({owner, [&](const FullPlayerData& data) { profile = data; }});
        Settle();
        EXPECT_EQ(profile.name, server.player(7).name);
        EXPECT_GT(profile.statistic.bestQuarter, 7);
    }

    void LeadAClan() {
        Do<CreateClan>(ClanConfig{"Short-lived"});
        Do<DeleteClan>();
        Do<CreateClan>(ClanConfig{"Founders"});
        Do<EditClan>(ClanConfig{"Founders", "Now hiring"});
        const Server::Clan& clan = *server.world().ClanOf(Player().Uid());
        // Waits for two others to join, at most 100 turns of 15 seconds. Two are needed because
        // one is kicked and the other takes over the clan, after which the player leaves it.
        for (int turn = 0; turn < 100 && clan.members.size() < 3; ++turn) {
            Pass(15);
        }
        Do<KickFromClan>(clan.members.begin()->first);
        // Read again after the kick, since the first member is now someone else.
        const std::uint64_t deputy = clan.members.begin()->first;
        Do<ChangeRole>(deputy, ClanRole::viceHead);
        Do<ClanTransfer>(Player().Uid(), deputy);
        EXPECT_EQ(clan.RoleOf(deputy), ClanRole::head);
        Do<LeaveClan>();
    }

    void JoinAClanAndAskForCards() {
        Do<SearchClan>("green");
        Do<GetClanInfo>(players::Seed::kOpenClan);
        Do<JoinAClan>(players::Seed::kOpenClan);
        ClanChat& chat = *Player().ClanInfo->chat();
        chat.SendMessage("Hello");
        chat.SendCardRequest(CardID::engine_l4);
        Settle();
        Pass(15);
        chat.ForcedUpdate();
        Settle();
    }

    void Donate() {
        const ClanChat& chat = *Player().ClanInfo->chat();
        // The clan's drivers talk among themselves too, so the request is not always the last word.
        const auto messages = chat.GetLastMessages();
        // Searches from the newest message back for a request by someone else. The assertion that
        // follows leaves only this helper, so the calling test goes on after a failure.
        const auto asked = std::find_if(messages.rbegin(), messages.rend(), [](const Message& message) {
            const auto* request = std::get_if<CardRequestMesage>(&message.kind);
            return request && !request->author.isPlayer();
        });
        ASSERT_NE(asked, messages.rend());
        Do<DonateCard>(*std::get<CardRequestMesage>(asked->kind).request, 1, chat.lastReadedMessage());
        EXPECT_EQ(Player().ClanInfo->totalDonation.value(), 1);
    }

    void StayForAMonth() {
        // Kept before the month passes, because by then another season may be the current one and
        // the command must name the old one.
        const int season = Season::current().id;
        Do<LeaveClan>();
        Pass(30 * 86400);
        Do<FinishSeason>(season);
    }

    // Shares the fixture's clock, so Pass moves the game and the server together.
    Server::TestServer server{clock()};
    int corrections = 0;
};

TEST_F(RealModel, EveryCommandIsConfirmedAsItWasPredicted) {
    using enum PlayerFlagFeature;
    StartAs(
        players::Veteran()
            .NotKnowing({gameFirstStart, gameSelectCar, gameFirstMmrRace, gamePersonalQuests, cardsInstall})
            .WithRating(740)
            .WithGold(5000)
            .WithChest(ChestType::random_regular)
            .WithChest(ChestType::random_regular)
            .WithChest(ChestType::random_pro)
            .WithPathScore(300)
            .WithSeasonProgress(158)
            .WithQuestBoxProgress(28)
            .WithTask(1, {.id = QuestTaskID::misc_open_chests, .target = 2, .experience = 6, .silver = 50}));
    PassTheTutorial();
    WorkInTheGarage();
    OpenChests();
    GoShopping();
    DoQuests();
    server.Edit([](Server::World& world, Server::Player& player) {
        PushGrants(world, player, {GrantSeasonPass(player)});
    });
    Race();
    RaceInChampionships();
    TakeEveryReward();
    LeadAClan();
    JoinAClanAndAskForCards();
    EXPECT_EQ(corrections, 0);

    // The game predicts neither the experience nor the total, and does not take the card away.
    Donate();
    // Takes the count and resets it, so the last check counts only what comes after the donation.
    EXPECT_EQ(std::exchange(corrections, 0), 3);
    LookAtOthers();
    ExpectSameAsAFreshLoad();

    StayForAMonth();
    ExpectSameAsAFreshLoad();
    EXPECT_EQ(corrections, 0);
    // A command added to the server must also be sent by some step above, or this fails and names
    // it.
    for (const Server::CommandHandler& command : Server::AllCommands()) {
        EXPECT_GT(server.TimesAnswered(std::string(command.name)), 0) << command.name << " was never sent";
    }
}

}  // namespace
}  // namespace Tavro
