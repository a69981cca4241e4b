/*
 * Compares a new picture with an accepted one and fails the running test when they differ visibly.
 * CheckAgainstReference reads the reference and sorts out the cases that cannot be compared;
 * ComparePictures marks the differing pixels, counts them by cell and joins touching changed cells
 * into groups. The largest group gives the region that the failure names and the frame drawn in
 * the difference image. Coordinates run from the top row throughout, and OffsetOf alone turns them
 * into places in the bottom-up bytes.
 */
#include "tests/journeys/support/reference_pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/files.h"
#include "tests/engine/support/pictures.h"

namespace Tavro {
namespace {

using YarroSDK::Engine::Image;

constexpr std::uint8_t kMarked[4] = {255, 0, 255, 255};
constexpr std::uint8_t kFrame[4] = {255, 230, 0, 255};

/// The pixels are counted here from the top row, as a person reads the picture; the image keeps its bottom
/// row first.
std::size_t OffsetOf(const Image& image, int x, int y) {
    // Four bytes a pixel: in a picture 4 wide and 3 high, (1, 0) is in the last stored row, at (2
    // * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
}

bool Near(const std::uint8_t* one, const std::uint8_t* other) {
    for (int channel = 0; channel < 4; ++channel) {
        // The tolerance is inclusive: channels 32 apart are still near, 33 are not. Alpha counts
        // like the colours.
        if (std::abs(one[channel] - other[channel]) > PictureDifference::kColorTolerance) {
            return false;
        }
    }
    return true;
}

/// Whether the pixel of `from` at (x, y) comes near a pixel of `in` at its place or next to it.
bool HasNear(const Image& from, const Image& in, int x, int y) {
    const std::uint8_t* pixel = &from.bytes[OffsetOf(from, x, y)];
    // Most pixels of two like pictures match in place, so this spares them the search around.
    if (Near(pixel, &in.bytes[OffsetOf(in, x, y)])) {
        return true;
    }
    // The neighbourhood is cut at the picture's edges, so a corner pixel looks at four places
    // instead of nine.
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, in.height - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, in.width - 1); ++nx) {
            if (Near(pixel, &in.bytes[OffsetOf(in, nx, ny)])) {
                return true;
            }
        }
    }
    return false;
}

// The picture's grid of cells, row by row, with the number of differing pixels in each.
struct Cells {
    int columns = 0;
    int rows = 0;
    std::vector<int> counts;

    // Places outside the grid count as unchanged, which lets GroupOf ask about the neighbours of
    // an edge cell. The bounds are tested before counts is read.
    bool Changed(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns && row < rows &&
               counts[row * columns + column] > PictureDifference::kCellPixels;
    }
};

/// The changed cells that touch the first, at their edges or corners, and it.
std::vector<int> GroupOf(const Cells& cells, int first, std::vector<bool>& seen) {
    std::vector<int> group{first};
    seen[first] = true;
    // The group is also the queue: cells found here are appended and visited in their turn. It
    // goes by index because push_back may move the vector's storage.
    for (std::size_t next = 0; next < group.size(); ++next) {
        const int column = group[next] % cells.columns;
        const int row = group[next] / cells.columns;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // This number means nothing until Changed has agreed to the column and row. With
                // 10 columns, the right neighbour of column 9 in row 0 would come out as 10, the
                // first cell of row 1.
                const int cell = (row + dy) * cells.columns + column + dx;
                if (cells.Changed(column + dx, row + dy) && !seen[cell]) {
                    seen[cell] = true;
                    group.push_back(cell);
                }
            }
        }
    }
    return group;
}

