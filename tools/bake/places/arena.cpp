// The drag strips. The track runs along +z from the start line at z = 0; the lanes lie at x = ±2. The race
// camera stands at x = 6 and looks across the track, so the far side (x < 0) is what the player sees.
#include <algorithm>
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

Look LookOf(const Json& source) {
    const std::string kind = source.GetString("kind");
    Look look;
    look.scene = kind == "city"       ? Scene::city
                 : kind == "yard"     ? Scene::yard
                 : kind == "airfield" ? Scene::airfield
                 : kind == "depot"    ? Scene::depot
                                      : Scene::port;
    // The day's port first; the others change what differs.
    look.asphalt = Color("#5a5d62");
    look.line = Color("#f4f4f0");
    look.rubber = Color("#26272a");
    look.barrier = Color("#c9c8c2");
    look.barrierStripe = Color("#2b64c6");
    look.board = Color("#0f3d73");
    look.ground = Color("#8d8778");
    look.concrete = Color("#a9aaa6");
    look.shoulder = "quay";
    look.band = "sky_day";
    look.horizon = Color("#d7e6ef");
    look.zenith = Color("#3f7fc6");
    look.ambient = {0.62f, 0.66f, 0.74f};
    look.sunColor = {1.0f, 0.93f, 0.82f};
    look.sunTowards = normalize(Vector3(0.55f, 0.62f, -0.55f));
    look.probe = {0.62f, 0.66f, 0.72f};
    look.fog = {0.74f, 0.83f, 0.91f, 1};
    look.fogStart = 70;
    look.fogEnd = 760;
    switch (look.scene) {
        case Scene::port: break;
        case Scene::city:
            look.lit = true;
            look.wet = true;
            look.asphalt = Color("#24272f");
            look.line = Color("#d8dade");
            look.rubber = Color("#101114");
            look.barrier = Color("#8a8f99");
            look.barrierStripe = Color("#c23b3b");
            look.board = Color("#1a2a44");
            look.ground = Color("#24262c");
            look.concrete = Color("#383b44");
            look.shoulder = "pavement";
            look.band = "sky_night";
            look.horizon = Color("#3a2a48");
            look.zenith = Color("#070a16");
            look.skyCurve = 0.45f;
            look.ambient = {0.2f, 0.22f, 0.32f};
            look.sunColor = {0.55f, 0.6f, 0.9f};
            look.sunTowards = normalize(Vector3(-0.4f, 0.7f, 0.5f));
            look.sun = 0;  // The moon lights the cars alone; the street is lit by its lamps.
            look.probe = {0.3f, 0.28f, 0.36f};
            look.fog = {0.1f, 0.09f, 0.16f, 1};
            look.fogStart = 40;
            look.fogEnd = 520;
            break;
        case Scene::yard:
            // The sun is down behind the camera; what faces the strip takes the last orange of it, and the
            // floodlights are on.
            look.lit = true;
            look.asphalt = Color("#4a4850");
            look.line = Color("#efe6dc");
            look.rubber = Color("#1e1c20");
            look.barrier = Color("#b3aaa4");
            look.barrierStripe = Color("#e0761c");
            look.board = Color("#3a2440");
            look.ground = Color("#7a6c66");
            look.concrete = Color("#8e8682");
            look.horizon = Color("#f7a35c");
            look.zenith = Color("#2f3f86");
            look.skyCurve = 0.5f;
            look.band = "sky_dusk";
            look.ambient = {0.42f, 0.36f, 0.46f};
            look.sunColor = {1.0f, 0.58f, 0.3f};
            look.sunTowards = normalize(Vector3(0.7f, 0.16f, -0.6f));
            look.sun = 0.75f;
            look.probe = {0.5f, 0.4f, 0.44f};
            look.fog = {0.72f, 0.5f, 0.46f, 1};
            look.fogStart = 60;
            look.fogEnd = 640;
            break;
        case Scene::airfield:
            look.asphalt = Color("#4e4c4a");
            look.line = Color("#f6f3ea");
            look.rubber = Color("#22211f");
            look.barrier = Color("#d8d0c0");
            look.barrierStripe = Color("#d2462a");
            look.board = Color("#6a3a1c");
            look.ground = Color("#d0b48a");
            look.concrete = Color("#c2bcb0");
            look.shoulder = "sand";
            look.band = "sky_desert";
            look.horizon = Color("#f1e2c8");
            look.zenith = Color("#3b86cf");
            look.skyCurve = 0.55f;
            look.ambient = {0.7f, 0.64f, 0.58f};
            look.sunColor = {1.0f, 0.9f, 0.74f};
            look.sunTowards = normalize(Vector3(0.5f, 0.8f, -0.3f));
            look.sun = 0.5f;
            look.probe = {0.72f, 0.66f, 0.58f};
            look.fog = {0.9f, 0.84f, 0.74f, 1};
            look.fogStart = 80;
            look.fogEnd = 820;
            break;
        case Scene::depot:
            look.lit = true;
            look.wet = true;
            look.asphalt = Color("#2e3136");
            look.line = Color("#d6dadc");
            look.rubber = Color("#15171a");
            look.barrier = Color("#8f9599");
            look.barrierStripe = Color("#e8c21c");
            look.board = Color("#203a38");
            look.ground = Color("#3c4044");
            look.concrete = Color("#4a4d52");
            look.shoulder = "gravel";
            look.band = "sky_rain";
            look.horizon = Color("#6f7888");
            look.zenith = Color("#262c3a");
            look.skyCurve = 0.5f;
            look.ambient = {0.34f, 0.38f, 0.48f};
            look.sunColor = {0.5f, 0.56f, 0.66f};
            look.sunTowards = normalize(Vector3(0.2f, 0.9f, 0.3f));
            look.sun = 0.3f;
            look.probe = {0.36f, 0.38f, 0.44f};
            look.fog = {0.36f, 0.39f, 0.45f, 1};
            look.fogStart = 30;
            look.fogEnd = 460;
            break;
    }
    return look;
}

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
        const Rgba concrete = look_.concrete;
        const Patch& shoulderGround = place_.sheets().surfaces[look_.shoulder];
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
                place_.LampBox({x, y + v0, z + u0}, {x + 0.02f, y + v1, z + u1}, color);
            }
        }
    }

    void Board(float z, int metres, bool mark) {
        const float x = -kBarrier - 1.4f;
        const Rgba face = mark ? Color("#f5c400") : look_.board;
        place_.Box({x - 0.08f, 0, z - 1.3f}, {x, 3.4f, z - 1.2f}, Color("#3a3d44"));
        place_.Box({x - 0.08f, 0, z + 1.2f}, {x, 3.4f, z + 1.3f}, Color("#3a3d44"));
        place_.Box({x - 0.12f, 2.0f, z - 1.5f}, {x + 0.002f, 3.6f, z + 1.5f}, face);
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
            if (look.lit) {
                // Work lamps on the legs, turned to the lanes between the stacks.
                for (const float dz : {-6.0f, 6.0f}) {
                    place.LampBox({x + 0.6f, 7.6f, z + dz - 0.3f}, {x + 0.75f, 8.0f, z + dz + 0.3f},
                                  Color("#fff0d0"));
                    place.Glow({x + 0.9f, 7.8f, z + dz}, {1, 0, 0}, {3.2f, 2.4f}, Color("#ffd8a0") * 0.55f);
                    place.Glow({x + 0.95f, 7.8f, z + dz}, {1, 0, 0}, {10, 7}, Color("#ff9a50") * 0.12f);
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
            place.Glow({-kBarrier - 1.65f, 14.4f, z}, {1, 0, 0}, {14, 8}, Color("#ff9a50") * 0.14f);
            place.Glow({-1.5f, 0.02f, z}, {0, 1, 0}, {12, 14}, Color("#ffc890") * 0.1f);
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

/// The street lamps: a pole, an arm over the road, a head, its halo, the pool it lights and, on a wet road,
/// its mirror image.
void StreetLamps(PlaceBuilder& place, const Lamps& lamps, Rgba head, Rgba halo, Rgba pool, Rgba mirrored) {
    for (const Vector3& lamp : lamps.at) {
        const float side = lamp.x < 0 ? -1.0f : 1.0f;
        const float poleX = side < 0 ? -kBarrier - 1 : kCameraSide + 1;
        place.Pole({poleX, 0, lamp.z}, 0.12f, 9, Color("#555a63"));
        place.Box({std::min(poleX, lamp.x), 8.8f, lamp.z - 0.06f},
                  {std::max(poleX, lamp.x), 8.95f, lamp.z + 0.06f}, Color("#555a63"));
        place.LampBox({lamp.x - 0.5f, 8.55f, lamp.z - 0.22f}, {lamp.x + 0.5f, 8.7f, lamp.z + 0.22f}, head);
        place.Glow({lamp.x + 0.3f, 8.5f, lamp.z}, {1, 0, 0}, {3.6f, 2.8f}, halo * 0.55f);
        place.Glow({lamp.x, 0.02f, lamp.z}, {0, 1, 0}, {10, 10}, pool);
        Reflection(place, {lamp.x, lamp.z}, lamp.x - 1.5f, kRoadHalf + 1.5f, 1.6f, mirrored);
    }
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
    StreetLamps(place, lamps, Color("#fff1d0"), Color("#ffc070"), Color("#ffb060") * 0.16f, Color("#ffd090"));
}

/// Ground laid in ten-metre squares of a picture between two lines along the strip, each square a little
/// lighter or darker than the last.
void Ground(PlaceBuilder& place, const Patch& picture, Rgba color, float x0, float x1, float from, float to,
            float y = 0) {
    Random& random = place.random();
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
                place.Glow({face + 0.1f, 3.5f, middle}, {1, 0, 0}, {9, 7}, Color("#ff9a40") * 0.12f);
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
                place.Glow({face + 0.3f, height - 3.2f + length / 10.7f, middle}, {1, 0, 0},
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

Rgba SkyColor(const Vector3& d, const Look& look) {
    const float up = glm::max(d.y, 0.0f);
    Rgba sky = glm::mix(look.horizon, look.zenith, glm::clamp(std::pow(up, look.skyCurve), 0.0f, 1.0f));
    if (look.scene == Scene::port || look.scene == Scene::airfield) {
        const float sun = glm::max(dot(d, look.sunTowards), 0.0f);
        sky += Rgba(Vector3(1, 0.9f, 0.7f) * (std::pow(sun, 400.0f) * 3 + std::pow(sun, 12.0f) * 0.25f), 0);
    }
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
    return {0, 8, look.scene == Scene::city || look.scene == Scene::depot ? 288.0f : 300.0f};
}

PlaceArt BuildArena(const Json& source, const PlacePaths& paths, Sheets sheets) {
    const Look look = LookOf(source);
    Lamps lamps;
    if (look.scene == Scene::city || look.scene == Scene::depot) {
        for (float z = -60; z < kMile + kRunOff; z += 32) {
            lamps.at.push_back({-3.2f, 8.5f, z});
            lamps.at.push_back({3.2f, 8.5f, z + 16});
        }
        if (look.scene == Scene::depot) {
            lamps.color = {1.0f, 0.6f, 0.28f};  // Sodium, through the rain.
            lamps.strength = 70;
        }
    } else if (look.scene == Scene::yard) {
        // The floodlights on the masts along the far side.
        for (float z = -40; z < kMile + kRunOff; z += 60) {
            lamps.at.push_back({-kBarrier - 1.6f, 14.4f, z});
        }
        lamps.color = {1.0f, 0.88f, 0.66f};
        lamps.strength = 260;
    }
    const Lighting lighting = [look, lamps](const Vector3& position, const Vector3& normal) {
        const float sun = glm::max(dot(normal, look.sunTowards), 0.0f) * look.sun;
        const Vector3 light = look.lit ? look.ambient * (0.6f + 0.4f * normal.y) + lamps.On(position, normal)
                                       : look.ambient * (0.75f + 0.25f * normal.y);
        return light + look.sunColor * sun;
    };
    PlaceBuilder place(lighting, static_cast<std::uint64_t>(source.GetInt("seed", 1)), std::move(sheets));
    Strip(source, place, look).Build();
    switch (look.scene) {
        case Scene::city: City(place, lamps); break;
        case Scene::port:
        case Scene::yard: Port(place, look); break;
        case Scene::airfield: Airfield(place, look); break;
        case Scene::depot: Depot(place, look, lamps); break;
    }
    Sky(place, look);

    const Vector3 ambient = look.probe;
    nlohmann::json setting = {
        {"fog",
         {{"color", {look.fog.r, look.fog.g, look.fog.b}}, {"start", look.fogStart}, {"end", look.fogEnd}}},
        {"probes",
         {{{"position", {0, 1, 0}},
           {"terms",
            {{ambient.x, ambient.y, ambient.z}, {ambient.x * 0.3f, ambient.y * 0.3f, ambient.z * 0.35f}}}}}}};
    std::vector<Node> extra{
        ReflectionNode(paths, {0, 8, 0}, {30, 24, ReflectionEye(look).z == 288 ? 32.0f : 60.0f}, true),
        SunNode(look.sunTowards, Rgba(look.sunColor, 1))};
    return {place.Finish("arena", {{"components", RootComponents(paths)}}, std::move(extra)),
            ReflectionEye(look), std::move(setting)};
}

}  // namespace Tavro::Bake
