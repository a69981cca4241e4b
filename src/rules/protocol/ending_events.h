#pragma once

#include <cstdint>

#include "rules/protocol/events.h"

namespace YarroSDK {
class Json;
}

// The parameters of the events that tell every player entered in a championship, or every player online, of
// an end that the player did not bring about. Written by the server and read by the game, as in
// `progress_events.h`; the keys are the wire's.
namespace Tavro::Protocol {

/// A championship stopped before its time; its entrants get their ticket back.
struct ChampionshipForcedEnded {
    static constexpr const char* kName = Events::ChampionshipForcedEnded;
    std::uint64_t championship = 0;

    YarroSDK::Json Write() const;
    static ChampionshipForcedEnded Read(const YarroSDK::Json& params);
};

/// The server stops at `time`, in the server's seconds.
struct ShutdownAnnounced {
    static constexpr const char* kName = Events::SysPrepireToShotdown;
    int time = 0;

    YarroSDK::Json Write() const;
    static ShutdownAnnounced Read(const YarroSDK::Json& params);
};

}  // namespace Tavro::Protocol
