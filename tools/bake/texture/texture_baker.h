#pragma once

#include "bake/pipeline/plan.h"

namespace Tavro::Bake {

/// Each SVG file becomes a PNG file of the same name.
void PlanTextures(Plan& plan);

}  // namespace Tavro::Bake
