/*
 * Converts points, rotations and meshes by mirroring x, flipping v and reversing the triangles.
 */
#pragma once

#include <glm/ext/quaternion_float.hpp>

#include "bake/mesh/mesh.h"

// Between the game's space and glTF's. Each of these is its own inverse.
namespace Tavro::Bake {

inline Vector3 OtherHanded(const Vector3& point) {
    return {-point.x, point.y, point.z};
}

// Mirroring x keeps turns about x and reverses those about y and z: 90 degrees about y becomes
// -90.
inline glm::quat OtherHanded(const glm::quat& rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

inline Mesh OtherHanded(Mesh mesh) {
    for (Vertex& vertex : mesh.vertices) {
        vertex = {OtherHanded(vertex.position),
                  OtherHanded(vertex.normal),
                  {vertex.uv.x, 1 - vertex.uv.y},
                  vertex.color,
                  {vertex.uv2.x, 1 - vertex.uv2.y}};
    }
    // Mirroring turns triangles inside out; swapping two corners makes them face outward again.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    return mesh;
}

}  // namespace Tavro::Bake
