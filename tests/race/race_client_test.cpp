#include "race/client/race_client.h"

#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "commands/meta/career_data.h"
#include "engine/time.h"
#include "framework/localization.h"
#include "framework/net/command_manager.h"
#include "framework/net/connection.h"
#include "framework/net/server_api.h"
#include "framework/net/session_manager.h"
#include "game/game.h"
#include "game/player/career.h"
#include "game/player/player_state.h"
#include "race/cars/car.h"
#include "race/client/race_connection.h"
#include "race/client/race_display.h"
#include "race/client/race_script.h"
#include "race/match/match_kinds.h"
#include "race/match/solo_player_reward.h"
#include "race/race_env.h"
#include "rules/race/buffer_writer.h"
#include "rules/race/chank.h"
#include "rules/race/race_request.h"
#include "rules/race/reward_stream.h"
#include "rules/race/server_socket_address.h"
#include "server/race/race_server.h"
#include "tests/framework/support/framework_test.h"
#include "tests/framework/support/loopback_socket.h"
#include "tests/server/support/test_server.h"
#include "ui/audio/music_manager.h"
#include "ui/gui.h"
#include "ui/sdk.h"

namespace Tavro {
namespace {

using testing::ElementsAre;

/// A fifth of the datagrams lost, the rest up to 150 ms late, each drawn afresh, so that many are overtaken,
/// and some come twice.
constexpr Server::LinkFaults kBadLink{.loss = 0.2f, .repeat = 0.2f, .spread = 0.15};

/// As the wire carries it, to the half millisecond.
MATCHER_P(SameResult, sent, "") {
    const auto near = [](float a, float b) { return std::abs(a - b) <= 2 * kFixedFloatUnit; };
    return arg.raceEnded == sent.raceEnded && arg.winner == sent.winner && near(arg.to60, sent.to60) &&
           near(arg.to100, sent.to100) && near(arg.finishTime, sent.finishTime) &&
           near(arg.finishSpeed, sent.finishSpeed);
}

/// Where the race environment returns to.
class Garage final : public Environment {
    void Created() override { SetGui(Make<UI::GUI>(*this)); }
};

/// What the race server sent, before the link spoilt any of it.
struct Sent {
    StateFrame frame;
    PhysicsSnapshot cars;
};

/// The game's race model against the real server over loopback, both stepped by the one manual clock. A
/// test drives by the controls, as the head-up display's buttons do.
class RaceModel : public WatchedTest {
protected:
    RaceModel() {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        UI::MusicManager::Init();
        Car::AppStarted();
        for (int map = 1; map <= 5; ++map) {
            AddAsset(fmt::format("bundles/arena/arena_{}/_main.json", map), R"({"name": "strip"})");
        }
        Make<ServerAPI>(ServerAPI_Config{{.addresV4 = "127.0.0.1", .port = server.port()}});
        Game::Init();
        server.races().SetWitness([this](const StateFrame& frame, const PhysicsSnapshot& cars) {
            sent.push_back({frame, cars});
        });
    }

    ~RaceModel() override {
        server.races().SetWitness({});
        Game::Shutdown();
    }

    void StartAs(players::Seed seed) {
        ServerAPI& link = *ServerAPI::instance();
        server.SeedNextPlayer(std::move(seed));
        link.Connect();
        Serve([&] { return link.connection().isConnected(); });
        link.sessionManager().StartNewSession_Anonimus();
        Serve([&] { return link.sessionManager().sessionDataReady(); });
        CommandManager::Create(link);
        Game::LoadGameData();
        Serve(Game::hasPlayer);
        Environment::PushEnvironment(Make<Garage>());
        Step();
    }

    void Serve(const std::function<bool()>& isDone) {
        WaitFor([&] {
            server.Poll();
            return isDone();
        });
    }

    /// Pushes a race for the match, and follows what it tells.
    RaceEnv& Enter(const Ref<MatchData>& match) {
        sentBefore_ = server.races().sentCount();
        receivedBefore_ = server.races().receivedCount();
        race = Make<RaceEnv>(match);
        race->onInterrupted.Subscribe(owner, [this] { ++interruptions; });
        // As the screens hear of it, so that a race that never announces its client shows no states.
        race->onRaceCreated.Subscribe(owner, [this](RaceClient& client) {
            EXPECT_EQ(&client, race->raceClient());
            EXPECT_EQ(client.currentState(), nullptr);
            client.onStateChanged.Subscribe(owner, [this](RaceState& state) { states.push_back(state.id); });
            client.starting().countdownState.BindObserver(
                owner, [this](StartingCountdown count) { counts.push_back(count); });
        });
        Environment::PushEnvironment(race);
        return *race;
    }

