#pragma once

#include <cstdint>
#include <string>

#include "core/json.h"
#include "rules/protocol/events.h"

// The parameters of the events that take a claim to its race. Written by the server and read by the game, as
// in `progress_events.h`; the keys are the wire's.
namespace Tavro::Protocol {

/// The claim has its race: who drives against the player, and the match's rules.
struct ClaimMatched {
    static constexpr const char* kName = Events::RaceClaimMatched;
    /// A race with no opponent names this seat.
    static constexpr int kNoOpponent = -1;
    int claim = 0;
    int opponentIndex = kNoOpponent;
    /// The opponent's claim as the server describes it; null in a race with no opponent, and then left out.
    YarroSDK::Json opponent;
    /// The match's components, under "comps".
    YarroSDK::Json components;

    YarroSDK::Json Write() const;
    static ClaimMatched Read(const YarroSDK::Json& params);
};

/// The race has begun on the race server: where it runs and the player's seat in it.
struct MatchStarted {
    static constexpr const char* kName = Events::RaceMatchStarted;
    int claim = 0;
    int match = 0;
    std::uint16_t session = 0;
    /// `ServerSocketAddress` as text.
    std::string address;

    YarroSDK::Json Write() const;
    static MatchStarted Read(const YarroSDK::Json& params);
};

}  // namespace Tavro::Protocol
