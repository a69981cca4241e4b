#include "bake/places/arena_scenery.h"

namespace Tavro::Bake::Strips {

/// An airfield in the desert: hangars with arched roofs, light planes parked on the apron, a control
/// tower, a windsock, and sand and scrub out to the hills.
void Airfield(PlaceBuilder& place, const Look& look) {
    Random& random = place.random();
    const Sheet& sheet = place.sheets().surfaces;
    const float from = -kBehindStart - 100;
    const float to = kMile + kRunOff + 100;
    // The apron by the strip, and sand beyond it and behind the camera.
    Ground(place, sheet["apron"], look.concrete, -34, -kBarrier - 0.5f, from, to);
    Ground(place, sheet["sand"], look.ground, -200, -34, from, to);
    Ground(place, sheet["sand"], look.ground, kCameraSide + 0.35f, 60, from, to);
    // Hangars, their doors towards the strip: the front and the roof follow an arch across the width.
    constexpr int kArch = 10;
    const std::array<Rgba, 3> roofs{Color("#c9ccce"), Color("#b8bcc0"), Color("#d6d2c8")};
    for (float z = from + 20; z < to;) {
        const float width = 32 + random.Value() * 14;
        const float wall = 8;
        const float rise = 5 + random.Value() * 2;
        const float front = -40;
        const float back = front - (36 + random.Value() * 10);
        const Rgba roof = roofs[random.Index(roofs.size())];
        const Patch& doors = sheet[random.Chance(0.5f) ? "hangar_1" : "hangar_2"];
        // The roof and the gable take the ribbed steel of the doors.
        const Patch ribs = doors.Part({0.3f, 0.1f}, {0.45f, 0.75f});
        const auto top = [&](int i) {
            const float u = static_cast<float>(i) / kArch * 2 - 1;
            return wall + rise * std::sqrt(std::max(0.0f, 1 - u * u));
        };
        for (int i = 0; i < kArch; ++i) {
            const float z0 = z + width * i / kArch;
            const float z1 = z + width * (i + 1) / kArch;
            const float h0 = top(i);
            const float h1 = top(i + 1);
            // The gable over the doors.
            place.Quad(Coat::lit,
                       {Vector3(front, wall, z0), Vector3(front, h0, z0), Vector3(front, h1, z1),
                        Vector3(front, wall, z1)},
                       {1, 0, 0}, roof * 0.92f, ribs);
            // The roof.
            const Vector3 normal = normalize(Vector3(0, z1 - z0, -(h1 - h0)));
            place.Quad(Coat::lit,
                       {Vector3(front, h0, z0), Vector3(back, h0, z0), Vector3(back, h1, z1),
                        Vector3(front, h1, z1)},
                       normal, roof * (i % 2 ? 0.96f : 1.0f), ribs);
        }
        place.Box({back, 0, z}, {front - 0.1f, wall, z + width}, roof * 0.8f);
        place.Panel(Coat::lit, {front + 0.02f, 0, z}, {0, 0, width}, {0, wall, 0}, doors);
        // Parked in front of it, a light plane or two, side on to the strip so that their outline shows.
        for (int plane = 0; plane < 1 + random.Range(0, 2); ++plane) {
            const float pz = z + 6 + random.Value() * (width - 12);
            const float px = -24 - random.Value() * 8;
            const float nose = random.Chance(0.5f) ? 1.0f : -1.0f;
            const Rgba paint = kWhite * 0.95f;
            const Rgba stripe = random.Chance(0.5f) ? Color("#c0392b") : Color("#1f5fa8");
            const Rgba dark = Color("#1e1e1e");
            // Lengths along the plane, from its tail (negative) to its nose.
            const auto box = [&](float x0, float y0, float a0, float x1, float y1, float a1, Rgba color) {
                place.Box({px + x0, y0, pz + nose * (nose > 0 ? a0 : a1)},
                          {px + x1, y1, pz + nose * (nose > 0 ? a1 : a0)}, color);
            };
            box(-0.6f, 0.9f, -3.6f, 0.6f, 2.1f, 3.2f, paint);               // the cabin
            box(-0.4f, 1.3f, -5.6f, 0.4f, 2.0f, -3.6f, paint);              // the tail cone
            box(-0.62f, 1.35f, -5.6f, 0.62f, 1.6f, 3.22f, stripe);          // the cheat line
            box(-0.45f, 1.05f, 3.2f, 0.45f, 1.95f, 4.1f, paint * 0.9f);     // the cowling
            box(-0.08f, 0.4f, 4.1f, 0.08f, 2.6f, 4.2f, Color("#2a2a2a"));   // the propeller
            box(-0.62f, 1.7f, 0.9f, 0.62f, 2.05f, 2.6f, Color("#28384a"));  // the windows
            box(-5.5f, 2.1f, 0.6f, 5.5f, 2.28f, 2.1f, paint);               // the high wing
            box(-0.06f, 2.0f, -5.6f, 0.06f, 3.5f, -4.6f, stripe);           // the fin
            box(-1.9f, 1.9f, -5.6f, 1.9f, 2.0f, -4.8f, paint);              // the tailplane
            place.Beam({px, 2.1f, pz + nose * 1.4f}, {px + 1.6f, 0.5f, pz + nose * 1.4f}, 0.08f,
                       paint * 0.8f);
            place.Beam({px, 2.1f, pz + nose * 1.4f}, {px - 1.6f, 0.5f, pz + nose * 1.4f}, 0.08f,
                       paint * 0.8f);
            for (const float side : {-1.6f, 1.6f}) {
                box(side - 0.14f, 0, 1.1f, side + 0.14f, 0.6f, 1.7f, dark);
            }
            box(-0.1f, 0, 3.5f, 0.1f, 1.0f, 3.8f, dark);
        }
        // A fuel bowser on the apron.
        if (random.Chance(0.6f)) {
            const float tz = z + width + 6 + random.Value() * 6;
            const float tx = -16 - random.Value() * 6;
            place.Box({tx - 1.25f, 0.4f, tz - 1.1f}, {tx + 1.25f, 2.6f, tz + 5}, Color("#e8e4da"));
            place.Box({tx - 1.27f, 1.4f, tz - 1.12f}, {tx + 1.27f, 1.7f, tz + 5.02f}, Color("#d2462a"));
            place.Box({tx - 1.25f, 0.4f, tz - 3.4f}, {tx + 1.25f, 2.8f, tz - 1.3f}, Color("#d2462a"));
            place.Box({tx - 1.2f, 2.0f, tz - 3.3f}, {tx + 1.26f, 2.6f, tz - 2.4f}, Color("#28384a"));
            for (const float dz : {-2.4f, 0.6f, 3.6f}) {
                place.Box({tx - 1.3f, 0, dz + tz - 0.45f}, {tx + 1.3f, 0.8f, dz + tz + 0.45f},
                          Color("#1e1e1e"));
            }
        }
        z += width + 18 + random.Value() * 30;
    }
    // The control tower, and another at the far end.
    for (const float z : {150.0f, 900.0f}) {
        const float x = -30;
        place.Box({x - 2.5f, 0, z - 2.5f}, {x + 2.5f, 22, z + 2.5f}, Color("#e6ded0"));
        place.Box({x - 3.6f, 22, z - 3.6f}, {x + 3.6f, 22.6f, z + 3.6f}, Color("#c8c0b2"));
        place.Box({x - 3.4f, 22.6f, z - 3.4f}, {x + 3.4f, 25.4f, z + 3.4f}, Color("#3a5a72"));
        place.Box({x - 3.8f, 25.4f, z - 3.8f}, {x + 3.8f, 26, z + 3.8f}, Color("#efe9de"));
        place.Pole({x, 26, z}, 0.1f, 5, Color("#9aa0a8"));
        place.LampBox({x - 0.2f, 31, z - 0.2f}, {x + 0.2f, 31.4f, z + 0.2f}, Color("#ff3020"));
        // A water tower beside it: four legs, braced, and a banded tank with its roof.
        const Vector3 tower(x - 12, 0, z + 14);
        for (const float dx : {-1.8f, 1.8f}) {
            for (const float dz : {-1.8f, 1.8f}) {
                place.Beam(tower + Vector3(dx * 1.3f, 0, dz * 1.3f), tower + Vector3(dx, 16, dz), 0.3f,
                           Color("#9aa0a8"));
            }
        }
        place.Beam(tower + Vector3(-2.1f, 8, -2.1f), tower + Vector3(2.1f, 8, 2.1f), 0.16f, Color("#9aa0a8"));
        place.Beam(tower + Vector3(-2.1f, 8, 2.1f), tower + Vector3(2.1f, 8, -2.1f), 0.16f, Color("#9aa0a8"));
        place.Pole(tower + Vector3(0, 16, 0), 3, 2, Color("#d2462a"), 12);
        place.Pole(tower + Vector3(0, 18, 0), 3, 2, Color("#f2efe8"), 12);
        place.Disc(tower + Vector3(0, 20, 0), 3, Color("#d8d4cc"), {}, 12);
    }
    // Windsocks, one every few hundred metres by the wall.
    for (float z = 60; z < kMile + kRunOff; z += 320) {
        const float x = -kBarrier - 3;
        place.Pole({x, 0, z}, 0.08f, 6, Color("#d8d8d8"));
        for (int i = 0; i < 5; ++i) {
            const float r = 0.24f - i * 0.03f;
            const float y = 5.7f - i * 0.1f;
            place.Box({x - r, y - r, z + 0.15f + i * 0.55f}, {x + r, y + r, z + 0.7f + i * 0.55f},
                      i % 2 ? Color("#f4f4f0") : Color("#f06a1c"));
        }
    }
    // Masts along the wall, each with its floodlights, as the near things that pass at speed.
    for (float z = -40; z < kMile + kRunOff; z += 60) {
        place.Pole({-kBarrier - 2.2f, 0, z}, 0.16f, 12, Color("#c8c4bc"));
        place.Box({-kBarrier - 2.8f, 12, z - 0.9f}, {-kBarrier - 1.6f, 12.12f, z + 0.9f}, Color("#8a8a86"));
        for (const float dz : {-0.6f, 0.0f, 0.6f}) {
            place.Box({-kBarrier - 2.4f, 12.12f, z + dz - 0.2f}, {-kBarrier - 1.9f, 12.5f, z + dz + 0.2f},
                      Color("#6a6a66"));
            place.Panel(Coat::lamp, {-kBarrier - 1.88f, 12.16f, z + dz - 0.16f}, {0, 0, 0.32f}, {0, 0.32f, 0},
                        {}, Color("#e8ecee"));
        }
    }
    // Runway lights along the wall, and scrub out on the sand.
    for (float z = -60; z < kMile + kRunOff; z += 30) {
        place.Box({-kBarrier - 1.2f, 0, z - 0.1f}, {-kBarrier - 1.0f, 0.45f, z + 0.1f}, Color("#c8c8c0"));
        place.LampBox({-kBarrier - 1.25f, 0.45f, z - 0.14f}, {-kBarrier - 0.95f, 0.62f, z + 0.14f},
                      Color("#ffd23a"));
    }
    for (int i = 0; i < 900; ++i) {
        const float z = from + random.Value() * (to - from);
        const float x = -90 - random.Value() * 100;
        const float size = 0.6f + random.Value() * 1.4f;
        const Rgba scrub = Color("#7d8a5a") * (0.75f + 0.3f * random.Value());
        place.Pole({x, 0, z}, size, size * 0.6f, scrub, 7);
        place.Disc({x, size * 0.6f, z}, size * 0.8f, scrub * 1.1f, {}, 7);
    }
}

}  // namespace Tavro::Bake::Strips