    /// Frames of the usual length, each after the links have settled, until the condition holds.
    void RunUntil(const std::function<bool()>& done, double limit = 120) {
        for (double waited = 0; !done(); waited += kFrameSeconds) {
            if (waited > limit) {
                throw std::runtime_error("The race never got there");
            }
            Settle();
            Step();
            if (race && race->raceClient()) {
                Drive(*race->raceClient());
                Compare(*race->raceClient());
            }
        }
    }

    /// Polls the server, with no time passing, until neither link carries anything: both sockets of the game
    /// have threads of their own, which the manual clock would outrun on a busy machine. So a link is as slow
    /// as its faults and no slower.
    void Settle() {
        WaitFor([&] {
            server.Poll();
            return server.QuietWith(ServerAPI::instance()->connection()) && RaceLinkQuiet();
        });
    }

    /// Counted from the race's start, since the race server counts for all races. So one race at a time.
    bool RaceLinkQuiet() {
        if (!race || !race->raceClient() || race->raceClient()->connection().removed()) {
            return true;
        }
        const RaceConnection& connection = race->raceClient()->connection();
        const Server::RaceServer& races = server.races();
        return connection.receivedCount() >= races.sentCount() - sentBefore_ &&
               races.receivedCount() - receivedBefore_ >= connection.sentCount();
    }

    /// Holds the throttle from the countdown on and shifts in the green.
    static void Drive(RaceClient& client) {
        if (!client.currentState() ||
            (!client.IsIn(RaceStateID::starting) && !client.currentState()->isDriving())) {
            return;
        }
        PlayerControll& controls = client.playerControll;
        if (controls.throttleValue() == 0) {
            controls.EnableThrottle();
        }
        const CarPhysicView& car = *client.player().physicView;
        if (car.started() && car.gearIndex() == controls.targetGear() &&
            car.shiftingPhase() >= ShiftingPhase::good) {
            controls.ShiftUp();
        }
    }

    /// Each car where the server had it at the playback time.
    void Compare(RaceClient& client) {
        const float time = client.playbackTime();
        const auto after = std::ranges::find_if(sent, [time](const Sent& each) {
            return static_cast<float>(each.frame.step) * kRaceStep > time;
        });
        if (!client.currentState() || after == sent.begin() || after == sent.end()) {
            return;
        }
        const Sent& before = after[-1];
        const float share = (time - static_cast<float>(before.frame.step) * kRaceStep) /
                            (static_cast<float>(after->frame.step - before.frame.step) * kRaceStep);
        for (RaceParticipant* participant : {&client.player(), client.opponent()}) {
            if (participant) {
                const CarPhysicView& view = *participant->physicView;
                const auto position = [&](const Sent& at) {
                    return view.index() == 0 ? at.cars.carA.position : at.cars.carB.position;
                };
                const float truth = position(before) + (position(*after) - position(before)) * share;
                ASSERT_FALSE(std::isnan(view.position()));
                worstError = std::max(worstError, std::abs(view.position() - truth));
            }
        }
    }

    const State_Ending* Ended() const {
        RaceState* state = race->raceClient() ? race->raceClient()->currentState() : nullptr;
        return state && IsEnded(state->id) ? state->As<State_Ending>() : nullptr;
    }

    /// The race to its result, and then back to the garage.
    void ExpectTheServersResult() {
        RunUntil([&] { return Ended() != nullptr; });
        RaceClient& client = *race->raceClient();
        const StateFrame& last = sent.back().frame;
        const auto player = static_cast<std::size_t>(client.playerIndex());
        EXPECT_THAT(Ended()->playerResult(), SameResult(last.results[player]));
        EXPECT_THAT(Ended()->opponentResult(), SameResult(last.results[1 - player]));
        EXPECT_TRUE(last.results[player].raceEnded);
        EXPECT_LT(worstError, 2);
        EXPECT_TRUE(client.player().car);

        race->Leave();
        Step();
        EXPECT_NE(Environment::current(), race.get());
        EXPECT_TRUE(client.connection().removed());
    }

