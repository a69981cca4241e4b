#include "bake/places/arena_scenery.h"

namespace Tavro::Bake::Strips {

/// A freight depot in the rain: long sheds with lorries backed up to their doors, lamps on the sheds and
/// along the road, a chimney or two with warning lights, all of it mirrored in the wet asphalt.
void Depot(PlaceBuilder& place, const Look& look, const Lamps& lamps) {
    Random& random = place.random();
    const Sheet& sheet = place.sheets().surfaces;
    const float from = -kBehindStart - 100;
    const float to = kMile + kRunOff + 100;
    Ground(place, sheet["gravel"], look.ground, -140, -kBarrier - 0.5f, from, to);
    Ground(place, sheet["gravel"], look.ground, kCameraSide + 0.35f, 40, from, to);
    // The sheds: a wall of cladding over loading doors, a picture for each twelve metres, lit by the lamps
    // over the doors; a signboard over the middle.
    constexpr float kBayWidth = 12;
    constexpr std::array<std::string_view, 3> kWalls{"shed_doors", "shed_doors", "shed_wall"};
    constexpr std::array<std::string_view, 3> kSigns{"sign_freight", "sign_cargo", "sign_storage"};
    const std::array<Rgba, 4> cladding{Color("#8a9aa3"), Color("#a5a097"), Color("#6d8294"),
                                       Color("#9a8a7a")};
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = from; z < to;) {
            const int bays = 3 + random.Range(0, 5);
            const float width = bays * kBayWidth;
            const float height = 9 + random.Value() * 3;
            const float front = side < 0 ? -24 : 26;
            const float back = front + side * (30 + random.Value() * 20);
            const Rgba paint = cladding[random.Index(cladding.size())];
            place.Box({std::min(front, back), 0, z}, {std::max(front, back), height, z + width},
                      paint * 0.8f);
            // A shallow pitch to the roof.
            place.Box({std::min(front, back) + 1, height, z + 1},
                      {std::max(front, back) - 1, height + 1.2f, z + width - 1}, paint * 0.7f);
            const float face = front - side * 0.04f;
            for (int bay = 0; bay < bays; ++bay) {
                const float z0 = side < 0 ? z + bay * kBayWidth : z + (bay + 1) * kBayWidth;
                const bool doors = random.Chance(0.75f);
                place.Panel(Coat::lit, {face, 0, z0}, {0, 0, -side * kBayWidth}, {0, height, 0},
                            sheet[doors ? kWalls[0] : kWalls[2]], paint);
                if (side > 0) {
                    continue;
                }
                const float middle = z + (static_cast<float>(bay) + 0.5f) * kBayWidth;
                // The lamp over the doors, its light on the wall and on the wet road.
                place.LampBox({face, 5.4f, middle - 0.5f}, {face + 0.35f, 5.65f, middle + 0.5f},
                              Color("#ffe2b0"));
                place.Glow({face + 0.4f, 5.3f, middle}, {1, 0, 0}, {4, 3}, Color("#ffc070") * 0.45f);
                place.RoundGlow({face + 0.1f, 3.5f, middle}, {1, 0, 0}, {9, 7}, Color("#ff9a40") * 0.12f);
                Reflection(place, {face, middle}, -kBarrier, 2.0f, 1.4f, Color("#ffb060") * 0.55f);
                // A lorry backed up to the doors, or its trailer alone.
                if (doors && random.Chance(0.45f)) {
                    const float length = 13.6f;
                    const std::array<Rgba, 4> bodies{Color("#c9ced2"), Color("#9a2e26"), Color("#2e5a8a"),
                                                     Color("#5a6a4a")};
                    const Rgba body = bodies[random.Index(bodies.size())];
                    place.Box({face + 0.6f, 1.2f, middle - 1.25f},
                              {face + 0.6f + length, 4.0f, middle + 1.25f}, body);
                    // A band along its roof, its underrun, and the wheels.
                    place.Box({face + 0.58f, 3.7f, middle - 1.27f},
                              {face + 0.62f + length, 4.0f, middle + 1.27f}, body * 0.6f);
                    place.Box({face + 0.6f, 1.0f, middle - 1.3f}, {face + 0.6f + length, 1.2f, middle + 1.3f},
                              Color("#2a2c30"));
                    place.Box({face + 1.4f, 0, middle - 1.1f}, {face + 4.2f, 1.2f, middle + 1.1f},
                              Color("#1c1e22"));
                    place.Box({face + length - 3.4f, 0, middle - 1.1f},
                              {face + length - 0.8f, 1.2f, middle + 1.1f}, Color("#1c1e22"));
                    if (random.Chance(0.6f) && face + length + 5 < -kBarrier - 2) {
                        const float cab = face + 0.6f + length + 0.4f;
                        place.Box({cab, 0.5f, middle - 1.25f}, {cab + 2.4f, 3.6f, middle + 1.25f},
                                  Color("#2a5a9a"));
                        place.LampBox({cab + 2.4f, 0.9f, middle - 1.1f}, {cab + 2.45f, 1.2f, middle - 0.7f},
                                      Color("#ffe8c0"));
                        place.LampBox({cab + 2.4f, 0.9f, middle + 0.7f}, {cab + 2.45f, 1.2f, middle + 1.1f},
                                      Color("#ffe8c0"));
                    }
                }
            }
            if (side < 0) {
                const float middle = z + width / 2;
                const float length = std::min(width - 4, 16.0f);
                place.Panel(Coat::lamp, {face + 0.05f, height - 3.2f, middle - length / 2}, {0, 0, length},
                            {0, length / 5.33f, 0}, sheet[kSigns[random.Index(kSigns.size())]], kWhite);
                place.RoundGlow({face + 0.3f, height - 3.2f + length / 10.7f, middle}, {1, 0, 0},
                                {length * 1.3f, length * 0.5f}, Color("#dfefff") * 0.12f);
            }
            z += width + 6 + random.Value() * 14;
        }
    }
    // Behind the sheds, chimneys with their red lights, and a pair of silos.
    for (float z = from + 60; z < to; z += 160 + random.Value() * 140) {
        const float x = -70 - random.Value() * 40;
        const float height = 32 + random.Value() * 20;
        place.Pole({x, 0, z}, 1.6f, height, Color("#6a5e58"), 10);
        place.Pole({x, height - 3, z}, 1.7f, 1.2f, Color("#a8a29a"), 10);
        place.LampBox({x + 1.6f, height - 1, z - 0.3f}, {x + 1.8f, height - 0.6f, z + 0.3f},
                      Color("#ff3020"));
        place.Glow({x + 1.9f, height - 0.8f, z}, {1, 0, 0}, {5, 5}, Color("#ff3020") * 0.5f);
        if (random.Chance(0.5f)) {
            for (const float dz : {-10.0f, -3.0f}) {
                place.Pole({x + 12, 0, z + dz}, 3.2f, 18, Color("#9aa2a8"), 12);
            }
        }
    }
    StreetLamps(place, lamps, Color("#ffd9a0"), Color("#ff9a40"), Color("#ff9a40") * 0.15f, Color("#ffa850"));
    // Rain, in veils that stand across the view, beyond the wall and in front of the sheds; brighter where
    // a lamp catches it.
    const Patch& rain = place.sheets().glows["rain"];
    for (const float x : {-9.5f, -17.0f}) {
        for (float z = from; z < to; z += 8) {
            for (int row = 0; row < 2; ++row) {
                const float y = row * 8.0f;
                const float lamp = glm::clamp(lamps.On({x, y + 4, z + 4}, {1, 0, 0}).x, 0.0f, 1.0f);
                place.Panel(Coat::glow, {x, y, z}, {0, 0, 8}, {0, 8, 0}, rain,
                            Rgba(Vector3(0.12f + 0.25f * lamp) * Vector3(0.85f, 0.9f, 1), 1));
            }
        }
    }
}

}  // namespace Tavro::Bake::Strips
