#pragma once

#include <map>

#include "bake/mesh/mesh.h"
#include "core/enum_names.h"
#include "core/json.h"

namespace Tavro::Bake {

/// The layer on which the game's cameras look for cars.
constexpr int kCarModelLayer = 10;

/// What a piece of a car is made of. `gloss` is black glass, `cloth` is lit without shine, `lamp` gives
/// light.
NAMED_ENUM(Stuff, int, paint, glass, gloss, plastic, black, chrome, cloth, lamp);

struct Finish {
    Stuff stuff = Stuff::paint;
    Rgba tint = kWhite;

    /// "chrome", or with a tint, "lamp #ff2010". Throws on any other text.
    static Finish Parse(std::string_view text);

    Finish Darker(float brightness) const { return {stuff, Rgba(Vector3(tint) * brightness, tint.a)}; }
    bool operator==(const Finish&) const = default;
};

/// Meshes gathered by what they are made of, so that a car takes one draw call for each stuff.
struct Parts {
    void Add(Finish finish, Mesh mesh, const glm::mat4& transform = glm::mat4(1));

    std::map<Stuff, Mesh> meshes;
};

}  // namespace Tavro::Bake
