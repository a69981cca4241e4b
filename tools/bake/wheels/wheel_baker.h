#pragma once

#include "bake/pipeline/plan.h"

namespace Tavro::Bake {

/// The rims of cars/discs.json, the tyres of cars/tires/, and the small models that go with every car.
void PlanWheels(Plan& plan);

}  // namespace Tavro::Bake
