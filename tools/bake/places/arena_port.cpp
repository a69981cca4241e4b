#include "bake/places/arena_scenery.h"

namespace Tavro::Bake::Strips {
namespace {

/// The shipping lines whose boxes stand in the yard, each with its pictures in the port's sheet.
constexpr std::array<std::string_view, 7> kLines{"marlow",    "kestrel", "orienta", "nordvik",
                                                 "seabridge", "halcyon", "terramar"};

struct BoxPictures {
    Faces long_, short_;
};

std::vector<BoxPictures> LinePictures(const Sheet& sheet) {
    std::vector<BoxPictures> lines;
    for (const std::string_view line : kLines) {
        const std::string name = "box_" + std::string(line);
        const Patch& side = sheet[name];
        // The roof is a strip of the ribbed side, which has the line's paint.
        const Patch roof = side.Part({0.45f, 0.15f}, {0.47f, 0.75f});
        const Patch& doors = sheet[name + "_doors"];
        lines.push_back({{roof, side, doors}, {roof, sheet[name + "_short"], doors}});
    }
    return lines;
}

/// Stretches where the yard gives way to a basin that reaches almost to the strip, so that the race camera
/// sees the water and a ship moored in it.
constexpr std::array<std::array<float, 2>, 2> kBasins{{{150, 340}, {880, 1080}}};
/// The basin's quay edge, on the far side.
constexpr float kBasinEdge = -16;

bool InBasin(float z0, float z1) {
    return std::ranges::any_of(kBasins, [&](const auto& basin) { return z1 > basin[0] && z0 < basin[1]; });
}

}  // namespace

/// Containers stacked in rows, cranes over them, and the harbour behind.
void Port(PlaceBuilder& place, const Look& look) {
    const std::array<Rgba, 8> paints{Color("#c0392b"), Color("#1f6fb2"), Color("#e67e22"), Color("#2e8b57"),
                                     Color("#8e9aa6"), Color("#f1c40f"), Color("#7d3c98"), Color("#d35400")};
    const std::vector<BoxPictures> lines = LinePictures(place.sheets().surfaces);
    Random& random = place.random();
    const float from = -kBehindStart - 100;
    const float to = kMile + kRunOff + 100;
    // Stacks along both sides; the far side's are taller, and leave lanes for the cranes. Behind the camera
    // two rows are enough to fill the reflections.
    for (const float side : {-1.0f, 1.0f}) {
        for (float rowX = side < 0 ? -24 : 16; side < 0 ? rowX > -62 : rowX < 30; rowX += side * 9.5f) {
            for (float z = from; z < to;) {
                const bool forty = random.Chance(0.7f);
                const float length = forty ? 12.2f : 6.1f;
                if (random.Chance(0.12f)) {
                    z += 8 + random.Value() * 12;
                    continue;
                }
                const int high = 1 + random.Range(0, side < 0 ? 4 : 2);
                if (side < 0 && InBasin(z, z + length)) {
                    z += length + 0.4f;
                    continue;
                }
                for (int level = 0; level < high; ++level) {
                    const BoxPictures& line = lines[random.Index(lines.size())];
                    const float y = level * 2.6f;
                    const float shift = (random.Value() - 0.5f) * 0.25f;
                    place.Box({rowX - 1.22f + shift, y, z}, {rowX + 1.22f + shift, y + 2.55f, z + length},
                              Rgba(Vector3(0.86f + 0.14f * random.Value()), 1),
                              forty ? line.long_ : line.short_);
                }
                z += length + 0.4f;
            }
        }
    }
    // Gantry cranes over the stacks: braced legs on bogies, girders with the terminal's name, a trolley with
    // its cab, and a spreader hanging on its ropes.
    const Sheet& sheet = place.sheets().surfaces;
    const Faces girder{.side = sheet["girder"], .end = sheet["girder"].Part({0, 0}, {0.05f, 1})};
    const Faces cab{.side = sheet["cab"], .end = sheet["cab"].Part({0, 0}, {0.5f, 1})};
    const Rgba dark = Color("#2b2e33");
    for (float z = 60; z < to; z += 170 + random.Value() * 60) {
        const Rgba paint = random.Chance(0.5f) ? Color("#f39c12") : Color("#1e5fa8");
        if (InBasin(z - 8, z + 8)) {
            continue;
        }
        for (const float x : {-20.0f, -56.0f}) {
            for (const float dz : {-6.0f, 6.0f}) {
                place.Box({x - 0.6f, 2, z + dz - 0.6f}, {x + 0.6f, 23, z + dz + 0.6f}, paint);
                place.Box({x - 0.9f, 0, z + dz - 1.6f}, {x + 0.9f, 1.3f, z + dz + 1.6f}, dark);
            }
            place.Box({x - 0.8f, 1.3f, z - 7.6f}, {x + 0.8f, 2.2f, z + 7.6f}, paint * 0.8f);
            if (look.lit) {
                // Work lamps on the legs, turned to the lanes between the stacks.
                for (const float dz : {-6.0f, 6.0f}) {
                    place.LampBox({x + 0.6f, 7.6f, z + dz - 0.3f}, {x + 0.75f, 8.0f, z + dz + 0.3f},
                                  Color("#fff0d0"));
                    place.Glow({x + 0.9f, 7.8f, z + dz}, {1, 0, 0}, {3.2f, 2.4f}, Color("#ffd8a0") * 0.55f);
                    place.RoundGlow({x + 0.95f, 7.8f, z + dz}, {1, 0, 0}, {10, 7}, Color("#ff9a50") * 0.12f);
                }
            }
            place.Beam({x, 2.2f, z - 5.6f}, {x, 21, z + 5.6f}, 0.35f, paint * 0.85f);
            place.Beam({x, 2.2f, z + 5.6f}, {x, 21, z - 5.6f}, 0.35f, paint * 0.85f);
            place.Box({x - 0.5f, 12, z - 5.6f}, {x + 0.5f, 12.6f, z + 5.6f}, paint * 0.85f);
            // Black and yellow at the foot, where the straddle trucks pass.
            for (int band = 0; band < 4; ++band) {
                const float y = 2.2f + band * 0.5f;
                for (const float dz : {-6.0f, 6.0f}) {
                    place.Box({x - 0.62f, y, z + dz - 0.62f}, {x + 0.62f, y + 0.25f, z + dz + 0.62f},
                              Color("#1a1a1a"));
                    place.Box({x - 0.62f, y + 0.25f, z + dz - 0.62f}, {x + 0.62f, y + 0.5f, z + dz + 0.62f},
                              Color("#f2c21b"));
                }
            }
        }
        place.Box({-57, 23, z - 6.8f}, {-19, 25.5f, z - 5.2f}, paint, girder);
        place.Box({-57, 23, z + 5.2f}, {-19, 25.5f, z + 6.8f}, paint, girder);
        // A rail along the walkway on top.
        place.Box({-57, 26.4f, z - 6.8f}, {-19, 26.5f, z - 6.7f}, Color("#f2c21b"));
        place.Box({-57, 26.4f, z + 6.7f}, {-19, 26.5f, z + 6.8f}, Color("#f2c21b"));
        const float trolley = -44 + random.Value() * 16;
        place.Box({trolley - 2.5f, 25.5f, z - 5.2f}, {trolley + 2.5f, 27, z + 5.2f}, paint * 0.75f);
        place.Box({trolley - 2, 20.5f, z - 3}, {trolley + 2, 23, z + 3}, kWhite, cab);
        const float hook = 9 + random.Value() * 8;
        for (const float dz : {-1.5f, 1.5f}) {
            place.Beam({trolley, 20.5f, z + dz}, {trolley, hook + 0.5f, z + dz}, 0.06f, dark);
        }
        place.Box({trolley - 1.3f, hook, z - 6}, {trolley + 1.3f, hook + 0.5f, z + 6}, Color("#f2c21b"));
        if (look.lit) {
            // Work lights under the girders, and the cab lit from within.
            for (float x = -54; x < -20; x += 8.5f) {
                place.LampBox({x - 0.4f, 22.7f, z - 6.3f}, {x + 0.4f, 23, z - 5.7f}, Color("#fff0d0"));
                place.LampBox({x - 0.4f, 22.7f, z + 5.7f}, {x + 0.4f, 23, z + 6.3f}, Color("#fff0d0"));
                place.Glow({x + 0.5f, 22.6f, z - 6}, {1, 0, 0}, {3.5f, 2.5f}, Color("#ffd8a0") * 0.45f);
            }
            place.Glow({trolley + 2.1f, 21.8f, z}, {1, 0, 0}, {7, 4}, Color("#ffe0b0") * 0.3f);
            place.Glow({-19.4f, 25.8f, z - 6}, {1, 0, 0}, {2.2f, 2.2f}, Color("#ff3a2a") * 0.7f);
            place.LampBox({-19.4f, 25.5f, z - 6.3f}, {-19, 26, z - 5.7f}, Color("#ff3a2a"));
        }
    }
    // The quay, and ship-to-shore cranes at its edge with their booms over the water.
    // The yard's slabs, ten metres a picture.
    const Patch& quay = place.sheets().surfaces["quay"];
    for (float z = from; z < to; z += 10) {
        for (const auto& [x0, x1] :
             {std::pair(-80.0f, -kBarrier - 0.5f), std::pair(kCameraSide + 0.35f, 40.0f)}) {
            // By a basin the far side's slabs end at its edge.
            const float start = x0 < 0 && InBasin(z, z + 10) ? kBasinEdge : x0;
            for (float x = start; x < x1 - 1e-3f; x += 10) {
                const float x2 = std::min(x + 10, x1);
                place.Quad(
                    Coat::lit,
                    {Vector3(x, 0, z), Vector3(x, 0, z + 10), Vector3(x2, 0, z + 10), Vector3(x2, 0, z)},
                    {0, 1, 0}, look.ground * (0.97f + 0.06f * random.Value()),
                    quay.Part({0, 0}, {(x2 - x) / 10, 1}));
            }
        }
    }
    place.Quad(Coat::lit,
               {Vector3(40, 0, from), Vector3(40, 0, to), Vector3(90, 0, to), Vector3(90, 0, from)},
               {0, 1, 0}, look.ground);
    // The quay's edge, and round each basin: its walls, a kerb with bollards along it, the water in it and a
    // ship moored at its far side.
    float edgeFrom = from;
    for (const auto& [b0, b1] : kBasins) {
        place.Box({-82, -2, edgeFrom}, {-80, 0.3f, b0}, Color("#6f6a60"));
        edgeFrom = b1;
        place.Box({kBasinEdge - 0.5f, -2, b0}, {kBasinEdge, 0.3f, b1}, Color("#6f6a60"));
        for (const float z : {b0, b1}) {
            place.Box({-82, -2, z - 0.5f}, {kBasinEdge, 0.3f, z + 0.5f}, Color("#6f6a60"));
        }
        for (float z = b0 + 6; z < b1 - 3; z += 12) {
            place.Pole({kBasinEdge - 0.3f, 0.3f, z}, 0.16f, 0.45f, Color("#2b2e33"), 8);
            place.Box({kBasinEdge - 0.48f, 0.75f, z - 0.2f}, {kBasinEdge - 0.12f, 0.85f, z + 0.2f},
                      Color("#2b2e33"));
        }
        const Patch& water = place.sheets().surfaces["water"];
        for (float z = b0 + 0.5f; z < b1 - 0.5f - 1e-3f; z += 40) {
            const float z1 = std::min(z + 40, b1 - 0.5f);
            for (float x = -82; x < kBasinEdge - 0.5f - 1e-3f; x += 40) {
                const float x1 = std::min(x + 40, kBasinEdge - 0.5f);
                place.Quad(Coat::lit,
                           {Vector3(x, -1.2f, z), Vector3(x, -1.2f, z1), Vector3(x1, -1.2f, z1),
                            Vector3(x1, -1.2f, z)},
                           {0, 1, 0}, Color("#3f97b5"), water.Part({0, 0}, {(x1 - x) / 40, (z1 - z) / 40}));
            }
        }
        const float bow = b0 + 25;
        const float stern = b1 - 30;
        // Far enough out that the water lies open before it, and its deck stands under the sky.
        const float port = -58;
        const float starboard = -79;
        const Rgba hull = Color("#263b5a");
        place.Box({starboard, -1.2f, bow}, {port, 8, stern}, hull);
        place.Box({starboard, -1.2f, bow}, {port + 0.02f, 0.6f, stern}, Color("#7a2a24"));
        place.Box({starboard - 0.02f, 8, bow}, {port + 0.02f, 8.4f, stern}, Color("#eef0f2"));
        // The bridge at the stern, its windows, and the funnel.
        place.Box({starboard + 2, 8.4f, stern - 18}, {port - 2, 21, stern - 4}, Color("#eef0f2"));
        place.Box({port - 2.02f, 18.6f, stern - 17}, {port - 1.98f, 19.6f, stern - 5}, Color("#1d2a36"));
        place.Box({starboard + 7, 21, stern - 12}, {port - 7, 25, stern - 7}, Color("#c0392b"));
        for (float cz = bow + 8; cz < stern - 22; cz += 12.6f) {
            for (float cx = starboard + 1; cx < port - 1 - 2.4f; cx += 2.5f) {
                const int high = 1 + random.Range(0, 4);
                for (int level = 0; level < high; ++level) {
                    const float y = 8.4f + level * 2.6f;
                    place.Box({cx, y, cz}, {cx + 2.4f, y + 2.55f, cz + 12.2f}, Rgba(Vector3(0.9f), 1),
                              lines[random.Index(lines.size())].long_);
                }
            }
        }
    }
    place.Box({-82, -2, edgeFrom}, {-80, 0.3f, to}, Color("#6f6a60"));
    // Ship-to-shore cranes: a portal of braced legs, a lattice boom reaching out over the water and back
    // over the quay, the machinery house, and the stays from the apex.
    for (float z = 20; z < to; z += 240 + random.Value() * 80) {
        const Rgba paint = Color("#d9472b");
        if (InBasin(z - 9, z + 9)) {
            continue;
        }
        const Rgba steel = paint * 0.85f;
        for (const float dx : {-77.0f, -63.0f}) {
            for (const float dz : {-8.0f, 8.0f}) {
                place.Box({dx - 0.9f, 1.4f, z + dz - 0.9f}, {dx + 0.9f, 44, z + dz + 0.9f}, paint);
                place.Box({dx - 1.1f, 0, z + dz - 2}, {dx + 1.1f, 1.4f, z + dz + 2}, dark);
            }
            place.Beam({dx, 3, z - 7.4f}, {dx, 24, z + 7.4f}, 0.5f, steel);
            place.Beam({dx, 3, z + 7.4f}, {dx, 24, z - 7.4f}, 0.5f, steel);
            place.Box({dx - 0.7f, 24, z - 8}, {dx + 0.7f, 25.4f, z + 8}, paint);
        }
        for (const float dz : {-8.0f, 8.0f}) {
            place.Box({-77, 30, z + dz - 0.6f}, {-63, 31.2f, z + dz + 0.6f}, paint);
        }
        // The boom: chords along it, braced in a zigzag on each side and across the top.
        const float tip = -150;
        const float tail = -48;
        for (const float dz : {-2.4f, 2.4f}) {
            place.Box({tip, 44, z + dz - 0.3f}, {tail, 44.8f, z + dz + 0.3f}, paint);
            place.Box({tip, 47.6f, z + dz - 0.25f}, {tail, 48.1f, z + dz + 0.25f}, paint);
            for (float x = tip; x < tail - 1; x += 4) {
                place.Beam({x, 44.8f, z + dz}, {x + 2, 47.6f, z + dz}, 0.22f, steel);
                place.Beam({x + 2, 47.6f, z + dz}, {x + 4, 44.8f, z + dz}, 0.22f, steel);
            }
        }
        for (float x = tip; x < tail; x += 8) {
            place.Box({x - 0.15f, 47.7f, z - 2.4f}, {x + 0.15f, 48, z + 2.4f}, steel);
        }
        place.Box({-70, 48.1f, z - 4}, {-60, 55, z + 4}, kWhite, cab);
        // The apex, and the stays that hold the boom.
        for (const float dz : {-2.2f, 2.2f}) {
            place.Beam({-72, 48, z + dz}, {-68, 68, z + dz * 0.4f}, 0.7f, paint);
            place.Beam({-62, 48, z + dz}, {-66, 68, z + dz * 0.4f}, 0.7f, paint);
            place.Beam({-67, 67, z + dz * 0.4f}, {tip + 6, 48.1f, z + dz}, 0.16f, dark);
            place.Beam({-67, 67, z + dz * 0.4f}, {-110, 48.1f, z + dz}, 0.16f, dark);
            place.Beam({-67, 67, z + dz * 0.4f}, {tail, 48.1f, z + dz}, 0.16f, dark);
        }
        place.Box({-69, 67, z - 1.2f}, {-65, 69, z + 1.2f}, paint);
        place.LampBox({-67.3f, 69, z - 0.3f}, {-66.7f, 69.5f, z + 0.3f}, Color("#ff3a2a"));
        if (look.lit) {
            place.Glow({-66.5f, 69.2f, z}, {1, 0, 0}, {6, 6}, Color("#ff3a2a") * 0.6f);
            for (float x = tip + 4; x < tail; x += 12) {
                place.LampBox({x - 0.3f, 43.6f, z - 0.3f}, {x + 0.3f, 44, z + 0.3f}, Color("#fff0d0"));
                place.Glow({x, 43.5f, z + 2.6f}, {1, 0, 0}, {4, 3}, Color("#ffd8a0") * 0.4f);
            }
        }
    }
    // The water, darker out towards the sea, and ships moored along the quay.
    // Near the quay the water's picture is forty metres a cell; further out, where fog covers it, eighty.
    const Patch& water = sheet["water"];
    for (float z = from; z < to; z += 80) {
        for (float x = -562; x < -82 - 1e-3f;) {
            const float cell = x < -322 ? 80.0f : 40.0f;
            const auto tone = [&](float px) {
                return glm::mix(Color("#2a6f8c"), Color("#3f97b5"), (px + 562) / 480);
            };
            for (float cz = z; cz < z + 80 - 1e-3f; cz += cell) {
                place.Shaded(Coat::lit,
                             {Vector3(x, -1.2f, cz), Vector3(x, -1.2f, cz + cell),
                              Vector3(x + cell, -1.2f, cz + cell), Vector3(x + cell, -1.2f, cz)},
                             {0, 1, 0}, {tone(x), tone(x), tone(x + cell), tone(x + cell)}, water);
            }
            x += cell;
        }
    }
    for (float z = 120; z < to; z += 380 + random.Value() * 120) {
        const float length = 180 + random.Value() * 60;
        const Rgba hull = random.Chance(0.5f) ? Color("#263b5a") : Color("#4a2226");
        place.Box({-112, -1.2f, z}, {-84, 9, z + length}, hull);
        place.Box({-112, 9, z}, {-84, 9.4f, z + length}, Color("#b23a2a"));
        place.Box({-108, 9.4f, z + length - 30}, {-88, 26, z + length - 12}, Color("#eef0f2"));
        for (float cz = z + 10; cz < z + length - 40; cz += 12.5f) {
            for (float cx = -110; cx < -86; cx += 2.5f) {
                const int h = 1 + random.Range(0, 4);
                place.Box({cx, 9.4f, cz}, {cx + 2.4f, 9.4f + h * 2.6f, cz + 12.2f},
                          paints[random.Index(paints.size())] * 0.9f);
            }
        }
    }
    // Light masts along the strip.
    for (float z = -40; z < kMile + kRunOff; z += 60) {
        place.Pole({-kBarrier - 2.2f, 0, z}, 0.18f, 14, Color("#9aa0a8"));
        place.Box({-kBarrier - 3.2f, 14, z - 1.1f}, {-kBarrier - 1.2f, 14.15f, z + 1.1f}, Color("#6d737b"));
        // Four floodlights on the frame, turned to the strip; their glass pale by day, bright at dusk.
        for (const float dz : {-0.8f, -0.27f, 0.27f, 0.8f}) {
            place.Box({-kBarrier - 2.4f, 14.15f, z + dz - 0.22f}, {-kBarrier - 1.9f, 14.6f, z + dz + 0.22f},
                      Color("#5a6068"));
            place.Panel(Coat::lamp, {-kBarrier - 1.88f, 14.2f, z + dz - 0.18f}, {0, 0, 0.36f}, {0, 0.36f, 0},
                        {}, look.lit ? Color("#fff4dc") : Color("#dfe6ea"));
        }
        if (look.lit) {
            place.Glow({-kBarrier - 1.7f, 14.4f, z}, {1, 0, 0}, {5, 3}, Color("#ffd8a0") * 0.6f);
            place.RoundGlow({-kBarrier - 1.65f, 14.4f, z}, {1, 0, 0}, {14, 8}, Color("#ff9a50") * 0.14f);
            place.RoundGlow({-1.5f, 0.02f, z}, {0, 1, 0}, {12, 14}, Color("#ffc890") * 0.1f);
        }
    }
}

}  // namespace Tavro::Bake::Strips