/// The bounds of the differing pixels in those cells.
PictureRegion BoundsOf(const std::vector<int>& group, const Cells& cells, const std::vector<bool>& differs,
                       int width, int height) {
    // The bounds start inside out, so the first differing pixel sets all four.
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    constexpr int kCell = PictureDifference::kCell;
    for (const int cell : group) {
        const int x0 = cell % cells.columns * kCell;
        const int y0 = cell / cells.columns * kCell;
        // The last column and row of cells may reach past the picture, so both loops stop at its
        // edge.
        for (int y = y0; y < std::min(y0 + kCell, height); ++y) {
            for (int x = x0; x < std::min(x0 + kCell, width); ++x) {
                if (differs[static_cast<std::size_t>(y) * width + x]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
    }
    // right and bottom are the last differing pixels themselves, hence the + 1: from 5 to 7 is 3
    // wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

Image DifferenceImage(const Image& shown, const std::vector<bool>& differs, const PictureRegion& frame) {
    Image image(shown.width, shown.height);
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const std::size_t at = OffsetOf(shown, x, y);
            std::uint8_t* pixel = &image.bytes[at];
            // The frame runs one pixel outside the region, so it covers none of the region's own
            // marks. A side that falls beyond the picture is simply not drawn.
            const bool onFrame = frame.width > 0 && x >= frame.x - 1 && x <= frame.x + frame.width &&
                                 y >= frame.y - 1 && y <= frame.y + frame.height &&
                                 (x == frame.x - 1 || x == frame.x + frame.width || y == frame.y - 1 ||
                                  y == frame.y + frame.height);
            if (onFrame) {
                std::copy_n(kFrame, 4, pixel);
            } else if (differs[static_cast<std::size_t>(y) * shown.width + x]) {
                std::copy_n(kMarked, 4, pixel);
            } else {
                // A third of the grey, so that the marks stand out from any picture beneath them.
                const int grey = (shown.bytes[at] * 3 + shown.bytes[at + 1] * 6 + shown.bytes[at + 2]) / 30;
                // The weights add up to 10, so dividing by 30 turns white into 2550 / 30 = 85.
                std::fill_n(pixel, 3, static_cast<std::uint8_t>(grey));
                pixel[3] = 255;
            }
        }
    }
    return image;
}

}  // namespace

PictureDifference ComparePictures(const Image& reference, const Image& shown) {
    // The loops below use one width and height for both pictures and step four bytes a pixel, so
    // sizes and formats must agree first.
    if (reference.width != shown.width || reference.height != shown.height ||
        reference.format != YarroSDK::Engine::PixelFormat::rgba ||
        shown.format != YarroSDK::Engine::PixelFormat::rgba) {
        throw std::invalid_argument(fmt::format("a picture of {}x{} against one of {}x{}", shown.width,
                                                shown.height, reference.width, reference.height));
    }
    const int width = shown.width;
    const int height = shown.height;
    constexpr int kCell = PictureDifference::kCell;
    // Rounded up, so that a remainder gets a cell of its own: 100 pixels make 7 columns, the last
    // 4 pixels wide.
    Cells cells{(width + kCell - 1) / kCell, (height + kCell - 1) / kCell, {}};
    cells.counts.assign(static_cast<std::size_t>(cells.columns) * cells.rows, 0);

    PictureDifference difference;
    std::vector<bool> differs(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Both ways round: a thin line that has gone finds the ground beside it in the new picture, but
            // the line in the reference finds nothing like it there.
            if (!HasNear(shown, reference, x, y) || !HasNear(reference, shown, x, y)) {
                differs[static_cast<std::size_t>(y) * width + x] = true;
                ++difference.pixels;
                ++cells.counts[y / kCell * cells.columns + x / kCell];
            }
        }
    }

    // Shared by all the searches, so a changed cell belongs to one group and starts no second
    // search.
    std::vector<bool> seen(cells.counts.size());
    std::vector<int> largest;
    for (int cell = 0; cell < static_cast<int>(cells.counts.size()); ++cell) {
        if (!cells.Changed(cell % cells.columns, cell / cells.columns)) {
            continue;
        }
        ++difference.changedCells;
        if (!seen[cell]) {
            std::vector<int> group = GroupOf(cells, cell, seen);
            // Of groups equal in size, the first one met from the top left stays.
            if (group.size() > largest.size()) {
                largest = std::move(group);
            }
        }
    }
    // Scattered pixels may have been counted without any cell changing; then the region and the
    // image stay empty.
    if (!largest.empty()) {
        difference.largest = BoundsOf(largest, cells, differs, width, height);
        difference.image = DifferenceImage(shown, differs, difference.largest);
    }
    return difference;
}

std::string ReferenceFolder() {
    return TAVRO_REFERENCE_PICTURES;
}

void CheckAgainstReference(const Image& shown, std::string_view suite, std::string_view step,
                           const std::string& folder) {
    const std::string name = fmt::format("{}/{}", suite, step);
    const std::optional<std::string> file = ReadFile(fmt::format("{}/{}.png", folder, name));
    // A picture without a reference is not guarded, and passes.
    if (!file) {
        return;
    }
    const std::string differenceStep = fmt::format("{}.diff", step);
    Image reference;
    // A file that does not decode is reported as a failure of this test under the picture's name,
    // instead of an exception leaving the check.
    try {
        reference = Image::FromPng(*file);
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << fmt::format("The reference picture of {} is {}", name, error.what());
        return;
    }
    // Tested here because ComparePictures would throw; this way the test fails with both sizes and
    // goes on.
    if (reference.width != shown.width || reference.height != shown.height) {
        ADD_FAILURE() << fmt::format("{} is {}x{}, and its reference picture {}x{}", name, shown.width,
                                     shown.height, reference.width, reference.height);
        return;
    }
    const PictureDifference difference = ComparePictures(reference, shown);
    if (!difference.Visible()) {
        // Removing a file that does not exist is no error, so this holds for a first run too.
        std::filesystem::remove(YarroSDK::Engine::PicturePath(differenceStep, suite));
        return;
    }
    YarroSDK::Engine::SavePicture(difference.image, differenceStep, suite);
    const PictureRegion& region = difference.largest;
    ADD_FAILURE() << fmt::format(
        "{} differs from its reference picture in {} pixels, most of all in {}x{} pixels at ({}, {}) from "
        "the top left, marked in {}. If the change is meant, look at the new picture and take it: "
        "scripts/accept-picture {}",
        name, difference.pixels, region.width, region.height, region.x, region.y,
        YarroSDK::Engine::PicturePath(differenceStep, suite), name);
}

}  // namespace Tavro
