#pragma once

#include "bake/sound/wav.h"
#include "core/json.h"

namespace Tavro::Bake {

/// A seamless loop of a four-stroke engine held at one speed: its firing pulses, sent down a pipe and through
/// the resonances of exhaust and body.
Sound RunEngine(const Json& engine, int rpm);

}  // namespace Tavro::Bake
