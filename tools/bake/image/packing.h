#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "bake/image/image.h"

namespace Tavro::Bake {

struct PackedImages {
    Image sheet;
    std::vector<glm::ivec2> corners;  ///< The top left corner of each picture, in the order given.
};

/// Packs pictures into one roughly square sheet, each with its edges repeated `gutter` pixels outward. Throws
/// if they need more than 4096 pixels each way.
PackedImages PackImages(std::span<const Image> images, int gutter);

}  // namespace Tavro::Bake
