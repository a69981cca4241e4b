/*
 * Joins the game's race code and the test server in one process and checks what the player sees
 * against what the server sent. StartAs has to come first, since it logs in and puts a garage
 * under the race; Enter then starts a race and gathers its events. RunUntil repeats one cycle:
 * settle the links, step a frame, drive, compare. A witness in the race server fills `sent` ahead
 * of the link's faults, and both Compare and the final check of results take their truth from
 * there.
 */
#include "tests/race/support/race_model.h"

#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "commands/model_requests.h"
#include "framework/localization.h"
#include "framework/net/command_manager.h"
#include "framework/net/server_api.h"
#include "game/game.h"
#include "race/cars/car.h"
#include "race/client/race_client.h"
#include "race/client/race_connection.h"
#include "race/match/match_kinds.h"
#include "server/race/race_server.h"
#include "ui/audio/music_manager.h"
#include "ui/gui.h"

namespace Tavro {
namespace {

/// As the wire carries it, to the half millisecond.
MATCHER_P(SameResult, sent, "") {
    // Flags must match exactly, while times and speeds may differ by two units of the wire's
    // fixed-point format. A NaN on either side fails, since no comparison with it holds.
    const auto near = [](float a, float b) { return std::abs(a - b) <= 2 * kFixedFloatUnit; };
    return arg.raceEnded == sent.raceEnded && arg.winner == sent.winner && near(arg.to60, sent.to60) &&
           near(arg.to100, sent.to100) && near(arg.finishTime, sent.finishTime) &&
           near(arg.finishSpeed, sent.finishSpeed);
}

/// Where the race environment returns to.
class Garage final : public Environment {
    void Created() override { SetGui(Make<UI::GUI>(*this)); }
};

}  // namespace

RaceModel::RaceModel() {
    Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
    UI::MusicManager::Init();
    Car::AppStarted();
    for (int map = 1; map <= 5; ++map) {
        AddAsset(fmt::format("bundles/arena/arena_{}/_main.json", map), R"({"name": "strip"})");
    }
    Make<ServerAPI>(ServerAPI_Config{{.addresV4 = "127.0.0.1", .port = server.port()}});
    Game::Init(MakeModelRequests());
    server.races().SetWitness([this](const StateFrame& frame, const PhysicsSnapshot& cars) {
        sent.push_back({frame, cars});
    });
}

RaceModel::~RaceModel() {
    // The witness writes to `sent`, which is declared after `server` and so destroyed before it.
    // It is taken away while both still exist.
    server.races().SetWitness({});
    Game::Shutdown();
}

void RaceModel::StartAs(players::Seed seed) {
    ServerAPI& link = *ServerAPI::instance();
    // The seed applies to the next player made, so it must be in place before the session creates
    // one.
    server.SeedNextPlayer(std::move(seed));
    link.Connect();
    Serve([&] { return link.connection().isConnected(); });
    link.sessionManager().StartNewSession_Anonimus();
    Serve([&] { return link.sessionManager().sessionDataReady(); });
    CommandManager::Create(link);
    Game::LoadGameData();
    Serve(Game::hasPlayer);
    // The race needs an environment beneath it to go back to; the step lets the push take effect.
    Environment::PushEnvironment(Make<Garage>());
    Step();
}

// The server works only when polled, and on this thread, so a plain wait for its answer would not
// end. The clock stands still meanwhile.
void RaceModel::Serve(const std::function<bool()>& isDone) {
    WaitFor([&] {
        server.Poll();
        return isDone();
    });
}

RaceEnv& RaceModel::Enter(const Ref<MatchData>& match) {
    // The race server's counters run on from race to race, so their values are noted before this
    // race can send anything.
    sentBefore_ = server.races().sentCount();
    receivedBefore_ = server.races().receivedCount();
    race = Make<RaceEnv>(match);
    race->onInterrupted.Subscribe(owner, [this] { ++interruptions; });
    // As the screens hear of it, so that a race that never announces its client shows no states.
    race->onRaceCreated.Subscribe(owner, [this](RaceClient& client) {
        EXPECT_EQ(&client, race->raceClient());
        // No state has been entered when the client is announced, so a subscription made here
        // misses none, the first included.
        EXPECT_EQ(client.currentState(), nullptr);
        client.onStateChanged.Subscribe(owner, [this](RaceState& state) { states.push_back(state.id); });
        client.starting().countdownState.BindObserver(
            owner, [this](StartingCountdown count) { counts.push_back(count); });
    });
    Environment::PushEnvironment(race);
    return *race;
}

// The condition is tested before the first frame, so one that already holds costs no time. The
// limit is in seconds of the manual clock, and passing it throws, which ends the test even from
// inside a helper.
void RaceModel::RunUntil(const std::function<bool()>& done, double limit) {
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

void RaceModel::Settle() {
    WaitFor([&] {
        server.Poll();
        // Both links must be quiet in the same pass, because polling the server can itself send
        // something new.
        return server.QuietWith(ServerAPI::instance()->connection()) && RaceLinkQuiet();
    });
}

bool RaceModel::RaceLinkQuiet() {
    // Without a live connection the counts below would never meet, and Settle would wait in vain.
    if (!race || !race->raceClient() || race->raceClient()->connection().removed()) {
        return true;
    }
    const RaceConnection& connection = race->raceClient()->connection();
    const Server::RaceServer& races = server.races();
    // If the server had sent 400 before this race and has now sent 460, the client must have
    // received 60. The other direction is counted the same way, against what the client has sent.
    return connection.receivedCount() >= races.sentCount() - sentBefore_ &&
           races.receivedCount() - receivedBefore_ >= connection.sentCount();
}

void RaceModel::Drive(RaceClient& client) {
    if (!client.currentState() ||
        (!client.IsIn(RaceStateID::starting) && !client.currentState()->isDriving())) {
        return;
    }
    PlayerControll& controls = client.playerControll;
    // Each press makes a new version of the controls to send, even when nothing changes, so the
    // throttle is pressed only when it is off.
    if (controls.throttleValue() == 0) {
        controls.EnableThrottle();
    }
    const CarPhysicView& car = *client.player().physicView;
    // The gear shown must have caught up with the gear asked for. Otherwise a shift still on its
    // way would be asked for again each frame, and gears would be skipped. Phases after `good`
    // count too, so a green that falls between two frames does not leave the car in its gear.
    if (car.started() && car.gearIndex() == controls.targetGear() &&
        car.shiftingPhase() >= ShiftingPhase::good) {
        controls.ShiftUp();
    }
}

void RaceModel::Compare(RaceClient& client) {
    const float time = client.playbackTime();
    // Finds the first frame later than the playback time, which relies on the steps rising through
    // `sent`. At either end there is no pair to measure between, so nothing is compared.
    const auto after = std::ranges::find_if(
        sent, [time](const Sent& each) { return static_cast<float>(each.frame.step) * kRaceStep > time; });
    if (!client.currentState() || after == sent.begin() || after == sent.end()) {
        return;
    }
    const Sent& before = after[-1];
    // With playback at step 103 between frames 100 and 110 the share is 0.3, and positions of 50
    // and 52 give a truth of 50.6. The divisor is above zero, since the earlier frame is not past
    // the playback time and the later one is.
    const float share = (time - static_cast<float>(before.frame.step) * kRaceStep) /
                        (static_cast<float>(after->frame.step - before.frame.step) * kRaceStep);
    for (RaceParticipant* participant : {&client.player(), client.opponent()}) {
        if (participant) {
            const CarPhysicView& view = *participant->physicView;
            const auto position = [&](const Sent& at) {
                return view.index() == 0 ? at.cars.carA.position : at.cars.carB.position;
            };
            const float truth = position(before) + (position(*after) - position(before)) * share;
            // `std::max` would keep the old value when given a NaN, so a broken position would go
            // unnoticed without this line.
            ASSERT_FALSE(std::isnan(view.position()));
            worstError = std::max(worstError, std::abs(view.position() - truth));
        }
    }
}

const State_Ending* RaceModel::Ended() const {
    RaceState* state = race->raceClient() ? race->raceClient()->currentState() : nullptr;
    return state && IsEnded(state->id) ? state->As<State_Ending>() : nullptr;
}

void RaceModel::ExpectTheServersResult() {
    RunUntil([&] { return Ended() != nullptr; });
    RaceClient& client = *race->raceClient();
    // Points into `sent`, which can grow whenever the server is polled, so it is used only before
    // the step below.
    const StateFrame& last = sent.back().frame;
    const auto player = static_cast<std::size_t>(client.playerIndex());
    EXPECT_THAT(Ended()->playerResult(), SameResult(last.results[player]));
    // The seats are 0 and 1, so 1 - player is the other one. This is checked even in a race
    // without an opponent.
    EXPECT_THAT(Ended()->opponentResult(), SameResult(last.results[1 - player]));
    EXPECT_TRUE(last.results[player].raceEnded);
    EXPECT_LT(worstError, 2);
    EXPECT_TRUE(client.player().car);

    race->Leave();
    Step();
    EXPECT_NE(Environment::current(), race.get());
    EXPECT_TRUE(client.connection().removed());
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
    // The claim is filled in by hand under id 0, the id that the push names, so the match must
    // hold it before the push arrives.
    match->PlayerClaim.ParseData(claim);
    server.world().Push(server.player().id, "race.claim.matched",
                        Json::Map{{"cid", 0},
                                  {"oi", opponentIndex},
                                  {"opponent", claim},
                                  {"mt", Json::Map{{"comps", std::move(rules)}}}});
    serve([&] { return match->IsMatched(); });
    return match;
}

}  // namespace Tavro
