/*
 * Builds polygons and grids as small meshes of their own, computes their normals there and appends
 * them. New parts therefore share no vertices with what is already in the mesh, and the edges
 * between parts stay sharp.
 */
#include "bake/mesh/mesh.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Tavro::Bake {
namespace {

// Normalizing a zero vector would give NaN, which a degenerate triangle could cause.
Vector3 UnitOrUp(const Vector3& vector) {
    return dot(vector, vector) > 0 ? normalize(vector) : Vector3(0, 1, 0);
}

}  // namespace

void Mesh::AddPolygon(std::span<const Vertex> corners) {
    Mesh polygon{.vertices = {corners.begin(), corners.end()}};
    // A fan around the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (uint32_t i = 2; i < corners.size(); ++i) {
        polygon.indices.insert(polygon.indices.end(), {0, i - 1, i});
    }
    polygon.ComputeNormals();
    Append(polygon);
}

void Mesh::AddGrid(std::span<const Vertex> grid, size_t columns) {
    Mesh sheet{.vertices = {grid.begin(), grid.end()}};
    for (uint32_t below = 0, above = columns; above < grid.size(); ++below, ++above) {
        // The last vertex of a row has no neighbour to its right. With 3 columns, vertex 0 makes
        // (0, 3, 4) and (0, 4, 1), and vertex 2 is skipped.
        if ((below + 1) % columns != 0) {
            sheet.indices.insert(sheet.indices.end(), {below, above, above + 1, below, above + 1, below + 1});
        }
    }
    sheet.ComputeNormals();
    Append(sheet);
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals upright on their surface under uneven scaling. The
    // transform must be invertible.
    const glm::mat3 turn = transpose(inverse(glm::mat3(transform)));
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * Vector4(vertex.position, 1);
        vertex.normal = UnitOrUp(turn * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirroring transform reverses the winding, so two corners of each triangle trade places.
    const bool mirrored = determinant(turn) < 0;
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        indices.insert(indices.end(),
                       {first + other.indices[i], first + other.indices[i + (mirrored ? 2 : 1)],
                        first + other.indices[i + (mirrored ? 1 : 2)]});
    }
}

void Mesh::ComputeNormals() {
    for (Vertex& vertex : vertices) {
        vertex.normal = {};
    }
    for (size_t i = 0; i < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Its length is twice the triangle's area, so large triangles weigh more in the mean.
        const Vector3 weighted = cross(b.position - a.position, c.position - a.position);
        a.normal += weighted;
        b.normal += weighted;
        c.normal += weighted;
    }
    for (Vertex& vertex : vertices) {
        vertex.normal = UnitOrUp(vertex.normal);
    }
}

}  // namespace Tavro::Bake
