/*
 * Turns ground, lamps and their mirror images into geometry handed straight to the `PlaceBuilder`.
 * `StreetLamps` calls `Reflection` once per lamp, while `Ground` alone draws from the place's
 * shared random stream.
 */
#include "bake/places/arena_scenery.h"

namespace Tavro::Bake::Strips {

void Ground(PlaceBuilder& place, const Patch& picture, Rgba color, float x0, float x1, float from, float to,
            float y) {
    Random& random = place.random();
    // Rows are whole squares, so the last may run past `to`; across the strip the last square is
    // cut at `x1` and its picture by the same share. Each square takes one random value, so a
    // changed extent shifts everything drawn later.
    for (float z = from; z < to; z += 10) {
        for (float x = x0; x < x1 - 1e-3f; x += 10) {
            const float x2 = std::min(x + 10, x1);
            place.Quad(Coat::lit,
                       {Vector3(x, y, z), Vector3(x, y, z + 10), Vector3(x2, y, z + 10), Vector3(x2, y, z)},
                       {0, 1, 0}, color * (0.97f + 0.06f * random.Value()),
                       picture.Part({0, 0}, {(x2 - x) / 10, 1}));
        }
    }
}

void Reflection(PlaceBuilder& place, const Vector2& light, float fromX, float nearX, float width,
                Rgba color) {
    constexpr float kLean = 0.56f;
    const Patch& streak = place.sheets().glows["streak"];
    // `light.y` holds the lamp's z: for a lamp at (-3, 100), x = 6.1 gives z = 100 + 9.1 * 0.56,
    // about 105.1.
    const auto on = [&](float x) { return Vector3(x, 0.03f, light.y + (x - light.x) * kLean); };
    const Vector3 across = normalize(Vector3(-kLean, 0, 1)) * (width / 2);
    // The streak's foot is its picture's bottom edge. Its strength is in the colour alone.
    place.Quad(Coat::glow, {on(fromX) - across, on(nearX) - across, on(nearX) + across, on(fromX) + across},
               {0, 1, 0}, Rgba(Vector3(color), 1), streak);
}

void StreetLamps(PlaceBuilder& place, const Lamps& lamps, Rgba head, Rgba halo, Rgba pool, Rgba mirrored) {
    for (const Vector3& lamp : lamps.at) {
        const float side = lamp.x < 0 ? -1.0f : 1.0f;
        const float poleX = side < 0 ? -kBarrier - 1 : kCameraSide + 1;
        place.Pole({poleX, 0, lamp.z}, 0.12f, 9, Color("#555a63"));
        // The arm may point either way from the pole, so min and max keep the box's corners in
        // order.
        place.Box({std::min(poleX, lamp.x), 8.8f, lamp.z - 0.06f},
                  {std::max(poleX, lamp.x), 8.95f, lamp.z + 0.06f}, Color("#555a63"));
        place.LampBox({lamp.x - 0.5f, 8.55f, lamp.z - 0.22f}, {lamp.x + 0.5f, 8.7f, lamp.z + 0.22f}, head);
        place.Glow({lamp.x + 0.3f, 8.5f, lamp.z}, {1, 0, 0}, {3.6f, 2.8f}, halo * 0.55f);
        place.RoundGlow({lamp.x, 0.02f, lamp.z}, {0, 1, 0}, {10, 10}, pool);
        Reflection(place, {lamp.x, lamp.z}, lamp.x - 1.5f, kRoadHalf + 1.5f, 1.6f, mirrored);
    }
}

}  // namespace Tavro::Bake::Strips
