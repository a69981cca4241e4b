// The drag strips. The track runs along +z from the start line at z = 0; the lanes lie at x = ±2. The race
// camera stands at x = 6 and looks across the track, so the far side (x < 0) is what the player sees.
#include <cmath>

#include <glm/geometric.hpp>

#include "bake/places/place_builder.h"
#include "bake/places/places.h"

namespace Tavro::Bake {
namespace {

/// Every arena reaches past the longest race, whatever length a stage gives it.
constexpr float kMile = 1608.3f;
constexpr std::array<float, 4> kFinishes{201.165f, 402.33f, 804.66f, kMile};
constexpr float kRunOff = 300;
constexpr float kBehindStart = 80;
constexpr float kRoadHalf = 4.6f;
constexpr float kBarrier = 6.6f;
constexpr float kCameraSide = 7.4f;

struct Look {
    bool night = false;
    Rgba asphalt, line, rubber, barrier, barrierStripe, board, ground;
    Vector3 ambient, sky, sunColor, sunTowards;
    Rgba fog;
    float fogStart = 0, fogEnd = 0;
};

Look LookOf(const Json& source) {
    Look look;
    look.night = source.GetString("kind") == "city";
    if (look.night) {
        look.asphalt = Color("#24272f");
        look.line = Color("#d8dade");
        look.rubber = Color("#101114");
        look.barrier = Color("#8a8f99");
        look.barrierStripe = Color("#c23b3b");
        look.board = Color("#1a2a44");
        look.ground = Color("#24262c");
        look.ambient = {0.2f, 0.22f, 0.32f};
        look.sky = {0.06f, 0.07f, 0.12f};
        look.sunColor = {0.55f, 0.6f, 0.9f};
        look.sunTowards = normalize(Vector3(-0.4f, 0.7f, 0.5f));
        look.fog = {0.1f, 0.09f, 0.16f, 1};
        look.fogStart = 40;
        look.fogEnd = 520;
    } else {
        look.asphalt = Color("#5a5d62");
        look.line = Color("#f4f4f0");
        look.rubber = Color("#26272a");
        look.barrier = Color("#c9c8c2");
        look.barrierStripe = Color("#2b64c6");
        look.board = Color("#0f3d73");
        look.ground = Color("#8d8778");
        look.ambient = {0.62f, 0.66f, 0.74f};
        look.sky = {0.55f, 0.65f, 0.8f};
        look.sunColor = {1.0f, 0.93f, 0.82f};
        look.sunTowards = normalize(Vector3(0.55f, 0.62f, -0.55f));
        look.fog = {0.74f, 0.83f, 0.91f, 1};
        look.fogStart = 70;
        look.fogEnd = 760;
    }
    return look;
}

/// Street lamps at night: a warm pool every so often on both sides.
struct Lamps {
    std::vector<Vector3> at;
    Vector3 color{1.0f, 0.74f, 0.45f};

    Vector3 On(const Vector3& position, const Vector3& normal) const {
        Vector3 sum(0);
        const auto near = std::lower_bound(at.begin(), at.end(), position.z - 45,
                                           [](const Vector3& lamp, float z) { return lamp.z < z; });
        for (auto lamp = near; lamp != at.end() && lamp->z < position.z + 45; ++lamp) {
            const Vector3 to = *lamp - position;
            const float d2 = dot(to, to);
            const float facing = glm::max(dot(normal, to / std::sqrt(d2 + 1e-6f)), 0.0f) * 0.8f + 0.2f;
            sum += color * (95.0f / (d2 + 30.0f)) * facing;
        }
        return sum;
    }
};

class Strip {
public:
    Strip(const Json& source, PlaceBuilder& place, const Look& look)
        : place_(place), look_(look), finish_(source.GetFloat("finish", 402.33f)) {}

    void Build() {
        Road();
        Lines();
        StartGantry();
        for (const float finish : kFinishes) {
            FinishLine(finish, finish == finish_);
        }
        Barriers();
        Boards();
        RunOffEnd();
    }

private:
    float Noise(float amount) { return 1 + amount * (place_.random().Value() * 2 - 1); }