    Server::TestServer server{clock()};
    std::vector<Sent> sent;
    Ref<RaceEnv> race;
    std::vector<RaceStateID> states;
    std::vector<StartingCountdown> counts;
    int interruptions = 0;
    float worstError = 0;

private:
    std::uint64_t sentBefore_ = 0;
    std::uint64_t receivedBefore_ = 0;
    UI::Sdk sdk_{runtime()};
};

TEST_F(RaceModel, ARatedRaceGoesFromTheClaimToTheServersResult) {
    StartAs(players::Veteran());
    Enter(Make<MMR_Match>());
    ExpectTheServersResult();

    using enum RaceStateID;
    using enum StartingCountdown;
    EXPECT_THAT(states, ElementsAre(waitPlayers, starting, dragProcess, ended_mmr));
    EXPECT_THAT(counts, ElementsAre(ready, countdown_3, countdown_2, countdown_1));
    const CurrentRaceReward& reward = Ended()->raceReward();
    EXPECT_EQ(reward, sent.back().frame.rewards[static_cast<std::size_t>(race->raceClient()->playerIndex())]);
    ASSERT_TRUE(Player().Career->LastReward());
    EXPECT_EQ(Player().Career->LastReward()->silver, reward.silver);
    EXPECT_EQ(interruptions, 0);
}

TEST_F(RaceModel, ABadLinkStillShowsTheRaceAsTheServerRanIt) {
    StartAs(players::Veteran());
    server.races().SetLinkFaults(kBadLink);
    Enter(Make<MMR_Match>());
    ExpectTheServersResult();
    EXPECT_EQ(states.back(), RaceStateID::ended_mmr);
    EXPECT_EQ(interruptions, 0);
}

TEST_F(RaceModel, AProTestRunOnABadLinkEndsWithItsOneResult) {
    StartAs(players::Veteran());
    server.races().SetLinkFaults(kBadLink);
    Enter(Make<TestCarMatch>(RaceInfo{RaceType::dragPro, RaceLength::eighth}));
    ExpectTheServersResult();
    EXPECT_EQ(race->raceClient()->opponent(), nullptr);
    EXPECT_THAT(states, ElementsAre(RaceStateID::waitPlayers, RaceStateID::starting,
                                    RaceStateID::dragProProcess, RaceStateID::ended_testing));
}

TEST_F(RaceModel, ACareerStagePaysOnlyWhatTheServerSendsAtItsEnd) {
    StartAs(players::Veteran());
    const Ref<MatchData> match =
        CareerData::SeriesManager().Get(1)->Stages[0].RaceHandler.value().CreateMatch();
    Enter(match);
    ExpectTheServersResult();
    EXPECT_EQ(states.back(), RaceStateID::ended_custom);
    const SoloPlayerReward* rewards = match->GetComponent<SoloPlayerReward>();
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->GetReward().empty(), !Ended()->playerResult().winner);
}

/// The bytes of one chunk, as the race server writes it; `Read` lends them to a reader.
class ChankOnTheWire {
public:
    ChankOnTheWire(ChankType type, const std::function<void(BufferWriter&)>& writeBody) {
        BufferWriter writer;
        writer.WriteChank(type, [&] { writeBody(writer); });
        bytes_.assign(writer.bytes().begin(), writer.bytes().end());
    }

