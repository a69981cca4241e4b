/*
 * Keeps pixels row by row in one vector and converts them from and to PNG with stb. The other
 * methods copy parts between pictures or spread colour within one, and reach pixels through At,
 * which does not check its bounds.
 */
#include "bake/image/image.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <stb_image.h>
#include <stb_image_write.h>

namespace Tavro::Bake {
namespace {

constexpr int kChannels = 4;
constexpr int kBleedDistance = 8;

}  // namespace

// Widened before multiplying, so that the product is not computed as an int.
Image::Image(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Image Image::FromPng(std::string_view bytes) {
    Image image;
    // stb writes the size straight into the new image and converts to four channels whatever the
    // file has. The pointer frees its buffer even if the copy below throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &image.width_, &image.height_, nullptr, kChannels),
        stbi_image_free);
    if (!data) {
        throw std::runtime_error("not a PNG picture");
    }
    const auto* pixels = reinterpret_cast<const Pixel*>(data.get());
    image.pixels_.assign(pixels, pixels + static_cast<size_t>(image.width_) * image.height_);
    return image;
}

std::string Image::ToPng() const {
    std::string bytes;
    // stb takes a plain function, so the lambda captures nothing and gets the string through
    // `target`. It appends, as the data may come in several pieces.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &bytes, width_, height_, kChannels, pixels_.data(), 0)) {
        throw std::runtime_error("cannot encode the picture");
    }
    return bytes;
}

Image Image::Cut(int left, int top, int width, int height) const {
    Image part(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Cut(-1, 0, 2, 1) gives one transparent pixel and then the pixel at (0, 0).
            part.At(x, y) = Contains(left + x, top + y) ? At(left + x, top + y) : Pixel(0);
        }
    }
    return part;
}

// Replaces what was there, alpha included, without blending. The caller must leave room for the
// picture and its gutter on all sides.
void Image::Paste(const Image& image, int left, int top, int gutter) {
    for (int y = -gutter; y < image.height_ + gutter; ++y) {
        for (int x = -gutter; x < image.width_ + gutter; ++x) {
            // Clamping repeats the border: x = -1 reads column 0, and the corners of the gutter
            // repeat the corner pixels.
            At(left + x, top + y) =
                image.At(std::clamp(x, 0, image.width_ - 1), std::clamp(y, 0, image.height_ - 1));
        }
    }
}

// Works outward in rings from the visible pixels, one step to the side, up or down per round. Only
// colour changes; the alpha stays 0.
void Image::BleedColor() {
    std::vector<bool> colored(pixels_.size());
    std::vector<glm::ivec2> front;
    for (int i = 0; i < std::ssize(pixels_); ++i) {
        if (pixels_[i].a > 0) {
            colored[i] = true;
            front.emplace_back(i % width_, i / width_);
        }
    }
    for (int distance = 0; distance < kBleedDistance; ++distance) {
        std::vector<glm::ivec2> next;
        for (const glm::ivec2& from : front) {
            for (const glm::ivec2& step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
                const glm::ivec2 to = from + step;
                if (Contains(to.x, to.y) && !colored[to.y * width_ + to.x]) {
                    // Marked as soon as it is reached, so that a pixel enters the next ring once
                    // and keeps its first colour.
                    colored[to.y * width_ + to.x] = true;
                    At(to.x, to.y) = Pixel(glm::u8vec3(At(from.x, from.y)), 0);
                    next.push_back(to);
                }
            }
        }
        front = std::move(next);
    }
}

}  // namespace Tavro::Bake
