#pragma once

#include "bake/image/image.h"
#include "bake/mesh/model.h"

namespace Tavro::Bake {

/// The fog that the game draws a place through.
struct Fog {
    Rgba color{0, 0, 0, 0};
    float start = 0;
    float end = 1;
};

/// What a camera at `eye` sees of a finished place in six square faces of `size` pixels laid side by side:
/// +x, -x, +y, -y, +z, -z, each with y up (-z up for +y, +z for -y), as the game's reflections read them.
/// Surfaces are drawn as the game draws them: "lit" in their baked colours through the fog, "glow" added on
/// top, "sky" unfogged. Deterministic, and drawn at twice the size then averaged, so that edges are smooth.
Image RenderCube(const Model& model, const Vector3& eye, const Fog& fog, int size = 128);

}  // namespace Tavro::Bake
