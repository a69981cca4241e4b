#pragma once

#include "bake/font/face.h"
#include "bake/image/image.h"

namespace Tavro::Bake {

/// A white picture of the outline with `spread` pixels of room on each side. Its alpha is one half on the
/// edge and falls to zero at that distance outside. A blank gives an empty picture.
Image DrawDistanceField(const Outline& outline, int spread);

}  // namespace Tavro::Bake