    Chank Read() const { return {ChankType{bytes_[0]}, Bytes(bytes_).subspan(kChankHeaderSize)}; }

private:
    std::vector<std::uint8_t> bytes_;
};

/// Participant 0 is paid `first` silver, participant 1 `second`.
ChankOnTheWire SoloRewards(int first, int second) {
    return {ChankType::soloRewards, [=](BufferWriter& writer) {
                WriteRewardList(writer, std::vector{StreamReward{RewardType::Silver, 0, first}});
                WriteRewardList(writer, std::vector{StreamReward{RewardType::Silver, 0, second}});
            }};
}

int SilverIn(const std::vector<Reward>& rewards) {
    return rewards.size() == 1 ? std::get<RewardSilver>(rewards.front().kind).count : -1;
}

/// A rated match that the test makes itself, so that it claims nothing, matched by the server's push with
/// these rules. The player's car and the opponent's are alike.
Ref<MMR_Match> MatchedWith(Server::TestServer& server, int opponentIndex, Json::List rules,
                           const std::function<void(const std::function<bool()>&)>& serve) {
    const Json claim = Json::Map{{"id", 0},
                                 {"player", Json::Map{{"n", "Rival"}, {"r", 400}}},
                                 {"deck", DeckSnapshot{}.ToJSON()},
                                 {"car", Json::Map{{"id", CarPrefabID::NissanGTR}, {"vis", Json::Map{}}}}};
    const Ref<MMR_Match> match = Make<MMR_Match>();
    match->PlayerClaim.ParseData(claim);
    server.world().Push(server.player().id, "race.claim.matched",
                        Json::Map{{"cid", 0},
                                  {"oi", opponentIndex},
                                  {"opponent", claim},
                                  {"mt", Json::Map{{"comps", std::move(rules)}}}});
    serve([&] { return match->IsMatched(); });
    return match;
}

/// A race client with a connection that was never made, fed by hand.
Ref<RaceClient> RaceOf(MatchData& match) {
    const Ref<RaceClient> client = Make<RaceClient>(match);
    client->SetConnection(Make<RaceConnection>(*client, 1));
    return client;
}

TEST_F(RaceModel, TheMatchSeatsAndPaysThePlayerUntilTheRaceServerDoesAndFailingRulesAreReported) {
    StartAs(players::Veteran());
    // The player claimed second, so the race server seats the opponent first.
    const Ref<MMR_Match> match = MatchedWith(server, 0, {MatchRule{MatchComponentId::SoloReward}.ToJSON()},
                                             [&](auto done) { Serve(done); });
    const Ref<RaceClient> client = RaceOf(*match);
    RaceConnection& connection = client->connection();
    const SoloPlayerReward& rewards = *match->GetComponent<SoloPlayerReward>();

    // The race's first datagrams, and with them the player's index, were lost.
    EXPECT_EQ(client->player().index, 1);
    EXPECT_TRUE(client->player().isPlayer);
    ASSERT_TRUE(client->opponent());
    EXPECT_EQ(client->opponent()->index, 0);
    connection.onCustomChank.Raise(SoloRewards(100, 500).Read());
    EXPECT_EQ(SilverIn(rewards.GetReward()), 500);

    // Once it comes, the race server's word holds, for the next list too.
    const ChankOnTheWire init(ChankType::raceInitData, [](BufferWriter& writer) { writer.WriteByte(0); });
    Chank reader = init.Read();
    client->ParseInitChank(reader);
    EXPECT_EQ(client->playerIndex(), 0);
    connection.onCustomChank.Raise(SoloRewards(100, 500).Read());
    EXPECT_EQ(SilverIn(rewards.GetReward()), 100);

    // A rule that fails in the frame's update is told of, and the race goes on.
    client->OnUpdate.Subscribe(owner, [] { throw std::runtime_error("no display"); });
    client->Update(kFrameSeconds);
    ExpectReport("Name: Race.OnUpdate Message:no display");
    client->Remove();
}

/// What the rules did to the display, in order.
class DisplayLog final : public Object, public IRaceDisplay {
public:
    void SetTimerColor(Rgba color) override {
        calls.push_back(color.g > color.r ? "timer green" : "timer red");
    }
    void SetSpeedColor(Rgba color) override {
        calls.push_back(color.g > color.r ? "speed green" : "speed red");
    }
    void HideZones() override { calls.emplace_back("no zones"); }
    void SetNitroVisible(bool visible) override { calls.push_back(visible ? "nitro" : "no nitro"); }
    void SetShifterVisible(bool visible) override { calls.push_back(visible ? "shifter" : "no shifter"); }