    void Road() {
        // Columns across the road: rubber lies in the tyres' tracks, heaviest at the launch, where more
        // columns keep it there. Further down the strip it has faded, and fewer will do.
        const std::vector<float> fine{-kBarrier, -kRoadHalf, -3.4f, -3.1f,     -2.7f,    -2.0f, -1.3f,
                                      -0.9f,     -0.6f,      0,     0.6f,      0.9f,     1.3f,  2.0f,
                                      2.7f,      3.1f,       3.4f,  kRoadHalf, kBarrier, 14};
        const std::vector<float> coarse{-kBarrier, -kRoadHalf, -3.1f, -2.7f, -1.3f,     -0.9f,    0,
                                        0.9f,      1.3f,       2.7f,  3.1f,  kRoadHalf, kBarrier, 14};
        constexpr float kFineEnd = 400;
        const auto rubberAt = [&](float x, float z) {
            const float lane = std::abs(std::abs(x) - 2);
            const float inTrack = std::abs(lane - 0.9f) < 0.25f ? 1.0f : (lane < 0.6f ? 0.35f : 0);
            const float launch = z < 0 ? glm::clamp(1 + z / 25, 0.0f, 1.0f) : std::exp(-z / 120) + 0.25f;
            // Each track wears unevenly: darker where wheels spun, lighter where they gripped.
            const float wear =
                0.8f + 0.22f * std::sin(z * 0.37f + x * 2.1f) + 0.14f * std::sin(z * 1.13f + x);
            return glm::clamp(inTrack * launch * wear, 0.0f, 0.9f);
        };
        const float step = 4;
        const Patch& asphalt = place_.sheets().surfaces["asphalt"];
        // The launch is cast in concrete, which holds the rubber that the burnouts lay down.
        const Patch& pad = place_.sheets().surfaces["pad"];
        constexpr float kPadEnd = 96;
        const Rgba concrete = look_.night ? Color("#383b44") : Color("#a9aaa6");
        const Patch& shoulderGround = place_.sheets().surfaces[look_.night ? "pavement" : "quay"];
        for (float z = -kBehindStart; z < kMile + kRunOff; z += step) {
            const float shade = Noise(0.05f);
            const std::vector<float>& xs = z < kFineEnd ? fine : coarse;
            for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
                const bool shoulder = i == 0 || i + 2 >= xs.size();
                const bool launch = !shoulder && z < kPadEnd;
                const Rgba base = shoulder ? look_.ground : (launch ? concrete : look_.asphalt) * shade;
                std::array<Rgba, 4> colors{};
                const std::array<Vector3, 4> corners{Vector3(xs[i], 0, z), Vector3(xs[i], 0, z + step),
                                                     Vector3(xs[i + 1], 0, z + step),
                                                     Vector3(xs[i + 1], 0, z)};
                for (int c = 0; c < 4; ++c) {
                    const float r = shoulder ? 0 : rubberAt(corners[c].x, corners[c].z);
                    colors[c] = glm::mix(base, look_.rubber, r * 0.8f);
                }
                // The asphalt's picture spans the road from kerb to kerb, and a shoulder takes a strip of the
                // ground's. Past the kerb on the camera's side the picture starts again.
                const float wrap = xs[i] >= kRoadHalf - 1e-3f ? 1.0f : 0.0f;
                const float u0 = shoulder ? 0.15f : (xs[i] + kRoadHalf) / (2 * kRoadHalf) - wrap;
                const float u1 = shoulder ? u0 + (xs[i + 1] - xs[i]) / 10
                                          : (xs[i + 1] + kRoadHalf) / (2 * kRoadHalf) - wrap;
                const float v0 =
                    shoulder
                        ? 0.1f + 0.5f * static_cast<float>(static_cast<int>((z + kBehindStart) / step) % 2)
                        : 0;
                const float v1 = shoulder ? v0 + step / 10 : 1;
                // Quads run (x0, z0), (x0, z1), (x1, z1), (x1, z0): the picture's v goes along z.
                place_.Shaded(Coat::lit, corners, {0, 1, 0}, colors,
                              (shoulder ? shoulderGround
                               : launch ? pad
                                        : asphalt)
                                  .Part({u0, v0}, {u1, v1}));
            }
        }
    }

    void Stripe(float x0, float x1, float z0, float z1, Rgba color, float lift = 0.01f) {
        place_.Quad(
            Coat::lit,
            {Vector3(x0, lift, z0), Vector3(x0, lift, z1), Vector3(x1, lift, z1), Vector3(x1, lift, z0)},
            {0, 1, 0}, color);
    }

    void Lines() {
        const Rgba edge = look_.line * 0.92f;
        for (float z = -kBehindStart; z < kMile + kRunOff; z += 20) {
            Stripe(-kRoadHalf, -kRoadHalf + 0.18f, z, z + 20, edge);
            Stripe(kRoadHalf - 0.18f, kRoadHalf, z, z + 20, edge);
            // The dashes between the lanes are what the eye counts going past.
            Stripe(-0.09f, 0.09f, z, z + 9, look_.line);
        }
        // The burnout boxes, behind the line.
        Stripe(-4.2f, -0.3f, -18, -17.8f, look_.line);
        Stripe(0.3f, 4.2f, -18, -17.8f, look_.line);
    }

