#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

namespace Tavro::Bake {

/// Red, green, blue and an alpha that the colour is not multiplied by.
using Pixel = glm::u8vec4;

/// A picture whose row 0 is its top row, as in a PNG file.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {0, 0, 0, 0});

    /// Throws if the bytes are not a picture.
    static Image FromPng(std::string_view bytes);
    std::string ToPng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
    Pixel At(int x, int y) const { return pixels_[y * width_ + x]; }

    /// A part of the picture. What lies outside it comes out transparent.
    Image Cut(int left, int top, int width, int height) const;

    /// Copies `image` in with its top left corner at (left, top), and repeats its edges `gutter` pixels
    /// outward.
    void Paste(const Image& image, int left, int top, int gutter = 0);

    /// Gives the transparent pixels near visible ones their colour, so that filtering draws no dark fringe.
    void BleedColor();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace Tavro::Bake
