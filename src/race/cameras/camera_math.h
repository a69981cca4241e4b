#pragma once

#include <glm/geometric.hpp>

#include "core/vectors.h"

namespace Tavro::UI::Camera {

/// The direction of `v`, or nothing for one too short to have a direction.
inline Vector3 DirectionOf(Vector3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector3(0);
}

}  // namespace Tavro::UI::Camera
