#pragma once

#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace Tavro {

/// A rectangle of a picture, in pixels from its top left corner.
struct PictureRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PictureRegion&) const = default;
};

/// How a picture differs from its reference, as a person would see it.
///
/// A pixel differs when no pixel at its place or next to it in the other picture comes within
/// `kColorTolerance` of it in every channel, both ways round. So the rasteriser's rounding, a blend that
/// lands one step apart, and an edge that a sub-pixel offset moves by one pixel all pass, while an edge moved
/// by two pixels or more, a sprite gone or added, and a colour that a player would call another do not. A
/// cell of `kCell` pixels square changes when more than `kCellPixels` of its pixels differ; scattered specks
/// stay below that.
struct PictureDifference {
    static constexpr int kColorTolerance = 32;
    static constexpr int kCell = 16;
    static constexpr int kCellPixels = 8;

    int pixels = 0;
    int changedCells = 0;
    /// The bounds of the largest group of changed cells that touch, at their edges or corners.
    PictureRegion largest;
    /// The new picture dimmed to grey, with its differing pixels in magenta and the largest region framed in
    /// yellow; empty when nothing differs visibly.
    YarroSDK::Engine::Image image;

    bool Visible() const { return changedCells > 0; }
};

/// Both pictures are RGBA. Throws std::invalid_argument if their sizes differ.
PictureDifference ComparePictures(const YarroSDK::Engine::Image& reference,
                                  const YarroSDK::Engine::Image& shown);

/// tests/journeys/reference/, in the sources, where each guarded picture keeps the one that a person accepted
/// as <Suite>/<step>.png.
std::string ReferenceFolder();

/// Compares a picture that a journey saved as build/screens/<suite>/<step>.png with its reference, if it has
/// one, and fails the test when a person would see them differ. Then the difference is written beside the
/// picture as <step>.diff.png; when they agree, an older difference is removed.
void CheckAgainstReference(const YarroSDK::Engine::Image& shown, std::string_view suite,
                           std::string_view step, const std::string& folder = ReferenceFolder());

}  // namespace Tavro
