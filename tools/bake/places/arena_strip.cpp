#include <stdexcept>

#include <fmt/core.h>

#include "bake/places/arena_scenery.h"

namespace Tavro::Bake::Strips {
namespace {

/// How far past its line a finish's gantry stands, in metres.
constexpr float kGantryPast = 6;

class Strip {
public:
    Strip(PlaceBuilder& place, const Look& look, float finish)
        : place_(place), look_(look), finish_(finish) {}

    void Build() {
        Road();
        Lines();
        StartGantry();
        // A timing line with its posts at every length, and over each its chequered line and gantry, of which
        // the game shows only its race's own: one gantry over the road, wherever the race ends.
        for (const float at : kFinishes) {
            TimingLine(at);
            place_.Apart(FinishName(at), at == finish_);
            FinishLine(at);
            place_.Together();
        }
        Barriers();
        Markers();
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
        const auto pictures = [&](std::string_view name) {
            return std::pair(&place_.sheets().surfaces[name],
                             &place_.sheets().surfaces[std::string(name) + std::string(kSmeared)]);
        };
        const auto asphalt = pictures("asphalt");
        // The launch is cast in concrete, which holds the rubber that the burnouts lay down.
        const auto pad = pictures("pad");
        constexpr float kPadEnd = 96;
        const Rgba concrete = look_.concrete;
        const auto shoulderGround = pictures(look_.shoulder);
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
                const Vector2 from(u0, v0);
                const Vector2 to(u1, v1);
                const auto [picture, smeared] = shoulder ? shoulderGround : launch ? pad : asphalt;
                place_.Road(corners, colors, picture->Part(from, to), smeared->Part(from, to));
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
            place_.PassingBox({-0.09f, 0.01f, z}, {0.09f, 0.01f, z + 9}, look_.line);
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
                       white ? look_.line : Color("#1a1a1a"), 0.016f);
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
        // Low enough that its far leg and the banner on it stand in the race camera's picture at the line.
        constexpr float kHeight = 4.3f;
        Gantry(-3, frame, kHeight);
        place_.Box({-kBarrier - 0.6f, kHeight - 0.55f, -2.78f}, {-1.2f, kHeight - 0.05f, -2.72f},
                   Color("#0e6fae"));
        place_.LampBox({-kBarrier - 0.4f, kHeight - 0.42f, -2.72f}, {-1.4f, kHeight - 0.36f, -2.68f},
                       Color("#9ce2ff"));
        // The starting lights stand on a post between the lanes, a little behind the line, so that the
        // camera sees them over the near car's roof: three ambers over green and red for each lane.
        constexpr float kZ = -2.6f;
        constexpr float kTop = 3.05f;
        constexpr float kRow = 0.27f;
        constexpr float kLamp = 0.095f;
        place_.Box({-0.07f, 0, kZ - 0.12f}, {0.07f, kTop - 5 * kRow, kZ - 0.02f}, frame);
        place_.Box({-0.3f, kTop - 5 * kRow - 0.06f, kZ - 0.16f}, {0.3f, kTop + 0.08f, kZ - 0.02f},
                   Color("#1b1d22"));
        for (const float x : {-0.3f, 0.27f}) {
            place_.Box({x, kTop - 5 * kRow - 0.06f, kZ - 0.03f}, {x + 0.03f, kTop + 0.08f, kZ},
                       Color("#f0b91c"));
        }
        for (int row = 0; row < 5; ++row) {
            const float y = kTop - kRow / 2 - row * kRow;
            const Rgba light = row < 3 ? Color("#ffb21c") : (row == 3 ? Color("#39e05a") : Color("#ff3020"));
            for (const float x : {-0.13f, 0.13f}) {
                place_.LampBox({x - kLamp, y - kLamp, kZ - 0.03f}, {x + kLamp, y + kLamp, kZ + 0.02f},
                               light * 0.5f);
                place_.Panel(Coat::lamp, {x + kLamp, y - kLamp, kZ + 0.025f}, {-2 * kLamp, 0, 0},
                             {0, 2 * kLamp, 0}, place_.sheets().surfaces["lens"], light);
                // A visor over each lamp.
                place_.Box({x - 0.11f, y + kLamp + 0.005f, kZ - 0.02f},
                           {x + 0.11f, y + kLamp + 0.025f, kZ + 0.12f}, Color("#1b1d22"));
                place_.Glow({x, y, kZ + 0.06f}, {0, 0, 1}, {0.6f, 0.6f}, light * 0.45f);
                place_.Glow({x + 0.1f, y, kZ - 0.05f}, {1, 0, 0}, {0.6f, 0.6f}, light * 0.45f);
            }
        }
    }

