#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/scene/space.h"

namespace YarroSDK::Engine {

struct MeshData;

/// A flat quad, or a grid of quads, kept as the few numbers that place it: what nearly every sprite and panel
/// of the interface is drawn as, in place of a mesh of its own. It gives the vertices and triangles that a
/// mesh made of it holds, in the same order, so a frame is the same whichever of the two draws it.
///
/// A quad's vertices go top left, top right, bottom right, bottom left, with the triangles 0 1 2 and 0 2 3. A
/// grid's go row by row, two triangles a cell; of a grid of four lines each way the centre cell comes last,
/// so that where the parts overlap it lies on top.
struct Shape {
    /// `none` is no shape at all: a renderer that holds none draws its mesh.
    enum class Kind : std::uint8_t { none, quad, grid };

    /// A grid of lines across x and y: 2 or 4 of each. Throws `std::invalid_argument` for any other count.
    static Shape Grid(int columns, int rows);
    static Shape Quad() { return Grid(2, 2).AsQuad(); }

    std::size_t vertexCount() const { return placed ? std::size_t{columns} * rows : 0; }
    /// None until it is placed.
    std::span<const std::uint32_t> indices() const;
    /// Where the vertex lies, and its uv, which are zero until it is mapped.
    Vector2 Position(std::size_t vertex) const { return {x[Column(vertex)], y[Row(vertex)]}; }
    Vector2 Uv(std::size_t vertex) const { return {u[Column(vertex)], v[Row(vertex)]}; }
    /// As a mesh of it measures them.
    Bounds bounds() const;
    bool drawable() const { return placed; }

    /// Replaces the mesh's lists with the shape's.
    void WriteTo(MeshData& mesh) const;

    Kind kind = Kind::none;
    std::uint8_t columns = 0;
    std::uint8_t rows = 0;
    /// Whether its positions, and its uv, are set. A mesh of a shape that is not has no such list.
    bool placed = false;
    bool mapped = false;
    /// The lines, of which the first `columns` or `rows` count: x and u across, y and v down.
    std::array<float, 4> x{};
    std::array<float, 4> y{};
    std::array<float, 4> u{};
    std::array<float, 4> v{};

private:
    Shape AsQuad() const {
        Shape quad = *this;
        quad.kind = Kind::quad;
        return quad;
    }
    // A quad's third and fourth vertices run right to left.
    std::size_t Column(std::size_t vertex) const {
        return kind == Kind::quad ? (vertex + 1) / 2 % 2 : vertex % columns;
    }
    std::size_t Row(std::size_t vertex) const { return kind == Kind::quad ? vertex / 2 : vertex / columns; }
};

}  // namespace YarroSDK::Engine