    std::vector<std::string> calls;
};

/// A key frame of the drag with the player, participant 0, at this speed a hundred metres down the strip.
void Feed(RaceClient& client, int step, float stateTime, float velocity) {
    const StateFrame frame{.step = step, .stateID = RaceStateID::dragProcess, .stateTime = stateTime};
    const ChankOnTheWire key(ChankType::raceState, [&](BufferWriter& writer) { frame.Write(writer, false); });
    PhysicsSnapshot cars;
    cars.carA.position = 100;
    cars.carA.velocity = velocity;
    const ChankOnTheWire physics(ChankType::physicFrame, [&](BufferWriter& writer) { cars.Write(writer); });
    Chank keyReader = key.Read();
    client.AddKeyframe(keyReader);
    Chank physicsReader = physics.Read();
    client.AddPhysicSnapshot(physicsReader);
}

TEST_F(RaceModel, RulesShowTheirTitlesAndTintOrHideTheDisplayOnce) {
    using enum MatchComponentId;
    StartAs(players::Veteran());
    const Ref<MMR_Match> match =
        MatchedWith(server, 1,
                    {MatchRule{WinConditionTime, 5}.ToJSON(), MatchRule{WinConditionSpeed, 26.8224f}.ToJSON(),
                     MatchRule{Handicap_ShiftLimit, 3}.ToJSON(), MatchRule{Handicap_NoNitro}.ToJSON(),
                     Json::Map{{"_id", 99}}},
                    [&](auto done) { Serve(done); });
    std::vector<std::string> titles;
    for (const Ref<MatchComponent>& rule : match->components()) {
        titles.push_back(rule->GetTitle());
    }
    EXPECT_THAT(titles, ElementsAre("Finish within 5.00 s", "Reach 60.0 mph", "Highest gear: 3", "No nitro"));

    const Ref<RaceClient> client = RaceOf(*match);
    const Ref<DisplayLog> display = Make<DisplayLog>();
    client->BindHUD(*display);
    EXPECT_THAT(display->calls, ElementsAre("timer green", "speed red", "no nitro"));
    display->calls.clear();

    Feed(*client, 100, 1, 10);
    Feed(*client, 200, 2, 10);
    client->Update(0);
    EXPECT_THAT(display->calls, ElementsAre());
    // Past the time and above the speed, each tints once and for good.
    Feed(*client, 700, 7, 30);
    client->Update(0);
    Feed(*client, 800, 8, 10);
    client->Update(0);
    EXPECT_THAT(display->calls, ElementsAre("timer red", "speed green"));
    display->calls.clear();

    // The shifter goes once the driver has asked for the last gear that is allowed.
    client->playerControll.ShiftUp();
    client->Update(0);
    EXPECT_THAT(display->calls, ElementsAre());
    client->playerControll.ShiftUp();
    client->Update(0);
    client->Update(0);
    EXPECT_THAT(display->calls, ElementsAre("no shifter"));
    client->Remove();
}

TEST_F(RaceModel, AKeyFrameOlderThanTheBufferIsDroppedUnreadAndOneWithoutPhysicsIsLogged) {
    StartAs(players::Veteran());
    const Ref<MMR_Match> match = MatchedWith(server, 1, {}, [&](auto done) { Serve(done); });
    const Ref<RaceClient> client = RaceOf(*match);

    // Its state is not one of this race's, which would be a fault had it been read.
    const ChankOnTheWire late(ChankType::raceState, [](BufferWriter& writer) {
        writer.WriteShort(50);
        writer.WriteByte(77);
        writer.WriteShort(0);
    });
    for (int step = 100; step < 100 + static_cast<int>(Timeline::BUFFER_LENGTH); ++step) {
        Feed(*client, step, 1, 10);
    }
    Chank reader = late.Read();
    EXPECT_NO_THROW(client->AddKeyframe(reader));

    // Played back without the physics of its key frame, the cars stay where they were.
    const Ref<RaceClient> bare = RaceOf(*match);
    const StateFrame frame{.step = 10, .stateID = RaceStateID::dragProcess};
    const ChankOnTheWire key(ChankType::raceState, [&](BufferWriter& writer) { frame.Write(writer, false); });
    Chank keyReader = key.Read();
    bare->AddKeyframe(keyReader);
    bare->Update(0);
    bare->Update(0.15f);
    EXPECT_TRUE(bare->IsIn(RaceStateID::dragProcess));
    EXPECT_EQ(bare->player().physicView->position(), 0);
    ExpectReport("Race: InterpolatePhysics # 1");
    client->Remove();
    bare->Remove();
}

TEST_F(RaceModel, TheProTrainingRaceAsksForTheThrottleFirstAndNamesItsOwnShiftAndAnUnknownScriptHasNoRace) {
    StartAs(players::Veteran());
    const Ref<ScriptedMatch> match = Make<ScriptedMatch>(ScriptedRaceID::firstTrainingRace,
                                                         RaceInfo{RaceType::dragPro, RaceLength::quarter});
    match->PlayerClaim.ParseData(
        Json::Map{{"id", 0},
                  {"player", Json::Map{{"n", "Pupil"}, {"r", 0}}},
                  {"deck", DeckSnapshot{}.ToJSON()},
                  {"car", Json::Map{{"id", CarPrefabID::NissanGTR}, {"vis", Json::Map{}}}}});
    const Ref<RaceClient> client = RaceOf(*match);
    ASSERT_TRUE(client->script());
    for (const RaceType type : {RaceType::drag, RaceType::dragPro}) {
        const Ref<ScriptedMatch> unknown = Make<ScriptedMatch>(ScriptedRaceID{12}, RaceInfo{type});
        try {
            Make<RaceClient>(*unknown);
            ADD_FAILURE() << "a race for a script that does not exist";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(),
                         type == RaceType::drag ? "Unknon drag scriot type 12" : "Unknon drag pro script 12");
        }
    }
    std::vector<std::string> shown;
    client->script()->onLessonChanged.Subscribe(
        owner, [&](QuestState lesson) { shown.emplace_back(client->script()->LessonText(lesson)); });

