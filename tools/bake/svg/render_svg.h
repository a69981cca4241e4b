#pragma once

#include <string_view>

#include "bake/image/image.h"

namespace Tavro::Bake {

/// Draws an SVG document at the `width` and `height` of its root. Throws if it is malformed or has no size.
Image RenderSvg(std::string_view document);

}  // namespace Tavro::Bake
