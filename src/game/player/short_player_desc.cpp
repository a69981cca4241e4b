#include "game/player/short_player_desc.h"

#include "core/json.h"
#include "engine/log.h"
#include "game/player/player_state.h"

namespace Tavro {

ShortPlayerDesc ShortPlayerDesc::Parse(const Json& source) {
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

}  // namespace Tavro
