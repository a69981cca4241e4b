#pragma once

#include <array>

#include "ui/unit.h"

namespace YarroSDK::Engine {
struct MeshData;
class Texture;
}  // namespace YarroSDK::Engine

// The geometry of a stretched sprite, for the sliced images and the slider.
namespace YarroSDK::UI {

/// Where the lines of a grid cross one axis, in pixels or in uv.
struct GridLines {
    /// The two ends only.
    GridLines(float from, float to) : at{from, to}, count(2) {}
    /// The two ends, and a line `cap` inside each.
    GridLines(float from, float to, float cap) : at{from, from + cap, to - cap, to}, count(4) {}

    std::array<float, 4> at;
    int count;
};

/// The lines across a sprite's width and height. A slice in pixels counts texels; any other is in uv.
GridLines SliceColumns(const Engine::Texture* texture, const StyleRect& uv, Unit slice);
GridLines SliceRows(const Engine::Texture* texture, const StyleRect& uv, Unit slice);

/// Adds the vertices row by row, and two triangles for each cell.
void AddGridPositions(Engine::MeshData& mesh, const GridLines& columns, const GridLines& rows);
void AddGridUvs(Engine::MeshData& mesh, const GridLines& columns, const GridLines& rows);

}  // namespace YarroSDK::UI