    void Checker(float z, float depth) {
        const float size = 0.5f;
        int column = 0;
        for (float x = -kRoadHalf; x < kRoadHalf - 1e-3f; x += size, ++column) {
            for (int row = 0; row < 2; ++row) {
                const bool white = (column + row) % 2 == 0;
                Stripe(x, x + size, z + row * depth / 2, z + (row + 1) * depth / 2,
                       white ? look_.line : Color("#1a1a1a"), 0.012f);
            }
        }
    }

    void Gantry(float z, Rgba frame, float height) {
        for (const float x : {-kBarrier - 0.6f, kCameraSide + 0.8f}) {
            place_.Box({x - 0.25f, 0, z - 0.25f}, {x + 0.25f, height, z + 0.25f}, frame);
        }
        place_.Box({-kBarrier - 0.8f, height, z - 0.35f}, {kCameraSide + 1, height + 1.1f, z + 0.35f}, frame);
    }

    void StartGantry() {
        Stripe(-kRoadHalf, kRoadHalf, -0.1f, 0.1f, look_.line, 0.012f);
        const Rgba frame = Color("#30343c");
        Gantry(-3, frame, 6);
        // The starting lights hang over the middle: a column of amber over red and green for each lane.
        place_.Box({-0.5f, 2.2f, -3.2f}, {0.5f, 6, -2.8f}, Color("#1b1d22"));
        for (const float x : {-0.5f, 0.44f}) {
            place_.Box({x, 2.2f, -2.82f}, {x + 0.06f, 6, -2.78f}, Color("#f0b91c"));
        }
        for (int row = 0; row < 5; ++row) {
            const float y = 5.6f - row * 0.65f;
            const Rgba light = row < 3 ? Color("#ffb21c") : (row == 3 ? Color("#39e05a") : Color("#ff3020"));
            for (const float x : {-0.22f, 0.22f}) {
                place_.LampBox({x - 0.13f, y - 0.13f, -2.85f}, {x + 0.13f, y + 0.13f, -2.75f}, light * 0.5f);
                place_.Panel(Coat::lamp, {x + 0.13f, y - 0.13f, -2.745f}, {-0.26f, 0, 0}, {0, 0.26f, 0},
                             place_.sheets().surfaces["lens"], light);
                // A visor over each lamp.
                place_.Box({x - 0.16f, y + 0.14f, -2.8f}, {x + 0.16f, y + 0.17f, -2.55f}, Color("#1b1d22"));
                place_.Glow({x, y, -2.7f}, {0, 0, 1}, {0.9f, 0.9f}, light * 0.45f);
                place_.Glow({x + 0.14f, y, -3}, {1, 0, 0}, {0.9f, 0.9f}, light * 0.45f);
            }
        }
        // The banner over the gantry.
        place_.Box({-4, 6.1f, -3.45f}, {4, 7.0f, -3.4f}, Color("#0e6fae"));
        place_.LampBox({-3.8f, 6.3f, -3.5f}, {3.8f, 6.36f, -3.46f}, Color("#9ce2ff"));
    }

    void FinishLine(float z, bool main) {
        Checker(z - 0.5f, 1);
        const Rgba post = Color("#2a2d33");
        for (const float x : {-kBarrier - 0.3f, kBarrier + 0.3f}) {
            place_.Box({x - 0.1f, 0, z - 0.1f}, {x + 0.1f, 1.4f, z + 0.1f}, post);
            place_.LampBox({x - 0.12f, 1.4f, z - 0.12f}, {x + 0.12f, 1.55f, z + 0.12f}, Color("#ff4030"));
            place_.Glow({x, 1.48f, z}, {1, 0, 0}, {0.8f, 0.8f}, Color("#ff4030") * 0.4f);
        }
        if (main) {
            Gantry(z + 1.2f, Color("#2b2f38"), 6.5f);
            // A chequered banner, readable from the side.
            for (int i = 0; i < 16; ++i) {
                for (int row = 0; row < 2; ++row) {
                    const float x = -kBarrier - 0.8f + i * (kCameraSide + kBarrier + 1.8f) / 16;
                    const float w = (kCameraSide + kBarrier + 1.8f) / 16;
                    place_.Box({x, 6.6f + row * 0.45f, z + 0.8f}, {x + w, 7.05f + row * 0.45f, z + 0.85f},
                               (i + row) % 2 ? Color("#111111") : Color("#f2f2f2"));
                }
            }
        }
    }

