#include "ui/sprites/slice_grid.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace YarroSDK::UI {
namespace {

// The cap points inward whichever way the sprite runs, so that a mirrored one keeps its caps at its ends.
GridLines Slice(float from, float to, Unit slice, int texels) {
    const float cap = slice.type == SUnit::pixel ? slice.value / static_cast<float>(texels) : slice.value;
    return {from, to, from > to ? -cap : cap};
}

// A grid's size is known before its vertices are added, so its lists make room once, where their own growth
// would take a step for each doubling; a list that a slider adds several grids to still grows by doubling.
template <class List>
void MakeRoom(List& list, std::size_t more) {
    const std::size_t needed = list.size() + more;
    if (needed > list.capacity()) {
        list.reserve(std::max(needed, 2 * list.capacity()));
    }
}

std::size_t CellsOf(const GridLines& columns, const GridLines& rows) {
    return static_cast<std::size_t>(columns.count - 1) * static_cast<std::size_t>(rows.count - 1);
}

std::size_t PointsOf(const GridLines& columns, const GridLines& rows) {
    return static_cast<std::size_t>(columns.count) * static_cast<std::size_t>(rows.count);
}

}  // namespace

GridLines SliceColumns(const Engine::Texture* texture, const StyleRect& uv, Unit slice) {
    return Slice(uv.left, uv.right, slice, texture ? texture->width() : 1);
}

GridLines SliceRows(const Engine::Texture* texture, const StyleRect& uv, Unit slice) {
    return Slice(uv.top, uv.bottom, slice, texture ? texture->height() : 1);
}

void AddGridPositions(Engine::MeshData& mesh, const GridLines& columns, const GridLines& rows) {
    // A nine-slice grid draws its centre last, so that where a panel narrower than its two borders makes the
    // parts overlap, the centre lies on top.
    const bool nineSlices = columns.count == 4 && rows.count == 4;
    std::array<std::uint32_t, 6> centre{};
    MakeRoom(mesh.positions, PointsOf(columns, rows));
    MakeRoom(mesh.indices, centre.size() * CellsOf(columns, rows));
    for (int row = 0; row < rows.count; ++row) {
        for (int column = 0; column < columns.count; ++column) {
            const auto here = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.emplace_back(columns.at[column], rows.at[row], 0);
            if (row > 0 && column > 0) {
                const std::uint32_t above = here - columns.count;
                const std::array<std::uint32_t, 6> cell{here - 1, above - 1, above, here - 1, above, here};
                if (nineSlices && row == 2 && column == 2) {
                    centre = cell;
                } else {
                    mesh.indices.insert(mesh.indices.end(), cell.begin(), cell.end());
                }
            }
        }
    }
    if (nineSlices) {
        mesh.indices.insert(mesh.indices.end(), centre.begin(), centre.end());
    }
}

void AddGridUvs(Engine::MeshData& mesh, const GridLines& columns, const GridLines& rows) {
    MakeRoom(mesh.uvs, PointsOf(columns, rows));
    for (int row = 0; row < rows.count; ++row) {
        for (int column = 0; column < columns.count; ++column) {
            mesh.uvs.emplace_back(columns.at[column], rows.at[row]);
        }
    }
}

}  // namespace YarroSDK::UI
