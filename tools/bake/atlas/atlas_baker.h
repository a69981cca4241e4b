#pragma once

#include <string_view>

#include "bake/pipeline/plan.h"

namespace Tavro::Bake {

inline constexpr std::string_view kAtlasFolder = "textures/gui/atlas/";

/// The SVG files under each folder of kAtlasFolder become its atlas.png and map.txt. A sprite has its file's
/// name.
void PlanAtlases(Plan& plan);

}  // namespace Tavro::Bake
