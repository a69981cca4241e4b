/*
 * Finds a place for each picture with stb's rectangle packer, working in cells of a few pixels
 * rather than in pixels. It tries ever larger squares until all pictures fit, then cuts off the
 * unused rows at the bottom and pastes the pictures in.
 */
#include "bake/image/packing.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_rect_pack.h>

namespace Tavro::Bake {
namespace {

constexpr int kMaxSide = 4096;
constexpr int kSideStep = 128;
// Pictures start on multiples of this, so that the first mip levels do not mix neighbours.
constexpr int kCell = 4;

// Leaves the positions in `cells`, whose order does not change; a failed try is simply overwritten
// by the next. One node per column lets the packer use the full width.
bool Fit(std::vector<stbrp_rect>& cells, int side) {
    std::vector<stbrp_node> nodes(side);
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) != 0;
}

}  // namespace

PackedImages PackImages(std::span<const Image> images, int gutter) {
    // Rounds up: 30 pixels with a gutter of 1 need 32, which is 8 cells.
    const auto toCells = [&](int pixels) { return (pixels + 2 * gutter + kCell - 1) / kCell; };
    std::vector<stbrp_rect> cells;
    for (const Image& image : images) {
        cells.push_back({.w = toCells(image.width()), .h = toCells(image.height())});
    }

    int side = kSideStep;
    while (!Fit(cells, side / kCell)) {
        side += kSideStep;
        if (side > kMaxSide) {
            throw std::runtime_error(fmt::format("the pictures do not fit in {0} x {0} pixels", kMaxSide));
        }
    }

    // Starts at 1 so that a sheet without pictures still has some height.
    int rows = 1;
    for (const stbrp_rect& cell : cells) {
        rows = std::max(rows, cell.y + cell.h);
    }
    PackedImages packed{.sheet = Image(side, rows * kCell)};
    for (size_t i = 0; i < images.size(); ++i) {
        // The corner of the picture itself, inside its gutter.
        const glm::ivec2 corner = glm::ivec2(cells[i].x, cells[i].y) * kCell + gutter;
        packed.sheet.Paste(images[i], corner.x, corner.y, gutter);
        packed.corners.push_back(corner);
    }
    return packed;
}

}  // namespace Tavro::Bake
