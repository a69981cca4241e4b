#pragma once

#include <array>
#include <functional>
#include <map>

#include "bake/mesh/model.h"
#include "core/random.h"

namespace Tavro::Bake {

/// What a place's surfaces are drawn with. Each is one draw call for each stretch of the place.
enum class Coat {
    lit,   ///< Baked light in the vertex colours, through the fog.
    glow,  ///< Added light: halos, neon, reflections on a wet road. Soft-edged by its texture.
    sky,   ///< Far away and unfogged.
    lamp,  ///< Drawn with `lit`, but gives its own light: lamps, lit windows, neon tubes.
};

/// The light that falls on a point of a surface that faces along a normal: its colour is multiplied by it.
using Lighting = std::function<Vector3(const Vector3& position, const Vector3& normal)>;

/// Gathers a place's surfaces, lights them once, and cuts them into stretches along the track so that the
/// renderer can leave out those out of view. Deterministic: it draws its chance from its own seed.
class PlaceBuilder {
public:
    PlaceBuilder(Lighting lighting, std::uint64_t seed, float stretch = 160);

    /// A flat four-sided piece. The corners go round its face in either order; `normal` says where it faces.
    void Quad(Coat coat, const std::array<Vector3, 4>& corners, const Vector3& normal, Rgba color);
    /// The same with a colour for each corner, lit.
    void Shaded(Coat coat, const std::array<Vector3, 4>& corners, const Vector3& normal,
                const std::array<Rgba, 4>& colors);
    /// A box along the axes, without its underside. Faces that point down the track are kept too.
    void Box(const Vector3& low, const Vector3& high, Rgba color);
    /// A box turned by `yaw` degrees about its foot's centre.
    void TurnedBox(const Vector3& foot, const Vector3& size, float yaw, Rgba color);
    /// A soft spot of added light, facing along `normal`, `size` wide and high.
    void Glow(const Vector3& center, const Vector3& normal, Vector2 size, Rgba color);
    /// An upright cylinder of `sides` faces.
    void Pole(const Vector3& foot, float radius, float height, Rgba color, int sides = 6);
    /// A box of `lamp` faces.
    void LampBox(const Vector3& low, const Vector3& high, Rgba color);

    Random& random() { return random_; }
    Vector3 LightAt(const Vector3& position, const Vector3& normal) const {
        return lighting_(position, normal);
    }

    /// The whole place under one root node, which takes `extras`.
    Model Finish(std::string name, Extras extras, std::vector<Node> children = {});

private:
    Mesh& Into(Coat coat, float z);

    Lighting lighting_;
    Random random_;
    float stretch_;
    std::map<int, std::map<Coat, Mesh>> stretches_;
};

/// A colour from "#rrggbb".
Rgba Color(std::string_view hex);
/// The place's glow texture: a round spot that fades to nothing at its edge.
Image GlowSpot();

}  // namespace Tavro::Bake
