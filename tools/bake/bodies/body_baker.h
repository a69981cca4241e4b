#pragma once

#include "bake/pipeline/plan.h"

namespace Tavro::Bake {

/// "cars/bodies.json" becomes "cars/car_<id>/skin_<variant>.glb" for every variant of every car in the
/// catalogue, each fitted round that variant's wheels.
void PlanBodies(Plan& plan);

}  // namespace Tavro::Bake