    /// A plain line across the road between two posts with their red lamps, where a length ends.
    void TimingLine(float z) {
        Stripe(-kRoadHalf, kRoadHalf, z - 0.15f, z + 0.15f, look_.line);
        const Rgba post = Color("#2a2d33");
        for (const float x : {-kBarrier - 0.3f, kBarrier + 0.3f}) {
            place_.Box({x - 0.1f, 0, z - 0.1f}, {x + 0.1f, 1.4f, z + 0.1f}, post);
            place_.LampBox({x - 0.12f, 1.4f, z - 0.12f}, {x + 0.12f, 1.55f, z + 0.12f}, Color("#ff4030"));
            place_.Glow({x, 1.48f, z}, {1, 0, 0}, {0.8f, 0.8f}, Color("#ff4030") * 0.4f);
        }
    }

    /// The chequered line over the timing line, and the gantry.
    void FinishLine(float z) {
        Checker(z - 0.5f, 1);
        // The race camera waits beside the line and looks across it, and a little down the strip as the cars
        // cross: a gantry on the line would stand edge on beside it, its beam over the camera's head. A few
        // metres on, it spans the road in the picture, with the cars under it. Low enough for the camera to
        // see the chequered banner under its beam.
        constexpr float kHeight = 3.6f;
        const float at = z + kGantryPast;
        Gantry(at, Color("#2b2f38"), kHeight);
        const float from = -kBarrier - 0.8f;
        const float span = kCameraSide + kBarrier + 1.8f;
        constexpr int kSquares = 24;
        for (int i = 0; i < kSquares; ++i) {
            for (int row = 0; row < 2; ++row) {
                const float x = from + static_cast<float>(i) * span / kSquares;
                place_.Box({x, kHeight - 0.8f + row * 0.4f, at - 0.3f},
                           {x + span / kSquares, kHeight - 0.4f + row * 0.4f, at + 0.3f},
                           (i + row) % 2 ? Color("#111111") : Color("#f2f2f2"));
            }
        }
        // The far leg's face towards the camera, chequered too.
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 2; ++column) {
                const float y = 0.4f + row * 0.5f;
                const float z0 = at - 0.25f + column * 0.25f;
                place_.Box({-kBarrier - 0.34f, y, z0}, {-kBarrier - 0.33f, y + 0.5f, z0 + 0.25f},
                           (row + column) % 2 ? Color("#111111") : Color("#f2f2f2"));
            }
        }
    }

    void Barriers() {
        // A concrete wall on the far side, with a fence above; a low rail behind the camera.
        for (float z = -kBehindStart; z < kMile + kRunOff; z += 4) {
            const bool stripe = static_cast<int>((z + kBehindStart) / 4) % 2 == 0;
            place_.Box({-kBarrier - 0.5f, 0, z}, {-kBarrier, 0.9f, z + 4}, look_.barrier * Noise(0.04f),
                       {.side = place_.sheets().surfaces["barrier"]});
            place_.PassingBox({-kBarrier - 0.02f, 0.55f, z}, {-kBarrier + 0.01f, 0.8f, z + 4},
                              stripe ? look_.barrierStripe : look_.line);
            place_.PassingBox({-kBarrier - 0.3f, 0.9f, z - 0.04f}, {-kBarrier - 0.22f, 3.2f, z + 0.04f},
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

    void Markers() {
        // Marker posts on the far shoulder, nearer than the wall and close together, so that at speed the
        // race camera sees them flick past; a white post with a red reflector near its top.
        constexpr float kX = -kRoadHalf - 0.9f;
        constexpr float kEvery = 5;
        const Rgba white = look_.lit ? Color("#d8dce2") : Color("#eef0f2");
        const Rgba red = Color("#e0281c");
        for (float z = -kBehindStart + kEvery / 2; z < kMile + kRunOff - 60; z += kEvery) {
            // Not in the way of a gantry's leg or a finish post.
            const bool clear = std::abs(z + 3) > 2 && std::ranges::none_of(kFinishes, [&](float finish) {
                                   return std::abs(z - finish - kGantryPast) < 2;
                               });
            if (!clear) {
                continue;
            }
            place_.PassingBox({kX - 0.06f, 0, z - 0.06f}, {kX + 0.06f, 1.05f, z + 0.06f}, white);
            // The reflector faces the camera alone, and glows where the lamps are on.
            place_.PassingBox({kX + 0.06f, 0.8f, z - 0.05f}, {kX + 0.064f, 0.95f, z + 0.05f}, red, look_.lit);
        }
    }

    /// Seven-segment figures, so that a board can say how far it stands from the start.
    void Figure(int digit, float x, float y, float z, float height, Rgba color) {
        static constexpr std::array<int, 10> kSegments{0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                                       0x6d, 0x7d, 0x07, 0x7f, 0x6f};
        const float w = height * 0.5f;
        const float t = height * 0.12f;
        const float h = height / 2;
        // a top, b top right, c bottom right, d bottom, e bottom left, f top left, g middle; z grows
        // rightward as seen from the camera.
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
                place_.PassingBox({x, y + v0, z + u0}, {x + 0.02f, y + v1, z + u1}, color, true);
            }
        }
    }

    void Board(float z, int metres, bool mark) {
        const float x = -kBarrier - 1.4f;
        const Rgba face = mark ? Color("#f5c400") : look_.board;
        place_.PassingBox({x - 0.08f, 0, z - 1.3f}, {x, 3.4f, z - 1.2f}, Color("#3a3d44"));
        place_.PassingBox({x - 0.08f, 0, z + 1.2f}, {x, 3.4f, z + 1.3f}, Color("#3a3d44"));
        place_.PassingBox({x - 0.12f, 2.0f, z - 1.5f}, {x + 0.002f, 3.6f, z + 1.5f}, face);
        const std::string text = std::to_string(metres);
        const float size = 1.0f;
        const float advance = size * 0.68f;
        float left = z - advance * static_cast<float>(text.size()) / 2 + 0.04f;
        const Rgba ink = mark ? Color("#151515") : Color("#f4f6f8");
        for (const char c : text) {
            Figure(c - '0', x + 0.005f, 2.3f, left, size, look_.lit ? ink : ink * 0.95f);
            left += advance;
        }
    }

    void Boards() {
        for (int metres = 100; metres <= 1600; metres += 100) {
            // Where a finish's own board stands, a plain one beside it would only crowd or cover it.
            const bool marked = std::ranges::any_of(kFinishes, [&](float finish) {
                return std::abs(finish - 8 - static_cast<float>(metres)) < 8;
            });
            if (!marked) {
                Board(static_cast<float>(metres), metres, false);
            }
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

}  // namespace

std::string FinishName(float finish) {
    return "finish_" + std::to_string(std::lround(finish));
}

void BuildStrip(const Json& source, PlaceBuilder& place, const Look& look) {
    const float finish = source.GetFloat("finish", kFinishes[1]);
    const auto own = std::ranges::find_if(kFinishes, [&](float at) { return std::abs(at - finish) < 0.5f; });
    if (own == kFinishes.end()) {
        throw std::runtime_error(fmt::format("A strip's finish of {} m is none of its lengths", finish));
    }
    Strip(place, look, *own).Build();
}

}  // namespace Tavro::Bake::Strips
