/*
 * Checks the client's side of a race in two ways. The first tests play a whole race against the
 * real race server, through Enter and ExpectTheServersResult, and then look at the states, rewards
 * and interruptions that the fixture gathered. The later ones skip the network: MatchedWith gives
 * them a match, RaceOf a client for it, and chunks written with the server's own writer are handed
 * straight to that client or raised on its connection. What was fed takes effect in Update, which
 * these tests call themselves, often with zero seconds so that no time passes.
 */
#include "race/client/race_client.h"

#include <gmock/gmock.h>

#include "game/player/career.h"
#include "game/player/player_state.h"
#include "race/client/race_connection.h"
#include "race/client/race_display.h"
#include "race/client/race_script.h"
#include "race/match/match_kinds.h"
#include "race/match/solo_player_reward.h"
#include "rules/race/buffer_writer.h"
#include "rules/race/chank.h"
#include "rules/race/reward_stream.h"
#include "server/race/race_server.h"
#include "tests/race/support/race_model.h"

namespace Tavro {
namespace {

using testing::ElementsAre;

/// A fifth of the datagrams lost, the rest up to 150 ms late, each drawn afresh, so that many are overtaken,
/// and some come twice.
constexpr Server::LinkFaults kBadLink{.loss = 0.2f, .repeat = 0.2f, .spread = 0.15};

TEST_F(RaceModel, ARatedRaceGoesFromTheClaimToTheServersResult) {
    StartAs(players::Veteran());
    Enter(Make<MMR_Match>());
    ExpectTheServersResult();

    using enum RaceStateID;
    using enum StartingCountdown;
    EXPECT_THAT(states, ElementsAre(waitPlayers, starting, dragProcess, ended_mmr));
    EXPECT_THAT(counts, ElementsAre(ready, countdown_3, countdown_2, countdown_1));
    // The race has been left by now, but `race` still holds it, so the ending can still be read
    // from its client.
    const CurrentRaceReward& reward = Ended()->raceReward();
    // The frame carries rewards for both seats, so the player's own index picks the right one. It
    // is compared with the frame as the server sent it, before the link.
    EXPECT_EQ(reward, sent.back().frame.rewards[static_cast<std::size_t>(race->raceClient()->playerIndex())]);
    ASSERT_TRUE(Player().Career->LastReward());
    EXPECT_EQ(Player().Career->LastReward()->silver, reward.silver);
    EXPECT_EQ(interruptions, 0);
}

TEST_F(RaceModel, ABadLinkStillShowsTheRaceAsTheServerRanIt) {
    StartAs(players::Veteran());
    // Set before Enter, so that the datagrams which make the connection suffer from the faults as
    // well as those of the race itself.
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
    // With nobody in the other lane the client has no opponent at all, so code that handles both
    // participants must expect null here.
    EXPECT_EQ(race->raceClient()->opponent(), nullptr);
    EXPECT_THAT(states, ElementsAre(RaceStateID::waitPlayers, RaceStateID::starting,
                                    RaceStateID::dragProProcess, RaceStateID::ended_testing));
}

TEST_F(RaceModel, ACareerStagePaysOnlyWhatTheServerSendsAtItsEnd) {
    StartAs(players::Veteran());
    // The stage comes from the game data that StartAs loaded. `value()` throws if the stage has no
    // race handler, which ends the test here and not in a later null.
    const Ref<MatchData> match =
        CreateMatch(CareerData::SeriesManager().Get(1)->Stages[0].RaceHandler.value());
    Enter(match);
    ExpectTheServersResult();
    EXPECT_EQ(states.back(), RaceStateID::ended_custom);
    const SoloPlayerReward* rewards = match->GetComponent<SoloPlayerReward>();
    ASSERT_TRUE(rewards);
    // Who wins is not fixed by the test, so either outcome must agree: a winner has some reward
    // and a loser an empty list.
    EXPECT_EQ(rewards->GetReward().empty(), !Ended()->playerResult().winner);
}

/// The bytes of one chunk, as the race server writes it; `Read` lends them to a reader.
class ChankOnTheWire {
public:
    // The body is written inside WriteChank, so that the header is the writer's own work. The
    // bytes are copied out because the writer ends with the constructor.
    ChankOnTheWire(ChankType type, const std::function<void(BufferWriter&)>& writeBody) {
        BufferWriter writer;
        writer.WriteChank(type, [&] { writeBody(writer); });
        bytes_.assign(writer.bytes().begin(), writer.bytes().end());
    }

