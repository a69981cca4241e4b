#pragma once

#include "bake/pipeline/plan.h"

namespace Tavro::Bake {

/// `places/<name>.json` becomes `bundles/<bundle>/_main.glb`, with the cube map of its reflections and its
/// lighting beside it.
void PlanPlaces(Plan& plan);

}  // namespace Tavro::Bake