    const auto play = [&](int step, RaceStateID state) {
        const StateFrame frame{.step = step, .stateID = state};
        const ChankOnTheWire key(ChankType::raceState,
                                 [&](BufferWriter& writer) { frame.Write(writer, false); });
        const ChankOnTheWire physics(ChankType::physicFrame,
                                     [](BufferWriter& writer) { PhysicsSnapshot{}.Write(writer); });
        Chank keyReader = key.Read();
        client->AddKeyframe(keyReader);
        Chank physicsReader = physics.Read();
        client->AddPhysicSnapshot(physicsReader);
        client->Update(0.2f);
    };
    const auto lesson = [&](QuestState state) {
        client->connection().onCustomChank.Raise(
            ChankOnTheWire(ChankType::scrptState, [=](BufferWriter& writer) {
                writer.WriteByte(static_cast<int>(state));
            }).Read());
        client->Update(0);
    };
    play(10, RaceStateID::starting);
    play(30, RaceStateID::starting);
    lesson(QuestState::starting_wait_throttle_on);
    play(50, RaceStateID::dragProProcess);
    play(70, RaceStateID::dragProProcess);
    lesson(QuestState::process_wait_shift_first);
    // The start's lesson, still the server's latest, takes the throttle's away a frame later.
    EXPECT_THAT(shown, ElementsAre("tutorial.race.1st.start.throtle.tap",
                                   "tutorial.race.1st.pro.process.throttle.tap", "",
                                   "tutorial.race.1st.pro.process.shift_1.tap"));
    client->Remove();
}

TEST_F(RaceModel, TheLinkAsksEveryQuarterSecondGivesUpAfterTwoAndBreaksAfterThreeSilent) {
    StartAs(players::Veteran());
    const Ref<MMR_Match> match = MatchedWith(server, 1, {}, [&](auto done) { Serve(done); });
    LoopbackSocket peer = LoopbackSocket::Udp();
    const ServerSocketAddress address{LoopbackSocket::kAddress, "::1",
                                      static_cast<std::uint16_t>(peer.port())};

    // Nobody answers: a request at the first update and every fifteenth after, and failed at the 121st.
    const Ref<RaceClient> silent = Make<RaceClient>(*match);
    const Ref<RaceConnection> unanswered = Make<RaceConnection>(*silent, 7);
    std::vector<ConnectionState> states;
    unanswered->onStateChanged.Subscribe(owner, [&](ConnectionState state) { states.push_back(state); });
    unanswered->ConnectToServer(address);
    int failedAt = 0;
    std::vector<std::uint64_t> sentAt;
    for (int update = 1; update <= 130 && failedAt == 0; ++update) {
        Step();
        sentAt.push_back(unanswered->sentCount());
        failedAt = unanswered->currentState() == ConnectionState::failed ? update : 0;
    }
    EXPECT_EQ(failedAt, 121);
    EXPECT_EQ(sentAt.front(), 1);
    EXPECT_EQ(sentAt[15], 2);
    EXPECT_EQ(sentAt.back(), 9);
    EXPECT_THAT(states, ElementsAre(ConnectionState::connecting, ConnectionState::failed));
    std::string request;
    WaitFor([&] { return !(request = peer.Receive()).empty(); });
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(request.data());
    const std::optional<RaceRequest> connect = RaceRequest::Read(Bytes(bytes, request.size()));
    ASSERT_TRUE(connect);
    EXPECT_EQ(connect->code, RequestCode::connecting);
    EXPECT_EQ(connect->sessionID, 7);
    EXPECT_EQ(connect->payload.size(), kConnectPayload.size());
    unanswered->Remove();
    silent->Remove();

    // Answered, the link is made once; then only its own session's datagrams, even empty ones, keep it.
    const Ref<RaceClient> client = Make<RaceClient>(*match);
    const Ref<RaceConnection> connection = Make<RaceConnection>(*client, 7);
    connection->ConnectToServer(address);
    Step();
    peer.SetPeerPort(connection->localPort());
    const auto deliver = [&](std::string_view datagram) {
        const std::uint64_t before = connection->receivedCount();
        peer.Send(datagram);
        WaitFor([&] { return connection->receivedCount() > before; });
    };
    const std::string connected("\x07\x00\x01\x05\x00\x00\x00", 7);
    deliver(connected);
    Step();
    EXPECT_EQ(connection->currentState(), ConnectionState::connected);
    deliver(connected);
    Step();
    EXPECT_EQ(connection->currentState(), ConnectionState::connected);
    RunFor(2.5);
    deliver(std::string("\x07\x00", 2));
    RunFor(2.5);
    EXPECT_EQ(connection->currentState(), ConnectionState::connected);
    deliver(std::string("\x08\x00", 2));
    RunFor(1);
    EXPECT_EQ(connection->currentState(), ConnectionState::broken);
    connection->Remove();
    client->Remove();
}

