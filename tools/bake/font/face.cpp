/*
 * Loads a font held in memory through FreeType and turns a character's curves into short straight
 * edges. FreeType walks the outline and calls the functions of Pen, which remember where the pen
 * stands and collect the edges. FreeType's error codes become exceptions.
 */
#include "bake/font/face.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <glm/common.hpp>

namespace Tavro::Bake {
namespace {

constexpr int kEdgesPerCurve = 8;

void Check(FT_Error error) {
    if (error != 0) {
        throw std::runtime_error(fmt::format("FreeType cannot read the font (error {})", error));
    }
}

// FreeType counts in 64ths of a pixel with y up, hence the division and the flipped sign.
glm::vec2 ToPixels(FT_Vector point) {
    return glm::vec2(point.x, -point.y) / 64.0f;
}

struct Pen {
    glm::vec2 position{};
    std::vector<Outline::Edge> edges;

    static int Move(const FT_Vector* to, void* pen) {
        static_cast<Pen*>(pen)->position = ToPixels(*to);
        return 0;
    }

    /// Follows a Bezier curve of any degree, from the pen through `points`.
    template <typename... Points>
    static int Draw(void* self, Points... points) {
        Pen& pen = *static_cast<Pen*>(self);
        const std::array controls{pen.position, ToPixels(*points)...};
        // A straight line has two controls and needs one edge.
        const int steps = controls.size() == 2 ? 1 : kEdgesPerCurve;
        for (int step = 1; step <= steps; ++step) {
            // De Casteljau's method: mixing neighbours until one point is left. For a conic at
            // step 4 of 8 that point is (start + 2 * control + end) / 4.
            auto blend = controls;
            for (size_t count = blend.size() - 1; count > 0; --count) {
                for (size_t i = 0; i < count; ++i) {
                    blend[i] = glm::mix(blend[i], blend[i + 1], static_cast<float>(step) / steps);
                }
            }
            // Steps that go nowhere are dropped, because the distance field divides by an edge's
            // squared length.
            if (blend[0] != pen.position) {
                pen.edges.push_back({pen.position, blend[0]});
            }
            pen.position = blend[0];
        }
        return 0;
    }
};

using Point = const FT_Vector*;

// The shift and delta left out here are zero, so points arrive in FreeType's own units.
constexpr FT_Outline_Funcs kPenSteps = {
    .move_to = Pen::Move,
    .line_to = [](Point to, void* pen) { return Pen::Draw(pen, to); },
    .conic_to = [](Point a, Point to, void* pen) { return Pen::Draw(pen, a, to); },
    .cubic_to = [](Point a, Point b, Point to, void* pen) { return Pen::Draw(pen, a, b, to); },
};

}  // namespace

// FreeType does not copy the bytes but reads them for as long as the face lives. Members are
// destroyed in reverse order, so `bytes_` must stay declared before `library_`.
Face::Face(std::string bytes, int pixelsPerEm)
    : bytes_(std::move(bytes)), library_(nullptr, FT_Done_FreeType) {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library));
    // Owned before the next call that may throw, so that a bad font still releases the library.
    library_.reset(library);
    Check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()), std::ssize(bytes_), 0,
                             &face_));
    Check(FT_Set_Pixel_Sizes(face_, 0, pixelsPerEm));
}

// Index 0 stands for the missing glyph. Loading an unmapped character would yield that glyph
// rather than an error, so ask here before calling OutlineOf.
bool Face::Has(char32_t code) const {
    return FT_Get_Char_Index(face_, code) != 0;
}

Outline Face::OutlineOf(char32_t code) {
    Check(FT_Load_Char(face_, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
    Pen pen;
    Check(FT_Outline_Decompose(&face_->glyph->outline, &kPenSteps, &pen));

    FT_BBox box;
    FT_Outline_Get_CBox(&face_->glyph->outline, &box);
    // The flip of y makes yMax the top. An xMin of 70 and a yMax of 200 are (1.09, -3.125) in
    // pixels, which gives the corner (1, -4). The box also encloses the curves' control points, so
    // it may be larger than the shape.
    const glm::ivec2 corner = glm::floor(ToPixels({box.xMin, box.yMax}));
    return {.code = code,
            .advance = ToPixels(face_->glyph->advance).x,
            .corner = corner,
            .size = glm::ivec2(glm::ceil(ToPixels({box.xMax, box.yMin}))) - corner,
            .edges = std::move(pen.edges)};
}

}  // namespace Tavro::Bake
