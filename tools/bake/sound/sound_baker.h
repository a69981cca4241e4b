#pragma once

#include "bake/pipeline/plan.h"

namespace Tavro::Bake {

/// "<folder>.scores.json" becomes one WAV file in that folder for each of its scores. "<folder>.engine.json"
/// becomes the loops of an engine, and the "config.json" that tells the game their bands.
void PlanSounds(Plan& plan);

}  // namespace Tavro::Bake
