#pragma once

#include "bake/pipeline/plan.h"

namespace Tavro::Bake {

/// Each font of fonts/fonts.json becomes a BMFont descriptor and a page with the distance field in its alpha.
void PlanFonts(Plan& plan);

}  // namespace Tavro::Bake
