#pragma once

#include "bake/sound/wav.h"
#include "core/json.h"

namespace Tavro::Bake {

/// Plays a score: tracks of notes for instruments, mixed with echo and reverberation. A button's click and a
/// minute of music are both scores; docs/assets.md describes them.
Sound PlayScore(const Json& score, const Json& instruments);

}  // namespace Tavro::Bake
