#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "core/vectors.h"

namespace Tavro::Bake {

/// In the game's own space: left-handed, y up, metres, and v = 0 at a texture's bottom row.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Rgba color = kWhite;
    /// A second picture's place, where a shader reads one; a mesh where every vertex leaves it at zero has
    /// none.
    Vector2 uv2{0};
};

/// Triangles that run clockwise when seen from the front.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// A flat convex polygon, its corners clockwise. Sets their normals.
    void AddPolygon(std::span<const Vertex> corners);

    /// A smooth sheet through rows of `columns` vertices. Seen from its front, each row runs to the right and
    /// the rows go upward. Sets their normals.
    void AddGrid(std::span<const Vertex> grid, size_t columns);

    /// A copy of another mesh. A mirrored copy still faces outward.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1));

    /// Gives each vertex the mean normal of the triangles that share it.
    void ComputeNormals();
};

}  // namespace Tavro::Bake