    // The first byte is the chunk's type, and the body starts after the header. The reader looks
    // into `bytes_`, so this object must outlive it; a temporary lasts just long enough for a call
    // that takes the reader as its argument. Each call gives a fresh reader at the start of the
    // body.
    Chank Read() const { return {ChankType{bytes_[0]}, Bytes(bytes_).subspan(kChankHeaderSize)}; }

private:
    std::vector<std::uint8_t> bytes_;
};

/// Participant 0 is paid `first` silver, participant 1 `second`.
ChankOnTheWire SoloRewards(int first, int second) {
    // The lists do not say whose they are: their order is the participants' order, so the first is
    // for index 0 and the second for index 1.
    return {ChankType::soloRewards, [=](BufferWriter& writer) {
                WriteRewardList(writer, std::vector{StreamReward{RewardType::Silver, 0, first}});
                WriteRewardList(writer, std::vector{StreamReward{RewardType::Silver, 0, second}});
            }};
}

// Gives -1 unless there is exactly one reward, so a missing or doubled payment fails the
// comparison with a message. A single reward of another kind makes `std::get` throw.
int SilverIn(const std::vector<Reward>& rewards) {
    return rewards.size() == 1 ? std::get<RewardSilver>(rewards.front().kind).count : -1;
}

/// A race client with a connection that was never made, fed by hand.
Ref<RaceClient> RaceOf(MatchData& match) {
    // ConnectToServer is not called, so no server is involved and the connection serves only for
    // its events. The caller has to Remove the client when the test is done with it.
    const Ref<RaceClient> client = Make<RaceClient>(match);
    client->SetConnection(Make<RaceConnection>(*client, 1));
    return client;
}

TEST_F(RaceModel, TheMatchSeatsAndPaysThePlayerUntilTheRaceServerDoesAndFailingRulesAreReported) {
    StartAs(players::Veteran());
    // The player claimed second, so the race server seats the opponent first.
    const Ref<MMR_Match> match = MatchedWith(server, 0, {MatchRule{MatchComponentId::SoloReward}.ToJSON()},
                                             [&](auto done) { Serve(done); });
    // MatchedWith was told that the opponent sits at 0, so until the race server says otherwise
    // the player has index 1.
    const Ref<RaceClient> client = RaceOf(*match);
    RaceConnection& connection = client->connection();
    const SoloPlayerReward& rewards = *match->GetComponent<SoloPlayerReward>();

    // The race's first datagrams, and with them the player's index, were lost.
    EXPECT_EQ(client->player().index, 1);
    EXPECT_TRUE(client->player().isPlayer);
    ASSERT_TRUE(client->opponent());
    EXPECT_EQ(client->opponent()->index, 0);
    // The lists hold 100 for index 0 and 500 for index 1. The player still sits at 1 by the
    // match's word, so 500 is the player's.
    connection.onCustomChank.Raise(SoloRewards(100, 500).Read());
    EXPECT_EQ(SilverIn(rewards.GetReward()), 500);

    // Once it comes, the race server's word holds, for the next list too.
    const ChankOnTheWire init(ChankType::raceInitData, [](BufferWriter& writer) { writer.WriteByte(0); });
    // The init chunk's only byte is the player's index, 0, which contradicts the match. The same
    // two lists raised again must now pay 100.
    Chank reader = init.Read();
    client->ParseInitChank(reader);
    EXPECT_EQ(client->playerIndex(), 0);
    connection.onCustomChank.Raise(SoloRewards(100, 500).Read());
    EXPECT_EQ(SilverIn(rewards.GetReward()), 100);

    // A rule that fails in the frame's update is told of, and the race goes on.
    client->OnUpdate.Subscribe(owner, [] { throw std::runtime_error("no display"); });
    // The exception must not leave Update: it is caught there and turned into the report expected
    // next, which names the event that was being raised.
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
    // The snapshot is given no step of its own here, so the key frame goes in first and its
    // physics straight after. Callers keep step and state time in line, 100 steps to a second, as
    // in step 700 at 7 s.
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
    // The speed rule is given in metres per second and titled in miles per hour: 26.8224 / 0.44704
    // = 60.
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
    // Five rules were pushed and four titles come back. The one with id 99 is unknown, and is left
    // out without spoiling the rest or their order.
    EXPECT_THAT(titles, ElementsAre("Finish within 5.00 s", "Reach 60.0 mph", "Highest gear: 3", "No nitro"));

    const Ref<RaceClient> client = RaceOf(*match);
    const Ref<DisplayLog> display = Make<DisplayLog>();
    client->BindHUD(*display);
    // Binding shows how each rule stands at the start: time is still in hand, the speed is not yet
    // reached, and nitro is forbidden from the outset. The gear limit has nothing to show yet.
    EXPECT_THAT(display->calls, ElementsAre("timer green", "speed red", "no nitro"));
    display->calls.clear();

    Feed(*client, 100, 1, 10);
    Feed(*client, 200, 2, 10);
    client->Update(0);
    // At 2 s of 5 and at a speed of 10 against 26.8224 neither condition has changed, so the rules
    // must not repeat their colours.
    EXPECT_THAT(display->calls, ElementsAre());
    // Past the time and above the speed, each tints once and for good.
    Feed(*client, 700, 7, 30);
    client->Update(0);
    Feed(*client, 800, 8, 10);
    client->Update(0);
    // The last frame is back at a speed of 10, yet there is no second "speed red": a speed once
    // reached stays reached.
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
        // The step, 50, stands first on the wire, so a frame can be judged too old before its
        // state, 77, is looked at.
        writer.WriteShort(50);
        writer.WriteByte(77);
        writer.WriteShort(0);
    });
    // These frames fill the buffer exactly, with step 100 as the oldest, so step 50 lies before
    // everything that is kept.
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
    // Time moves on with a single key frame and no snapshot. The state must still be entered,
    // while the missing physics costs a report and leaves the car at 0.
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
    // The two race types look up their scripts separately, each with its own message, so both are
    // tried with an id that neither knows.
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

    // Successive calls are 20 steps apart and each plays 0.2 s, so playback keeps pace with the
    // frames that are fed.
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
    // The script's state travels apart from the key frames, as a custom chunk of one byte. Update
    // with zero seconds lets the client act on it without moving playback.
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
    // No script chunk comes between these two frames, so the client has to bring up the throttle's
    // text by itself when the race state changes.
    play(50, RaceStateID::dragProProcess);
    play(70, RaceStateID::dragProProcess);
    lesson(QuestState::process_wait_shift_first);
    // The start's lesson, still the server's latest, takes the throttle's away a frame later.
    EXPECT_THAT(shown, ElementsAre("tutorial.race.1st.start.throtle.tap",
                                   "tutorial.race.1st.pro.process.throttle.tap", "",
                                   "tutorial.race.1st.pro.process.shift_1.tap"));
    client->Remove();
}

}  // namespace
}  // namespace Tavro
