#include "engine/render/image.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "core/numbers.h"

namespace YarroSDK::Engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::size_t OffsetOf(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        throw std::out_of_range(
            fmt::format("Pixel ({}, {}) is outside an image of {}x{}", x, y, image.width, image.height));
    }
    return (static_cast<std::size_t>(y) * image.width + x) * image.channels();
}

// Whether each chunk of a PNG file, up to its end chunk, lies within the file. stb makes room for a chunk's
// data by the length that its head claims before it reads any, so a few bytes that claim a gigabyte would
// cost one.
bool ChunksLieWithin(std::string_view file) {
    constexpr std::size_t kFrame = 12;  // a chunk's length, type and check
    for (std::size_t at = kPngSignature.size(); file.size() - at >= kFrame;) {
        std::uint32_t length = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            length = length << 8 | static_cast<unsigned char>(file[at + i]);
        }
        if (length > file.size() - at - kFrame) {
            return false;
        }
        if (file.substr(at + 4, 4) == "IEND") {
            return true;
        }
        at += kFrame + length;
    }
    return false;
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(AddHalfAndTruncate(Clamp01(channel) * 255));
}

}  // namespace

Image::Image(int width, int height, PixelFormat format)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      format(format),
      bytes(static_cast<std::size_t>(this->width) * this->height * channels()) {}

Image::Image(int width, int height, Rgba color) : Image(width, height) {
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        bytes[at] = ToByte(color[static_cast<int>(at % 4)]);
    }
}

Image Image::FromPng(std::string_view file) {
    if (!file.starts_with(kPngSignature)) {
        throw std::runtime_error("not a PNG file");
    }
    if (!ChunksLieWithin(file)) {
        throw std::runtime_error("a PNG file whose chunks run past its end");
    }
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                              &width, &height, nullptr, 4),
        stbi_image_free);
    if (!pixels) {
        throw std::runtime_error("a damaged PNG file");
    }

    Image image(width, height);
    const std::size_t rowSize = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::copy_n(pixels.get() + (height - 1 - y) * rowSize, rowSize, &image.bytes[y * rowSize]);
    }
    return image;
}

std::string Image::ToPng(Packing packing) const {
    // stb's defaults: it tries every filter on each row, and searches its matches long. Paeth alone, with
    // stb's shortest search, does well on rendered pictures. The settings are stb's globals, so each call
    // sets them.
    constexpr int kQuickFilter = 4;
    constexpr int kQuickLevel = 1;
    constexpr int kSmallLevel = 8;
    stbi_write_force_png_filter = packing == Packing::quick ? kQuickFilter : -1;
    stbi_write_png_compression_level = packing == Packing::quick ? kQuickLevel : kSmallLevel;
    std::string file;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    // A file's first row is its top row, so the rows are walked backward.
    const std::uint8_t* topRow = &bytes[OffsetOf(*this, 0, height - 1)];
    if (!stbi_write_png_to_func(append, &file, width, height, channels(), topRow, -width * channels())) {
        throw std::runtime_error(fmt::format("An image of {}x{} cannot be encoded", width, height));
    }
    return file;
}

Rgba Image::Pixel(int x, int y) const {
    const std::uint8_t* pixel = &bytes[OffsetOf(*this, x, y)];
    return format == PixelFormat::alpha ? RgbaFromBytes(255, 255, 255, pixel[0])
                                        : RgbaFromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Image::SetPixel(int x, int y, Rgba color) {
    std::uint8_t* pixel = &bytes[OffsetOf(*this, x, y)];
    for (int channel = 4 - channels(); channel < 4; ++channel) {
        *pixel++ = ToByte(color[channel]);
    }
}

}  // namespace YarroSDK::Engine
