#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Tavro::Bake {

/// A character's shape as straight edges, in pixels from the pen on the baseline, y down.
struct Outline {
    struct Edge {
        glm::vec2 from;
        glm::vec2 to;
    };

    char32_t code = 0;
    float advance = 0;
    glm::ivec2 corner{};  ///< The top left of the whole pixels that the shape touches.
    glm::ivec2 size{};
    std::vector<Edge> edges;
};

/// A TrueType or OpenType file at one size. For one thread at a time.
class Face {
public:
    /// Throws if the bytes are not a font.
    Face(std::string bytes, int pixelsPerEm);

    bool Has(char32_t code) const;
    Outline OutlineOf(char32_t code);

private:
    std::string bytes_;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    FT_FaceRec_* face_ = nullptr;  // Freed with the library.
};

}  // namespace Tavro::Bake
