/*
 * Holds the player's name, rating and arena, read by `Parse` and updated by the server's rating
 * event. Both paths set the arena through `SetArena`, which keeps the index and the arena pointer
 * in step.
 */
#include "game/player/common_data.h"

#include <algorithm>

#include "catalogues/arenas_manager.h"
#include "core/json.h"
#include "game/server_events.h"
#include "rules/protocol/progress_events.h"

namespace Tavro {

CommonData::CommonData() {
    OnServerEvent(Protocol::RatingChanged::kName, {this, &CommonData::RatingChanged});
}

void CommonData::Parse(const Json& source) {
    name.SetValue(source.GetString("name"));
    rating.SetValue(source.GetInt("rating"));
    SetArena(source.GetInt("arena"));
    maxArenaIndex.SetValue(source.GetInt("maxArena"));
    role_ = source.GetEnum<PlayerRole>("role");
}

void CommonData::CorrectArena(int arenaID) {
    SetArena(arenaID);
    // Taken from the index that `SetArena` has clamped, not from `arenaID`: with a maximum of 5,
    // moving to 3 keeps 5 and moving to 6 gives 6.
    maxArenaIndex.SetValue(std::max(maxArenaIndex.value(), arenaIndex.value()));
}

void CommonData::RatingChanged(const Json& params) {
    const auto changed = Protocol::RatingChanged::Read(params);
    rating.SetValue(changed.rating);
    if (changed.arena != arenaIndex) {
        CorrectArena(changed.arena);
    }
}

void CommonData::SetArena(int arenaID) {
    // With 10 arenas, 0 becomes 1 and 12 becomes 10.
    const int nearest = std::max(1, std::min(arenaID, static_cast<int>(ArenasManager::lobies().size())));
    if (nearest != arenaID) {
        ReportBadState("no arena " + std::to_string(arenaID));
    }
    arena.SetValue(&ArenasManager::GetLobyByInedx(nearest));
    arenaIndex.SetValue(nearest);
}

}  // namespace Tavro
