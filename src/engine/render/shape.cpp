/*
 * Gives flat shapes, a quad or a grid of 2 or 4 lines each way, their triangles and bounds, and
 * writes them into a mesh. The index lists are constants, those of the grids worked out at compile
 * time, and `indices` returns views of them without allocating. Positions and uvs come from the
 * shape itself, vertex by vertex, in the order that the index lists assume.
 */
#include "engine/render/shape.h"

#include <stdexcept>
#include <string>

#include <glm/common.hpp>

#include "engine/render/mesh.h"

namespace YarroSDK::Engine {
namespace {

// Six indices for each cell of the largest grid, three cells by three: 54.
constexpr std::size_t kMostIndices = 6 * 3 * 3;

struct Triangles {
    std::array<std::uint32_t, kMostIndices> indices{};
    std::size_t count = 0;

    // The view points into this object, so it must not outlive it; the tables below last for the
    // whole program.
    std::span<const std::uint32_t> span() const { return std::span(indices).first(count); }
};

// Row by row, the cell's triangles from the vertex below left of it; of a nine-cell grid the centre last.
constexpr Triangles GridTriangles(std::uint32_t columns, std::uint32_t rows) {
    const bool nineCells = columns == 4 && rows == 4;
    Triangles triangles;
    std::array<std::uint32_t, 6> centre{};
    for (std::uint32_t row = 1; row < rows; ++row) {
        for (std::uint32_t column = 1; column < columns; ++column) {
            // Vertices are numbered along each row. In a grid of 2 by 2, the one cell has `here` =
            // 1 * 2 + 1 = 3 and `above` = 1, which gives the triangles 2, 0, 1 and 2, 1, 3.
            const std::uint32_t here = row * columns + column;
            const std::uint32_t above = here - columns;
            const std::array<std::uint32_t, 6> cell{here - 1, above - 1, above, here - 1, above, here};
            if (nineCells && row == 2 && column == 2) {
                centre = cell;
                continue;
            }
            for (const std::uint32_t index : cell) {
                triangles.indices[triangles.count++] = index;
            }
        }
    }
    // The centre's six indices, 9, 5, 6, 9, 6, 10, thus take places 48 to 53, and the first 48
    // draw the frame alone.
    if (nineCells) {
        for (const std::uint32_t index : centre) {
            triangles.indices[triangles.count++] = index;
        }
    }
    return triangles;
}

// A quad's corners are numbered around its edge and not row by row, so it cannot share the list of
// the 2 by 2 grid.
constexpr std::array<std::uint32_t, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};
/// By columns and rows, 2 or 4 each.
constexpr std::array<Triangles, 4> kGridTriangles{GridTriangles(2, 2), GridTriangles(4, 2),
                                                  GridTriangles(2, 4), GridTriangles(4, 4)};

}  // namespace

Shape Shape::Grid(int columns, int rows) {
    // The check comes before the cast, so no count is cut short, and it keeps the table index in
    // `indices` within 0 to 3.
    const auto lines = [](int count) {
        if (count != 2 && count != 4) {
            throw std::invalid_argument("A grid has 2 or 4 lines each way, not " + std::to_string(count));
        }
        return static_cast<std::uint8_t>(count);
    };
    Shape grid;
    grid.kind = Kind::grid;
    grid.columns = lines(columns);
    grid.rows = lines(rows);
    return grid;
}

std::span<const std::uint32_t> Shape::indices() const {
    if (!placed) {
        return {};
    }
    if (kind == Kind::quad) {
        return kQuadTriangles;
    }
    // Dividing by 4 turns 2 into 0 and 4 into 1, so 4 columns and 2 rows give 1, and 2 columns and
    // 4 rows give 2, matching the table's order.
    return kGridTriangles[(columns / 4) + (rows / 4) * 2].span();
}

Bounds Shape::bounds() const {
    // Starting from the first vertex and not from the origin keeps the box from stretching to a
    // point that the shape does not touch.
    Vector2 min = vertexCount() > 0 ? Position(0) : Vector2();
    Vector2 max = min;
    for (std::size_t vertex = 0; vertex < vertexCount(); ++vertex) {
        min = glm::min(min, Position(vertex));
        max = glm::max(max, Position(vertex));
    }
    // The centre and half the size: x from 2 to 6 gives 4 and 2. The depth is zero.
    return {Vector3((min + max) * 0.5f, 0), Vector3((max - min) * 0.5f, 0)};
}

void Shape::WriteTo(MeshData& mesh) const {
    mesh.Clear();
    const std::size_t points = std::size_t{columns} * rows;
    if (placed) {
        mesh.positions.reserve(points);
        for (std::size_t vertex = 0; vertex < points; ++vertex) {
            mesh.positions.emplace_back(Position(vertex), 0);
        }
        const std::span<const std::uint32_t> triangles = indices();
        mesh.indices.assign(triangles.begin(), triangles.end());
    }
    // Positions and uvs are written independently, but by the same vertex numbers, so equal places
    // in the two lists belong together.
    if (mapped) {
        mesh.uvs.reserve(points);
        for (std::size_t vertex = 0; vertex < points; ++vertex) {
            mesh.uvs.push_back(Uv(vertex));
        }
    }
}

}  // namespace YarroSDK::Engine
