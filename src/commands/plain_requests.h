#pragma once

#include <cstdint>

#include "core/json.h"
#include "framework/net/promisse.h"
#include "game/player/full_player_data.h"

namespace Tavro {

// Reads that change nothing, and so need no command. An error answer fails the promise, as does a missing
// link.

struct ChampoinshipsPoolsData {
    void Parse(const Json& source) { poolData = source.GetJSON("champs"); }

    /// For `ChampionshipManager::RegisterNewPool`.
    Json poolData;
};

class ChampoinshipsAPI {
public:
    static Ref<Promisse<ChampoinshipsPoolsData>> GetActiveList(int poolID);
};

class PlayerData {
public:
    static Ref<Promisse<FullPlayerData>> GetPlayerFullData(std::uint64_t uid);
};

}  // namespace Tavro
