#pragma once

#include <cstdint>

#include "core/json.h"
#include "rules/protocol/events.h"

// The parameters of the events that keep a player's view of the championships current. Written by the server
// and read by the game, as in `progress_events.h`; the keys are the wire's.
namespace Tavro::Protocol {

/// The player's entry in a championship, after a try or at its settling.
struct ChampionshipEntryUpdated {
    static constexpr const char* kName = Events::ChampionshipUpdate;
    std::uint64_t championship = 0;
    /// The entry as the championship's top list describes one.
    YarroSDK::Json entry;

    YarroSDK::Json Write() const;
    static ChampionshipEntryUpdated Read(const YarroSDK::Json& params);
};

/// How many players a championship has entered, told to every player online.
struct ChampionshipEntrantCount {
    static constexpr const char* kName = Events::ChampionshipUpdPartCount;
    int pool = 0;
    std::uint64_t championship = 0;
    int count = 0;

    YarroSDK::Json Write() const;
    static ChampionshipEntrantCount Read(const YarroSDK::Json& params);
};

/// The prize of a settled championship, which the server has already paid.
struct ChampionshipEnded {
    static constexpr const char* kName = Events::ChampionshipEnded;
    /// The rewards, numbered as in a championship's description.
    YarroSDK::Json rewards;

    YarroSDK::Json Write() const;
    static ChampionshipEnded Read(const YarroSDK::Json& params);
};

}  // namespace Tavro::Protocol
