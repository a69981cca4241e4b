#pragma once

#include "core/json.h"
#include "core/namespaces.h"

namespace Tavro {

/// An answer to "game.loadFullState" with a little of everything, and the game's real cards and cars. Nothing
/// in it falls due within an hour of `now`.
Json SmallFullState(int now);

/// JSON from text, which must be well formed.
Json J(std::string_view text);

}  // namespace Tavro
