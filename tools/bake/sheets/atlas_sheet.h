#pragma once

#include <string>
#include <vector>

#include "bake/image/image.h"
#include "bake/pipeline/source.h"

namespace Tavro::Bake {

/// The sprites of the baked atlas in `folder`, at their own size. Given any filters, only those whose names
/// contain one.
Image DrawAtlasSheet(const Path& folder, const std::vector<std::string>& filters);

}  // namespace Tavro::Bake