TEST_F(RaceModel, TheClaimWaitsForTheArenaAndTheBackKeyCancelsOnlyWhileARivalIsSought) {
    StartAs(players::Veteran());
    // With someone else about, the server looks for a human rival for longer.
    server.world().SetOnline(1, true);
    const double entered = Engine::Time::realtimeSinceStartup();
    RaceEnv& env = Enter(Make<MMR_Match>());
    RunUntil([&] { return Environment::current() == &env; });
    env.Escape();
    RunUntil([&] { return env.matchData().isRegistred(); });
    EXPECT_GE(Engine::Time::realtimeSinceStartup() - entered, RaceEnv::kMinimumLoadTime);
    EXPECT_EQ(server.TimesAnswered("race.mmr.cancel"), 0) << "nothing to cancel before the claim";

    env.Escape();
    RunUntil([&] { return env.removed(); });
    EXPECT_EQ(server.TimesAnswered("race.mmr.cancel"), 1);
    EXPECT_NE(Environment::current(), &env);
    EXPECT_EQ(interruptions, 0);
}

TEST_F(RaceModel, ARefusedOrUndoneClaimLeavesTheRace) {
    StartAs(players::Veteran());
    server.AlterNext("race.mmr.create", [](Json& result) { result = Json::Map{{"error", "busy"}}; });
    Enter(Make<MMR_Match>());
    RunUntil([&] { return Environment::current() != race.get() && race->removed(); });

    server.RefuseNext("race.mmr.create");
    Enter(Make<MMR_Match>());
    RunUntil([&] { return Environment::current() != race.get() && race->removed(); });
    ExpectReport("Command back execute failed race.mmr.create");
    EXPECT_EQ(interruptions, 0);
}

TEST_F(RaceModel, ARaceServerThatNeverAnswersOrFallsSilentInterruptsTheRace) {
    StartAs(players::Veteran());
    server.races().SetLinkFaults({.loss = 1});
    Enter(Make<MMR_Match>());
    RunUntil([&] { return interruptions > 0; });
    EXPECT_EQ(race->raceClient()->connection().currentState(), ConnectionState::failed);
    RunFor(5);
    EXPECT_EQ(interruptions, 1);
    race->Leave();
    Step();
    EXPECT_TRUE(race->raceClient()->connection().removed());

    // The last requests of the race that was left are lost too, or it would be played to a closed port.
    server.Poll();
    server.races().SetLinkFaults({});
    Enter(Make<MMR_Match>());
    RunUntil([&] { return race->raceClient() && race->raceClient()->IsIn(RaceStateID::dragProcess); });
    server.races().SetLinkFaults({.loss = 1});
    RunUntil([&] { return interruptions > 1; });
    EXPECT_EQ(race->raceClient()->connection().currentState(), ConnectionState::broken);
    EXPECT_FALSE(Ended());
}

}  // namespace
}  // namespace Tavro