    void Barriers() {
        // A concrete wall on the far side, with a fence above; a low rail behind the camera.
        for (float z = -kBehindStart; z < kMile + kRunOff; z += 4) {
            const bool stripe = static_cast<int>((z + kBehindStart) / 4) % 2 == 0;
            place_.Box({-kBarrier - 0.5f, 0, z}, {-kBarrier, 0.9f, z + 4}, look_.barrier * Noise(0.04f),
                       {.side = place_.sheets().surfaces["barrier"]});
            place_.Box({-kBarrier - 0.02f, 0.55f, z}, {-kBarrier + 0.01f, 0.8f, z + 4},
                       stripe ? look_.barrierStripe : look_.line);
            place_.Box({-kBarrier - 0.3f, 0.9f, z - 0.04f}, {-kBarrier - 0.22f, 3.2f, z + 0.04f},
                       Color("#4b4f56"));
            place_.Box({kCameraSide, 0, z}, {kCameraSide + 0.35f, 0.7f, z + 4}, look_.barrier,
                       {.side = place_.sheets().surfaces["barrier"]});
        }
        // The fence: a thin rail at its top and middle.
        for (float z = -kBehindStart; z < kMile + kRunOff; z += 40) {
            place_.Box({-kBarrier - 0.3f, 3.1f, z}, {-kBarrier - 0.22f, 3.2f, z + 40}, Color("#4b4f56"));
            place_.Box({-kBarrier - 0.3f, 2.0f, z}, {-kBarrier - 0.22f, 2.06f, z + 40}, Color("#4b4f56"));
        }
    }

    /// Seven-segment figures, so that a board can say how far it stands from the start.
    void Figure(int digit, float x, float y, float z, float height, Rgba color) {
        static constexpr std::array<int, 10> kSegments{0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                                       0x6d, 0x7d, 0x07, 0x7f, 0x6f};
        const float w = height * 0.5f;
        const float t = height * 0.12f;
        const float h = height / 2;
        // a top, b top right, c bottom right, d bottom, e bottom left, f top left, g middle; z grows leftward
        // as seen from the camera.
        const std::array<std::array<float, 4>, 7> bars{{{0, height - t, w, height},
                                                        {w - t, h, w, height},
                                                        {w - t, 0, w, h},
                                                        {0, 0, w, t},
                                                        {0, 0, t, h},
                                                        {0, h, t, height},
                                                        {0, h - t / 2, w, h + t / 2}}};
        for (int s = 0; s < 7; ++s) {
            if (kSegments[digit] & (1 << s)) {
                const auto& [u0, v0, u1, v1] = bars[s];
                place_.LampBox({x, y + v0, z - u1}, {x + 0.02f, y + v1, z - u0}, color);
            }
        }
    }

    void Board(float z, int metres, bool mark) {
        const float x = -kBarrier - 1.4f;
        const Rgba face = mark ? Color("#f5c400") : look_.board;
        place_.Box({x - 0.08f, 0, z - 1.3f}, {x, 3.4f, z - 1.2f}, Color("#3a3d44"));
        place_.Box({x - 0.08f, 0, z + 1.2f}, {x, 3.4f, z + 1.3f}, Color("#3a3d44"));
        place_.Box({x - 0.12f, 2.0f, z - 1.5f}, {x, 3.6f, z + 1.5f}, face);
        const std::string text = std::to_string(metres);
        const float size = 1.0f;
        const float advance = size * 0.68f;
        float left = z + advance * static_cast<float>(text.size()) / 2 - 0.04f;
        const Rgba ink = mark ? Color("#151515") : Color("#f4f6f8");
        for (const char c : text) {
            Figure(c - '0', x + 0.005f, 2.3f, left, size, look_.night ? ink : ink * 0.95f);
            left -= advance;
        }
    }

    void Boards() {
        for (int metres = 100; metres <= 1600; metres += 100) {
            Board(static_cast<float>(metres), metres, false);
        }
        for (const float finish : kFinishes) {
            Board(finish - 8, static_cast<int>(std::lround(finish)), true);
        }
    }

