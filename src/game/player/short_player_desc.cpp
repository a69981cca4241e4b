/*
 * Reads a short player description from JSON, compares it with the local player and changes single
 * fields.
 */
#include "game/player/short_player_desc.h"

#include <utility>

#include "core/json.h"
#include "engine/log.h"
#include "game/player/player_state.h"

namespace Tavro {

ShortPlayerDesc ShortPlayerDesc::Parse(const Json& source) {
    // The mere presence of `o` means online, whatever its value.
    ShortPlayerDesc desc{source.GetUInt64("uid"), source.GetString("name"), source.GetInt("mmr"),
                         source.Contains("o"), source.GetString("clnn")};
    if (!desc.clanName.empty()) {
        Engine::Log::Debug("Player of the clan " + desc.clanName);
    }
    return desc;
}

bool ShortPlayerDesc::isPlayer() const {
    return uid == Player().Uid();
}

// The result is a copy, so in `desc.SetName(a).SetRating(5)` only the name reaches `desc`; the
// rating lands in the temporary.
ShortPlayerDesc ShortPlayerDesc::SetName(std::string newName) {
    name = std::move(newName);
    return *this;
}

ShortPlayerDesc ShortPlayerDesc::SetClanName(std::string newClanName) {
    clanName = std::move(newClanName);
    return *this;
}

ShortPlayerDesc ShortPlayerDesc::SetRating(int newRating) {
    rating = newRating;
    return *this;
}

}  // namespace Tavro
