#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/json.h"
#include "race/race_env.h"
#include "rules/race/car_snapshot.h"
#include "rules/race/state_frame.h"
#include "tests/framework/support/framework_test.h"
#include "tests/server/support/test_server.h"
#include "ui/sdk.h"

namespace Tavro {

class MMR_Match;
class RaceClient;
class State_Ending;

/// What the race server sent, before the link spoilt any of it.
struct Sent {
    StateFrame frame;
    PhysicsSnapshot cars;
};

/// The game's race model against the real server over loopback, both stepped by the one manual clock. A
/// test drives by the controls, as the head-up display's buttons do.
class RaceModel : public WatchedTest {
protected:
    RaceModel();
    ~RaceModel() override;

    void StartAs(players::Seed seed);

    void Serve(const std::function<bool()>& isDone);

    /// Pushes a race for the match, and follows what it tells.
    RaceEnv& Enter(const Ref<MatchData>& match);

    /// Frames of the usual length, each after the links have settled, until the condition holds.
    void RunUntil(const std::function<bool()>& done, double limit = 120);

    /// Polls the server, with no time passing, until neither link carries anything: both sockets of the game
    /// have threads of their own, which the manual clock would outrun on a busy machine. So a link is as slow
    /// as its faults and no slower.
    void Settle();

    /// Counted from the race's start, since the race server counts for all races. So one race at a time.
    bool RaceLinkQuiet();

    /// Holds the throttle from the countdown on and shifts in the green.
    static void Drive(RaceClient& client);

    /// Each car where the server had it at the playback time.
    void Compare(RaceClient& client);

    const State_Ending* Ended() const;

    /// The race to its result, and then back to the garage.
    void ExpectTheServersResult();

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

/// A rated match that the test makes itself, so that it claims nothing, matched by the server's push with
/// these rules. The player's car and the opponent's are alike.
Ref<MMR_Match> MatchedWith(Server::TestServer& server, int opponentIndex, Json::List rules,
                           const std::function<void(const std::function<bool()>&)>& serve);

}  // namespace Tavro