    void RunOffEnd() {
        const float end = kMile + kRunOff;
        // Sand, and a catch net across the strip.
        Stripe(-kBarrier, kBarrier, end - 60, end, Color("#b59a6a"), 0.015f);
        for (float x = -kBarrier; x <= kBarrier; x += 2) {
            place_.Box({x - 0.06f, 0, end - 10}, {x + 0.06f, 3, end - 9.9f}, Color("#e8e8e8"));
        }
        place_.Box({-kBarrier, 2.7f, end - 10.1f}, {kBarrier, 2.9f, end - 9.8f}, Color("#ff6a00"));
        place_.Box({-kBarrier - 2, 0, end}, {kCameraSide + 2, 1.2f, end + 1}, look_.barrier);
    }

    PlaceBuilder& place_;
    const Look& look_;
    float finish_;
};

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
        for (const float x : {-20.0f, -56.0f}) {
            for (const float dz : {-6.0f, 6.0f}) {
                place.Box({x - 0.6f, 2, z + dz - 0.6f}, {x + 0.6f, 23, z + dz + 0.6f}, paint);
                place.Box({x - 0.9f, 0, z + dz - 1.6f}, {x + 0.9f, 1.3f, z + dz + 1.6f}, dark);
            }
            place.Box({x - 0.8f, 1.3f, z - 7.6f}, {x + 0.8f, 2.2f, z + 7.6f}, paint * 0.8f);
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
    }
    // The quay, and ship-to-shore cranes at its edge with their booms over the water.
    // The yard's slabs, ten metres a picture.
    const Patch& quay = place.sheets().surfaces["quay"];
    for (float z = from; z < to; z += 10) {
        for (const auto& [x0, x1] :
             {std::pair(-80.0f, -kBarrier - 0.5f), std::pair(kCameraSide + 0.35f, 40.0f)}) {
            for (float x = x0; x < x1 - 1e-3f; x += 10) {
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
    place.Box({-82, -2, from}, {-80, 0.3f, to}, Color("#6f6a60"));
    // Ship-to-shore cranes: a portal of braced legs, a lattice boom reaching out over the water and back
    // over the quay, the machinery house, and the stays from the apex.
    for (float z = 20; z < to; z += 240 + random.Value() * 80) {
        const Rgba paint = Color("#d9472b");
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
        // Four floodlights on the frame, turned to the strip; their glass pale by day.
        for (const float dz : {-0.8f, -0.27f, 0.27f, 0.8f}) {
            place.Box({-kBarrier - 2.4f, 14.15f, z + dz - 0.22f}, {-kBarrier - 1.9f, 14.6f, z + dz + 0.22f},
                      Color("#5a6068"));
            place.Panel(Coat::lamp, {-kBarrier - 1.88f, 14.2f, z + dz - 0.18f}, {0, 0, 0.36f}, {0, 0.36f, 0},
                        {}, Color("#dfe6ea"));
        }
    }
}

/// A mirror image on the wet road of a light that stands over (x, z): a streak from `fromX` to `nearX`, on
/// the camera's side. The race camera looks back along the track as well as across it, so the streak runs
/// from the light's foot back towards it, and stands upright in the picture as a reflection does.
void Reflection(PlaceBuilder& place, const Vector2& light, float fromX, float nearX, float width,
                Rgba color) {
    constexpr float kLean = 0.56f;
    const Patch& streak = place.sheets().glows["streak"];
    const auto on = [&](float x) { return Vector3(x, 0.03f, light.y + (x - light.x) * kLean); };
    const Vector3 across = normalize(Vector3(-kLean, 0, 1)) * (width / 2);
    // The streak's foot is its picture's bottom edge. Its strength is in the colour alone.
    place.Quad(Coat::glow, {on(fromX) - across, on(nearX) - across, on(nearX) + across, on(fromX) + across},
               {0, 1, 0}, Rgba(Vector3(color), 1), streak);
}

/// Towers with lit windows, shops and their signs in neon, and the lamps that light the road, all of it
/// mirrored in the wet asphalt.
void City(PlaceBuilder& place, const Lamps& lamps) {
    Random& random = place.random();
    const Sheet& sheet = place.sheets().surfaces;
    const Sheet& glows = place.sheets().glows;
    const float from = -kBehindStart - 100;
    const float to = kMile + kRunOff + 100;
    struct Style {
        std::array<std::string_view, 2> tiles;
        Rgba body;
        Rgba light;  ///< What its windows throw on the road.
    };
    const std::array<Style, 3> styles{
        {{{"facade_glass_1", "facade_glass_2"}, Color("#1b2533"), Color("#bfe0ff")},
         {{"facade_brick_1", "facade_brick_2"}, Color("#4a2d26"), Color("#ffc98a")},
         {{"facade_concrete_1", "facade_concrete_2"}, Color("#3d4047"), Color("#ffd9a0")}}};
    constexpr std::array<std::string_view, 3> kShops{"shop_noodles", "shop_arcade", "shop_market"};
    struct Sign {
        std::string_view name;
        Rgba color;
    };
    const std::array<Sign, 7> signs{{{"neon_nova", Color("#ff3ad0")},
                                     {"neon_kiko", Color("#29e6ff")},
                                     {"neon_zephyr", Color("#ff5a3a")},
                                     {"neon_lumen", Color("#b4ff3a")},
                                     {"neon_pixel", Color("#ffc83a")},
                                     {"neon_orbit", Color("#7a8bff")},
                                     {"neon_market", Color("#3affa0")}}};
    // A facade's picture is three bays of 2.6 metres and three storeys of 3.4, over a shop's height.
    constexpr float kBay = 7.8f;
    constexpr float kStoreys = 10.2f;
    constexpr float kStreet = 4.4f;
    // The pavement, in flags.
    const Patch& pavement = sheet["pavement"];
    for (float z = from; z < to; z += 10) {
        for (float x = -22; x < -kBarrier - 0.5f - 1e-3f; x += 10) {
            const float x1 = std::min(x + 10, -kBarrier - 0.5f);
            place.Quad(Coat::lit,
                       {Vector3(x, 0.15f, z), Vector3(x, 0.15f, z + 10), Vector3(x1, 0.15f, z + 10),
                        Vector3(x1, 0.15f, z)},
                       {0, 1, 0}, Color("#3b3d44"), pavement.Part({0, 0}, {(x1 - x) / 10, 1}));
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = from; z < to;) {
            const int bays = 2 + random.Range(0, 4);
            const float width = bays * kBay;
            const float depth = 16 + random.Value() * 20;
            const int rows = 1 + random.Range(0, 3) + (random.Chance(0.35f) ? random.Range(2, 9) : 0);
            const float height = kStreet + rows * kStoreys + 0.8f;
            const float front = side < 0 ? -22 : 24;
            const float back = front + side * depth;
            const Style& style = styles[random.Index(styles.size())];
            place.Box({std::min(front, back), 0, z}, {std::max(front, back), height, z + width}, style.body);
            // The face towards the strip, a picture for each three bays and three storeys, lit from within.
            const float face = front - side * 0.04f;
            const Vector3 right(0, 0, -side * kBay);
            for (int row = 0; row < rows; ++row) {
                for (int bay = 0; bay < bays; ++bay) {
                    const float z0 = side < 0 ? z + bay * kBay : z + (bay + 1) * kBay;
                    const float shade = 0.8f + 0.2f * random.Value();
                    place.Panel(Coat::lamp, {face, kStreet + row * kStoreys, z0}, right, {0, kStoreys, 0},
                                sheet[style.tiles[random.Index(2)]], Rgba(Vector3(shade), 1));
                }
            }
            // Its windows, softly, on the road.
            if (side < 0) {
                Reflection(place, {face, z + width / 2}, -kBarrier, 2.5f, width * 0.6f, style.light * 0.22f);
            }
            // Shops at street level; on the far side, each with a sign in neon over it.
            const int shops = std::max(1, static_cast<int>(std::lround(width / 12)));
            const float shopWidth = width / static_cast<float>(shops);
            for (int shop = 0; shop < shops; ++shop) {
                const float z0 = side < 0 ? z + shop * shopWidth : z + (shop + 1) * shopWidth;
                place.Panel(Coat::lamp, {face - side * 0.01f, 0, z0}, {0, 0, -side * shopWidth},
                            {0, kStreet, 0}, sheet[kShops[random.Index(kShops.size())]],
                            Rgba(Vector3(0.78f), 1));
                const float middle = z + (static_cast<float>(shop) + 0.5f) * shopWidth;
                if (side < 0) {
                    Reflection(place, {face, middle}, -kBarrier, 1.5f, shopWidth * 0.5f,
                               Color("#ffdca0") * 0.4f);
                }
                if (side < 0 && random.Chance(0.75f)) {
                    const Sign& sign = signs[random.Index(signs.size())];
                    const float length = std::min(shopWidth - 1, 9.0f + random.Value() * 3);
                    const float y = kStreet + 0.5f + random.Value() * 1.5f;
                    place.Box({face, y + 0.2f, middle - length / 2 - 0.2f},
                              {face + 0.15f, y + length / 4 - 0.2f, middle + length / 2 + 0.2f},
                              Color("#15161a"));
                    place.Panel(Coat::glow, {face + 0.3f, y, middle - length / 2}, {0, 0, length},
                                {0, length / 4, 0}, glows[sign.name], kWhite);
                    place.Glow({face + 0.1f, y + length / 8, middle}, {1, 0, 0},
                               {length * 1.5f, length * 0.7f}, sign.color * 0.16f);
                    Reflection(place, {face, middle}, -kBarrier, 3.5f, length * 0.5f, sign.color);
                }
            }
            // On the roof: plant, a water tank, and on the tallest a mast with its warning light.
            const float roofX = front + side * depth * 0.5f;
            place.Box({roofX - 2, height, z + 2}, {roofX + 2, height + 1.6f, z + 5}, Color("#5a5e66"));
            if (random.Chance(0.5f)) {
                place.Pole({roofX + side * 3, height, z + width - 4}, 1.3f, 3, Color("#6a5a4a"), 8);
            }
            if (rows > 5) {
                place.Pole({roofX, height, z + width / 2}, 0.15f, 12, Color("#8a8f99"));
                place.LampBox({roofX - 0.25f, height + 12, z + width / 2 - 0.25f},
                              {roofX + 0.25f, height + 12.5f, z + width / 2 + 0.25f}, Color("#ff3030"));
                place.Glow({roofX + 0.3f, height + 12.25f, z + width / 2}, {1, 0, 0}, {3, 3},
                           Color("#ff3030") * 0.4f);
            }
            z += width + 2 + random.Value() * 8;
        }
    }
    // The lamps: a pole, an arm over the road, a head, its halo, the pool it lights and its mirror image.
    for (const Vector3& lamp : lamps.at) {
        const float side = lamp.x < 0 ? -1.0f : 1.0f;
        const float poleX = side < 0 ? -kBarrier - 1 : kCameraSide + 1;
        place.Pole({poleX, 0, lamp.z}, 0.12f, 9, Color("#555a63"));
        place.Box({std::min(poleX, lamp.x), 8.8f, lamp.z - 0.06f},
                  {std::max(poleX, lamp.x), 8.95f, lamp.z + 0.06f}, Color("#555a63"));
        place.LampBox({lamp.x - 0.5f, 8.55f, lamp.z - 0.22f}, {lamp.x + 0.5f, 8.7f, lamp.z + 0.22f},
                      Color("#fff1d0"));
        place.Glow({lamp.x + 0.3f, 8.5f, lamp.z}, {1, 0, 0}, {3.6f, 2.8f}, Color("#ffc070") * 0.55f);
        place.Glow({lamp.x, 0.02f, lamp.z}, {0, 1, 0}, {10, 10}, Color("#ffb060") * 0.16f);
        Reflection(place, {lamp.x, lamp.z}, lamp.x - 1.5f, kRoadHalf + 1.5f, 1.6f, Color("#ffd090"));
    }
}

Rgba DaySky(const Vector3& d, const Look& look) {
    const float up = d.y;
    Rgba sky = glm::mix(Color("#d7e6ef"), Color("#3f7fc6"),
                        glm::clamp(std::pow(glm::max(up, 0.0f), 0.6f), 0.0f, 1.0f));
    const float sun = glm::max(dot(d, look.sunTowards), 0.0f);
    sky += Rgba(Vector3(1, 0.9f, 0.7f) * (std::pow(sun, 400.0f) * 3 + std::pow(sun, 12.0f) * 0.25f), 0);
    return sky;
}

Rgba NightSky(const Vector3& d) {
    const float up = glm::max(d.y, 0.0f);
    Rgba sky = glm::mix(Color("#3a2a48"), Color("#070a16"), glm::clamp(std::pow(up, 0.45f), 0.0f, 1.0f));
    return sky;
}

/// Clouds or stars, and the sun, drawn on a box far around the strip.
void Sky(PlaceBuilder& place, const Look& look) {
    constexpr float kHalf = 640;
    constexpr float kTop = 420;
    const float z0 = -kHalf;
    const float z1 = kMile + kRunOff + kHalf;
    const auto color = [&](const Vector3& p) {
        const Vector3 middle(0, 0, glm::clamp(p.z, 0.0f, kMile));
        const Vector3 d = normalize(p - middle);
        return look.night ? NightSky(d) : DaySky(d, look);
    };
    // The band over the horizon has a picture of its own: air, clouds and a far shore. It repeats round the
    // place, and the plain gradient above it meets its top.
    const std::string_view bandName = look.night ? "sky_night" : "sky_day";
    const Sheet& sheet = place.sheets().sky;
    const bool banded = sheet.patches.contains(bandName);
    const Patch band = banded ? sheet[bandName] : Patch{};
    constexpr float kBandTop = 240;
    constexpr float kBandLength = 825;
    // The walls run round the strip as a stadium does: straight along its sides and round at its ends, so
    // that no corner shows. Each column is a piece of the path; the band's picture follows its length.
    std::vector<Vector3> path;
    constexpr int kCapSteps = 12;
    for (int i = 0; i <= kCapSteps; ++i) {
        const float a = 3.1415927f * static_cast<float>(i) / kCapSteps;
        path.push_back({-kHalf * std::cos(a), 0, kMile + kHalf * std::sin(a)});
    }
    for (int i = 0; i <= kCapSteps; ++i) {
        const float a = 3.1415927f * static_cast<float>(i) / kCapSteps;
        path.push_back({kHalf * std::cos(a), 0, -kHalf * std::sin(a)});
    }
    path.push_back(path.front());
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
    const Rgba top = look.night ? Color("#070a16") : Color("#3f7fc6");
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
    if (look.night) {
        for (int i = 0; i < 400; ++i) {
            const float z = random.Value() * kMile;
            const float y = 120 + random.Value() * 280;
            place.Glow({-kHalf + 1, y, z}, {1, 0, 0}, Vector2(1.5f + random.Value() * 2.5f),
                       Rgba(0.8f, 0.85f, 1, 1) * 0.5f);
        }
        // The moon.
        place.Glow({-kHalf + 2, 230, 400}, {1, 0, 0}, {60, 60}, Color("#f0f4ff") * 0.9f);
        place.Glow({-kHalf + 3, 230, 400}, {1, 0, 0}, {180, 180}, Color("#6070a0") * 0.25f);
    } else if (!banded) {
        // Soft clouds along the far side.
        for (int i = 0; i < 90; ++i) {
            const float z = z0 + random.Value() * (z1 - z0);
            const float y = 60 + random.Value() * 200;
            const float w = 60 + random.Value() * 140;
            place.Glow({-kHalf + 1, y, z}, {1, 0, 0}, {w, w * 0.3f},
                       Rgba(0.55f, 0.55f, 0.55f, 1) * (0.3f + 0.3f * random.Value()));
        }
    }
}

}  // namespace

/// The box of reflections repeats along the strip, a lamp's or a mast's spacing at a time; they are seen
/// from a stretch that stands for all the others, away from the start.
Vector3 ReflectionEye(const Look& look) {
    return {0, 8, look.night ? 288.0f : 300.0f};
}

PlaceArt BuildArena(const Json& source, const PlacePaths& paths, Sheets sheets) {
    const Look look = LookOf(source);
    Lamps lamps;
    if (look.night) {
        for (float z = -60; z < kMile + kRunOff; z += 32) {
            lamps.at.push_back({-3.2f, 8.5f, z});
            lamps.at.push_back({3.2f, 8.5f, z + 16});
        }
    }
    const Lighting lighting = [look, lamps](const Vector3& position, const Vector3& normal) {
        if (look.night) {
            return look.ambient * (0.6f + 0.4f * normal.y) + lamps.On(position, normal);
        }
        const float sun = glm::max(dot(normal, look.sunTowards), 0.0f);
        return look.ambient * (0.75f + 0.25f * normal.y) + look.sunColor * sun * 0.55f;
    };
    PlaceBuilder place(lighting, static_cast<std::uint64_t>(source.GetInt("seed", 1)), std::move(sheets));
    Strip(source, place, look).Build();
    if (look.night) {
        City(place, lamps);
    } else {
        Port(place, look);
    }
    Sky(place, look);

    const Vector3 ambient = look.night ? Vector3(0.3f, 0.28f, 0.36f) : Vector3(0.62f, 0.66f, 0.72f);
    nlohmann::json setting = {
        {"fog",
         {{"color", {look.fog.r, look.fog.g, look.fog.b}}, {"start", look.fogStart}, {"end", look.fogEnd}}},
        {"probes",
         {{{"position", {0, 1, 0}},
           {"terms",
            {{ambient.x, ambient.y, ambient.z}, {ambient.x * 0.3f, ambient.y * 0.3f, ambient.z * 0.35f}}}}}}};
    std::vector<Node> extra{ReflectionNode(paths, {0, 8, 0}, {30, 24, look.night ? 32.0f : 60.0f}, true),
                            SunNode(look.sunTowards, Rgba(look.sunColor, 1))};
    return {place.Finish("arena", {{"components", RootComponents(paths)}}, std::move(extra)),
            ReflectionEye(look), std::move(setting)};
}

}  // namespace Tavro::Bake
