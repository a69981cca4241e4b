#pragma once

#include <span>

#include "bake/mesh/model.h"

namespace Tavro::Bake {

struct PlacedMesh {
    Mesh mesh;  ///< In the model's space.
    const Material* material = nullptr;
};

/// Draws meshes from afar so that they fill the width, without a graphics device. Angles are in degrees.
Image Photograph(std::span<const PlacedMesh> meshes, float yaw, float pitch, int width);

}  // namespace Tavro::Bake
