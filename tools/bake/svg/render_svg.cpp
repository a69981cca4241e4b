/*
 * Rasterizes SVG text with librsvg and Cairo and converts the result to the baker's own pixels.
 * The C objects are held through Own so that a throw releases them as well, and the surface must
 * be flushed before its memory is read.
 */
#include "bake/svg/render_svg.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace Tavro::Bake {
namespace {

// A unique_ptr skips the release of a null pointer, so the result of a failed call can be wrapped
// before its error is checked.
template <typename T, typename Release>
auto Own(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

void ThrowIfSet(GError* error) {
    if (error) {
        throw std::runtime_error(Own(error, g_error_free)->message);
    }
}

/// Cairo keeps a pixel as one ARGB word, with the colour multiplied by the alpha.
Pixel FromCairo(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        // Undoes the multiplication, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128
        // = 128. Alpha 0 would divide by zero, so it gives 0.
        return alpha ? ((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha : 0;
    };
    return {channel(16), channel(8), channel(0), alpha};
}

}  // namespace

Image RenderSvg(std::string_view document) {
    GError* error = nullptr;
    const auto svg = Own(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    ThrowIfSet(error);

    RsvgRectangle area{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &area.width, &area.height) || area.width < 1 ||
        area.height < 1) {
        throw std::runtime_error("the <svg> element needs a width and a height in pixels");
    }
    Image image(static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height)));
    const auto surface = Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height()),
                             cairo_surface_destroy);
    rsvg_handle_render_document(svg.get(), Own(cairo_create(surface.get()), cairo_destroy).get(), &area,
                                &error);
    ThrowIfSet(error);
    cairo_surface_flush(surface.get());

    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    // The stride is in bytes and may exceed four times the width, so rows are stepped by it and
    // not by pixels.
    for (int y = 0; y < image.height(); ++y, row += cairo_image_surface_get_stride(surface.get())) {
        for (int x = 0; x < image.width(); ++x) {
            image.At(x, y) = FromCairo(reinterpret_cast<const uint32_t*>(row)[x]);
        }
    }
    return image;
}

}  // namespace Tavro::Bake
