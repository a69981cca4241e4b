#pragma once

#include "bake/pipeline/plan.h"

namespace Tavro::Bake {

/// The look-up maps of cars/paints.json, and the reflections of the studio in cars/studio.json.
void PlanPaints(Plan& plan);

}  // namespace Tavro::Bake
