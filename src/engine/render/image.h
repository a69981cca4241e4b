#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/vectors.h"

namespace YarroSDK::Engine {

enum class PixelFormat : std::uint8_t {
    rgba,
    alpha,  ///< One byte to a pixel, which reads as white with that alpha.
};

/// Pixels in memory, eight bits to a channel. Row 0 is the bottom row.
struct Image {
    Image() = default;
    /// All zero.
    Image(int width, int height, PixelFormat format = PixelFormat::rgba);
    Image(int width, int height, Rgba color);

    /// Throws std::runtime_error if the bytes are not a PNG file.
    static Image FromPng(std::string_view file);
    /// `small` searches for the smallest file; `quick` encodes several times faster, into a larger one.
    enum class Packing { small, quick };
    std::string ToPng(Packing packing = Packing::small) const;

    int channels() const { return format == PixelFormat::rgba ? 4 : 1; }
    /// Both throw std::out_of_range outside the image.
    Rgba Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba color);

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::rgba;
    std::vector<std::uint8_t> bytes;
};

}  // namespace YarroSDK::Engine
