/*
 * Turns a wheel design into a model of three nodes and two pictures. Frame makes the turned
 * surfaces, Sharp the spokes, nuts and rivets, and BlurSheet a surface that the pictures from
 * Spokes::Blurred fit. Parts that meet the spokes take their height from Spokes::FaceAt, which
 * ties them to the design's dish and concavity. Everything is built about the z axis, and OnAxle
 * turns it last.
 */
#include "bake/wheels/disc.h"

#include "bake/bodies/solids.h"
#include "bake/wheels/car_part.h"
#include "bake/wheels/spokes.h"
#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

constexpr int kSides = 36;
constexpr float kBarrelRadius = 0.186f;

void AddAround(Mesh& mesh, const Mesh& piece, int count, float radius, float z) {
    for (int i = 0; i < count; ++i) {
        // The half step puts pieces between the multiples of the pitch: five of them stand at 36,
        // 108, 180, 252 and 324 degrees.
        const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        mesh.Append(piece, At({radius * std::cos(angle), radius * std::sin(angle), z}));
    }
}

Mesh Nut(float radius, float height, Rgba color) {
    return Tinted(
        Lathe({{radius, -height}, {radius, height * 0.7f}, {radius * 0.6f, height}, {0, height}}, 6), color);
}

/// All that looks the same however it is turned.
Mesh Frame(const Json& design, const Spokes& spokes) {
    // At the rim this is the outer face less the dish: a dish of 10 mm gives 0.102, and the barrel
    // then starts at 0.096.
    const float face = spokes.FaceAt(kRimRadius);
    const Rgba lip = RimFinish(design.GetString("lip"));
    Mesh mesh;
    const auto add = [&](const Outline& profile, Rgba color, int sides = kSides) {
        mesh.Append(Tinted(Lathe(profile, sides), color));
    };

    add({{0.208f, -0.11f}, {0.208f, -0.1f}, {0.195f, -0.09f}, {0.195f, 0.1f}, {0.21f, 0.108f}},
        Rgba(0.55f, 0.55f, 0.55f, 1));
    add({{0.21f, 0.108f}, {0.209f, 0.118f}, {0.204f, 0.121f}, {0.198f, 0.118f}}, lip);
    add({{0.198f, 0.118f}, {0.192f, 0.111f}, {kBarrelRadius, face - 0.006f}}, lip);
    add({{kBarrelRadius, face - 0.006f}, {kBarrelRadius, -0.085f}}, Rgba(0.26f, 0.26f, 0.26f, 1));
    // Closed at the back from both sides, so that no daylight shows through a wheel.
    add({{0.19f, -0.085f}, {0, -0.085f}}, HexColor(0x0B0B0C, 0), 18);
    add({{0, -0.1f}, {0.21f, -0.1f}}, HexColor(0x0B0B0C, 0), 18);

    const float hub = design.GetFloat("hub", 52) * kMillimetre;
    const float top = spokes.FaceAt(hub) + 0.001f;
    add({{hub, -0.02f}, {hub, top - 0.006f}, {hub - 0.005f, top}, {hub - 0.009f, top}, {0.02f, top - 0.002f}},
        kWhite, 24);
    const float cap = design.GetFloat("capSize", 22) * kMillimetre;
    add({{cap + 0.003f, top - 0.003f}, {cap, top + 0.005f}, {cap - 0.003f, top + 0.006f}}, RimFinish("bare"),
        16);
    // Starts where the bezel ends and rises by a quarter of the cap's size, 5.5 mm for the default
    // 22.
    add({{cap - 0.003f, top + 0.006f}, {cap / 2, top + 0.006f + cap / 5}, {0, top + 0.006f + cap / 4}},
        RimFinish(design.GetString("cap", "dark")), 16);

    for (const Json& ring : design["rings"]) {
        const float inner = ring.GetFloat(0) * kMillimetre;
        const float outer = ring.GetFloat(1) * kMillimetre;
        // The inner and outer edges get their own heights, so the ring slopes with the concave
        // face, 1.5 mm above it. The rounding takes 3 mm on either side, so a ring has to be wider
        // than 6 mm.
        const float low = spokes.FaceAt(inner) + 0.0015f;
        const float high = spokes.FaceAt(outer) + 0.0015f;
        add({{outer, high - 0.02f},
             {outer, high - 0.002f},
             {outer - 0.002f, high},
             {outer - 0.003f, high},
             {inner + 0.003f, low},
             {inner + 0.002f, low},
             {inner, low - 0.002f},
             {inner, low - 0.02f}},
            RimFinish(ring.GetObject(2).AsString()));
    }

    // The shader may make the rim this much larger, which its bounds must allow for.
    const Vector3 reach = Vector3(0.28f, 0.28f, 0.19f);
    // A triangle with two equal corners has no area, so it draws nothing and still stretches the
    // bounds to both ends of reach.
    mesh.AddPolygon(std::array{Vertex{reach}, Vertex{-reach}, Vertex{reach}});
    return mesh;
}

/// All that a spinning wheel blurs away.
Mesh Sharp(const Json& design, const Spokes& spokes) {
    Mesh mesh = spokes.Build();
    // The default must match the one in Frame, or the nuts would no longer sit at the height of
    // the hub.
    const float hub = design.GetFloat("hub", 52) * kMillimetre;
    AddAround(mesh, Nut(0.0065f, 0.003f, RimFinish("dark")), design.GetInt("nuts", 5), 0.036f,
              spokes.FaceAt(hub));
    AddAround(mesh, Nut(0.0036f, 0.005f, RimFinish("bare")), design.GetInt("rivets"), 0.177f,
              spokes.FaceAt(0.177f) + 0.002f);
    return mesh;
}

Mesh BlurSheet(const Spokes& spokes) {
    Outline profile;
    for (const float radius : {0.19f, 0.14f, 0.09f, 0.04f}) {
        profile.emplace_back(radius, spokes.FaceAt(radius) - 0.002f);
    }
    Mesh mesh = Lathe(profile, 24);
    for (Vertex& vertex : mesh.vertices) {
        // Maps -kRimRadius to 0 and kRimRadius to 1, the square that Spokes::Blurred paints. It
        // reads x and y, so it has to happen before OnAxle turns the mesh.
        vertex.uv = Vector2(vertex.position) / (2 * kRimRadius) + 0.5f;
    }
    return mesh;
}

}  // namespace

Disc BuildDisc(const Json& design) {
    const Spokes spokes(design);
    const auto [color, mask] = spokes.Blurred();
    Node blur = PaintedPart("blur", OnAxle(BlurSheet(spokes)));
    // It has a material of its own, which repainting must leave alone.
    blur.extras.erase("components");
    return {Assembled("disc", {PaintedPart("frame", OnAxle(Frame(design, spokes))), blur,
                               PaintedPart("hide", OnAxle(Sharp(design, spokes)))}),
            color, mask};
}

}  // namespace Tavro::Bake
