/*
 * Encloses the strip in a sky of walls, a lid and a floor, then hangs glows just inside the far
 * wall. The walls follow a closed path cut into short columns, and each column is split into rows
 * that take either the band's picture or the gradient from `SkyColor`. Only the glows draw from
 * the random stream, so a banded sky outside the city leaves it untouched.
 */
#include "bake/places/arena_scenery.h"

namespace Tavro::Bake::Strips {
namespace {

Rgba SkyColor(const Vector3& d, const Look& look) {
    // Directions below the horizon take the horizon's colour; a negative base would also make
    // `pow` return NaN.
    const float up = glm::max(d.y, 0.0f);
    Rgba sky = glm::mix(look.horizon, look.zenith, glm::clamp(std::pow(up, look.skyCurve), 0.0f, 1.0f));
    if (look.scene == Scene::port || look.scene == Scene::airfield) {
        const float sun = glm::max(dot(d, look.sunTowards), 0.0f);
        // A tight disc plus a wide haze: 5 degrees off the sun the disc still adds about 0.65, at
        // 10 degrees almost nothing, while the haze adds about 0.21. `d` and `sunTowards` must be
        // unit vectors, as the power of 400 magnifies any excess.
        sky += Rgba(Vector3(1, 0.9f, 0.7f) * (std::pow(sun, 400.0f) * 3 + std::pow(sun, 12.0f) * 0.25f), 0);
    }
    return sky;
}

}  // namespace

void Sky(PlaceBuilder& place, const Look& look) {
    constexpr float kHalf = 640;
    constexpr float kTop = 420;
    const float z0 = -kHalf;
    const float z1 = kMile + kRunOff + kHalf;
    const auto color = [&](const Vector3& p) {
        // Measuring from the nearest point of the track's axis keeps the gradient even along the
        // straight sides.
        const Vector3 middle(0, 0, glm::clamp(p.z, 0.0f, kMile));
        const Vector3 d = normalize(p - middle);
        return SkyColor(d, look);
    };
    // The band over the horizon has a picture of its own: air, clouds and a far shore. It repeats round the
    // place, and the plain gradient above it meets its top.
    const std::string_view bandName = look.band;
    const Sheet& sheet = place.sheets().sky;
    const bool banded = sheet.patches.contains(bandName);
    const Patch band = banded ? sheet[bandName] : Patch{};
    constexpr float kBandTop = 240;
    constexpr float kBandLength = 825;
    // The walls run round the strip as a stadium does: straight along its sides and round at its ends, so
    // that no corner shows. Each column is a piece of the path; the band's picture follows its length.
    std::vector<Vector3> path;
    constexpr int kCapSteps = 12;
    // The far cap runs from -x to +x and the near cap back again; the joins between them form the
    // straight sides. `column` relies on this direction for normals that face inwards.
    for (int i = 0; i <= kCapSteps; ++i) {
        const float a = 3.1415927f * static_cast<float>(i) / kCapSteps;
        path.push_back({-kHalf * std::cos(a), 0, kMile + kHalf * std::sin(a)});
    }
    for (int i = 0; i <= kCapSteps; ++i) {
        const float a = 3.1415927f * static_cast<float>(i) / kCapSteps;
        path.push_back({kHalf * std::cos(a), 0, -kHalf * std::sin(a)});
    }
    path.push_back(path.front());
    // `kBandTop` has to be one of these heights, since a row that straddled it would lose the
    // picture. Rows are closer together near the horizon, where the gradient changes fastest.
    const std::array<float, 8> heights{-30, 0, 15, 40, 90, 160, kBandTop, kTop};
    const auto column = [&](const Vector3& p0, const Vector3& p1, float u0, float u1) {
        const Vector3 normal = normalize(Vector3((p1 - p0).z, 0, -(p1 - p0).x));
        for (std::size_t r = 0; r + 1 < heights.size(); ++r) {
            const std::array<Vector3, 4> corners{
                Vector3(p0.x, heights[r], p0.z), Vector3(p0.x, heights[r + 1], p0.z),
                Vector3(p1.x, heights[r + 1], p1.z), Vector3(p1.x, heights[r], p1.z)};
            if (banded && heights[r] >= 0 && heights[r + 1] <= kBandTop) {
                place.Quad(Coat::sky, corners, normal, kWhite,
                           band.Part({u0, heights[r] / kBandTop}, {u1, heights[r + 1] / kBandTop}));
                continue;
            }
            place.Shaded(Coat::sky, corners, normal,
                         {color(corners[0]), color(corners[1]), color(corners[2]), color(corners[3])});
        }
    };
    float along = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const float length = glm::length(path[i + 1] - path[i]);
        // A straight side of 1608.3 becomes 12 pieces of about 134. Pieces stay far shorter than
        // `kBandLength`, so each crosses the picture's end at most once.
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / 140)));
        for (int k = 0; k < pieces; ++k) {
            Vector3 p0 = glm::mix(path[i], path[i + 1], static_cast<float>(k) / pieces);
            const Vector3 p1 = glm::mix(path[i], path[i + 1], static_cast<float>(k + 1) / pieces);
            float u0 = std::fmod(along, kBandLength) / kBandLength;
            along += length / pieces;
            float u1 = u0 + length / pieces / kBandLength;
            if (u1 > 1) {
                // Cut where the picture starts again.
                const Vector3 cut = glm::mix(p0, p1, (1 - u0) / (u1 - u0));
                column(p0, cut, u0, 1);
                p0 = cut;
                u1 -= 1;
                u0 = 0;
            }
            column(p0, p1, u0, u1);
        }
    }
    const Rgba top = look.zenith;
    place.Quad(Coat::sky,
               {Vector3(-kHalf, kTop, z0), Vector3(-kHalf, kTop, z1), Vector3(kHalf, kTop, z1),
                Vector3(kHalf, kTop, z0)},
               {0, -1, 0}, top);
    // Below the horizon the far ground shows through the fog.
    place.Quad(Coat::sky,
               {Vector3(-kHalf, -30, z0), Vector3(-kHalf, -30, z1), Vector3(kHalf, -30, z1),
                Vector3(kHalf, -30, z0)},
               {0, 1, 0}, look.fog);
    Random& random = place.random();
    if (look.scene == Scene::city) {
        for (int i = 0; i < 400; ++i) {
            // Drawing z and y in separate statements fixes their order, which C++ leaves open
            // between a call's arguments.
            const float z = random.Value() * kMile;
            const float y = 120 + random.Value() * 280;
            place.Glow({-kHalf + 1, y, z}, {1, 0, 0}, Vector2(1.5f + random.Value() * 2.5f),
                       Rgba(0.8f, 0.85f, 1, 1) * 0.5f);
        }
        // The moon.
        place.RoundGlow({-kHalf + 2, 230, 400}, {1, 0, 0}, {60, 60}, Color("#f0f4ff") * 0.9f);
        place.RoundGlow({-kHalf + 3, 230, 400}, {1, 0, 0}, {180, 180}, Color("#6070a0") * 0.25f);
    } else if (!banded) {
        // Soft clouds along the far side.
        for (int i = 0; i < 90; ++i) {
            const float z = z0 + random.Value() * (z1 - z0);
            const float y = 60 + random.Value() * 200;
            const float w = 60 + random.Value() * 140;
            place.RoundGlow({-kHalf + 1, y, z}, {1, 0, 0}, {w, w * 0.3f},
                            Rgba(0.55f, 0.55f, 0.55f, 1) * (0.3f + 0.3f * random.Value()));
        }
    }
}

}  // namespace Tavro::Bake::Strips
