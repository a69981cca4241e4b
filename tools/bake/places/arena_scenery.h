#pragma once

// The drag strips. The track runs along +z from the start line at z = 0; the lanes lie at x = ±2. The race
// camera stands at x = 6 and looks across the track, so the far side (x < 0) is what the player sees.
// The strip, its scenery and its sky draw from the place's one random stream, in that order.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>

#include "bake/places/place_builder.h"
#include "core/json.h"

namespace Tavro::Bake::Strips {

/// Every arena reaches past the longest race, whatever length a stage gives it.
inline constexpr float kMile = 1608.3f;
inline constexpr std::array<float, 4> kFinishes{201.165f, 402.33f, 804.66f, kMile};
inline constexpr float kRunOff = 300;
inline constexpr float kBehindStart = 80;
inline constexpr float kRoadHalf = 4.6f;
inline constexpr float kBarrier = 6.6f;
inline constexpr float kCameraSide = 7.4f;

/// What stands along a strip, and under which sky.
enum class Scene {
    port,      ///< A container port by day.
    city,      ///< Towers and neon at night.
    yard,      ///< The container port at dusk, its masts and cranes lit.
    airfield,  ///< A desert airfield under a hot noon sun.
    depot,     ///< A freight depot on a rainy evening.
};

struct Look {
    Scene scene = Scene::port;
    bool lit = false;  ///< Its lamps are on and light what is near them.
    bool wet = false;  ///< Its road mirrors its lights.
    Rgba asphalt, line, rubber, barrier, barrierStripe, board, ground, concrete;
    std::string_view shoulder;  ///< The picture of the ground by the road.
    std::string_view band;      ///< The picture of the sky over the horizon.
    Rgba horizon, zenith;       ///< The plain sky above the band, from the horizon up.
    float skyCurve = 0.6f;
    Vector3 ambient, sunColor, sunTowards;
    float sun = 0.55f;  ///< How strongly the sun lights what faces it.
    Vector3 probe;      ///< The ambient light on the cars.
    Rgba fog;
    float fogStart = 0, fogEnd = 0;
};

Look LookOf(const Json& source);

/// Lamps that are on: a warm pool every so often.
struct Lamps {
    std::vector<Vector3> at;
    Vector3 color{1.0f, 0.74f, 0.45f};
    float strength = 95;

    Vector3 On(const Vector3& position, const Vector3& normal) const {
        Vector3 sum(0);
        const auto near = std::lower_bound(at.begin(), at.end(), position.z - 45,
                                           [](const Vector3& lamp, float z) { return lamp.z < z; });
        for (auto lamp = near; lamp != at.end() && lamp->z < position.z + 45; ++lamp) {
            const Vector3 to = *lamp - position;
            const float d2 = dot(to, to);
            const float facing = glm::max(dot(normal, to / std::sqrt(d2 + 1e-6f)), 0.0f) * 0.8f + 0.2f;
            sum += color * (strength / (d2 + 30.0f)) * facing;
        }
        return sum;
    }
};

/// The road with its lines and rubber, the start gantry, the timing lines, the barriers and the boards, and
/// at each length a finish with its chequered line and gantry, in a node of its own (`FinishName`) that the
/// game shows for a race of that length. The one at the arena's `finish`, in metres from the start (a quarter
/// mile if it says nothing), is shown until then. Throws if that is none of the lengths.
void BuildStrip(const Json& source, PlaceBuilder& place, const Look& look);
/// The name of the node that holds the finish of a race of that many metres: "finish_402" for a quarter mile.
std::string FinishName(float finish);

// The scenery along the strip, one for each scene.
void Port(PlaceBuilder& place, const Look& look);
void City(PlaceBuilder& place, const Lamps& lamps);
void Depot(PlaceBuilder& place, const Look& look, const Lamps& lamps);
void Airfield(PlaceBuilder& place, const Look& look);
/// Clouds or stars, and the sun, drawn on a box far around the strip.
void Sky(PlaceBuilder& place, const Look& look);

/// Ground laid in ten-metre squares of a picture between two lines along the strip, each square a little
/// lighter or darker than the last.
void Ground(PlaceBuilder& place, const Patch& picture, Rgba color, float x0, float x1, float from, float to,
            float y = 0);

/// A mirror image on the wet road of a light that stands over (x, z): a streak from `fromX` to `nearX`, on
/// the camera's side. The race camera looks back along the track as well as across it, so the streak runs
/// from the light's foot back towards it, and stands upright in the picture as a reflection does.
void Reflection(PlaceBuilder& place, const Vector2& light, float fromX, float nearX, float width, Rgba color);

/// The street lamps: a pole, an arm over the road, a head, its halo, the pool it lights and, on a wet road,
/// its mirror image.
void StreetLamps(PlaceBuilder& place, const Lamps& lamps, Rgba head, Rgba halo, Rgba pool, Rgba mirrored);

}  // namespace Tavro::Bake::Strips
