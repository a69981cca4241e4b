#pragma once

#include <vector>

#include "bake/image/image.h"
#include "bake/mesh/mesh.h"
#include "core/json.h"

namespace Tavro::Bake {

constexpr float kRimRadius = 0.2f;
constexpr float kMillimetre = 0.001f;

/// The vertex colour of "paint", "bare" metal, "dark" paint, or a "#rrggbb" trim. Alpha is the share of
/// paint.
Rgba RimFinish(const std::string& name);

/// The spokes of one rim, about the z axis and facing +z.
class Spokes {
public:
    explicit Spokes(const Json& design);

    /// The z of their face at that distance from the axle.
    float FaceAt(float radius) const;
    Mesh Build() const;

    /// What the eye makes of them at speed, across the rim's diameter: their colour, and how much they cover.
    std::pair<Image, Image> Blurred() const;

private:
    struct Station {
        Vector2 place;
        float width = 0;
    };

    struct Spoke {
        std::vector<Station> stations;
        Rgba face;
    };

    void AddAllRound(const Json& stroke, int count, float handedness);
    void AddTo(Mesh& mesh, const Spoke& spoke) const;
    const Spoke* SpokeAt(Vector2 point) const;

    float dish_;
    float concave_;
    std::vector<Spoke> spokes_;
};

}  // namespace Tavro::Bake
