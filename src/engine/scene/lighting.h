#pragma once

#include <array>
#include <vector>

#include "core/vectors.h"

namespace YarroSDK::Engine {

/// The light that reaches a point from all around, as the colours that weigh 1, y, z, x, xy, yz, 3z²-1, xz
/// and x²-y² of a surface's normal.
using AmbientProbe = std::array<Vector3, 9>;

/// Thickens evenly from `start` to `end` metres from the camera, up to the colour's alpha.
struct Fog {
    Rgba color = kTransparent;
    float start = 0;
    float end = 1000;
};

struct Lighting {
    struct PlacedProbe {
        Vector3 position;
        AmbientProbe probe;
    };

    /// The probes blended by how near they are; plain white if there are none.
    AmbientProbe ProbeAt(Vector3 position) const;

    Fog fog;
    std::vector<PlacedProbe> probes;
};

}  // namespace YarroSDK::Engine
