#include "game/player/short_player_desc.h"

#include "core/json.h"
#include "game/player/player_state.h"

namespace Tavro {

ShortPlayerDesc ShortPlayerDesc::Parse(const Json& source) {
    return {source.GetUInt64("uid"), source.GetString("name"), source.GetInt("mmr"), source.Contains("o"),
            source.GetString("clnn")};
}

bool ShortPlayerDesc::isPlayer() const {
    return uid == Player().Uid();
}

}  // namespace Tavro
