/*
 * Models a brake, a pilot and a paint sample from lathed profiles, rounded boxes and bars, with
 * their sizes written in the code. The brake and the pilot carry their colours in the vertices
 * through Tinted, so one material is enough for each. The brake is built about z and turned by
 * OnAxle as a whole, while the pilot is placed directly in its final pose.
 */
#include "bake/wheels/props.h"

#include <glm/ext/matrix_transform.hpp>

#include "bake/bodies/solids.h"
#include "bake/wheels/car_part.h"
#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

Mesh Sphere(float radius, int rings) {
    Outline profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        profile.push_back(radius * Vector2(std::sin(angle), -std::cos(angle)));
    }
    // Twice as many sides as rings gives the same angular step both ways, so the cells at the
    // equator are about square.
    Mesh mesh = Lathe(profile, 2 * rings);
    for (Vertex& vertex : mesh.vertices) {
        // Exact for a sphere about the origin, so this must come before the mesh is placed
        // elsewhere.
        vertex.normal = vertex.position / radius;
    }
    return mesh;
}

Extras Trim(float mirror, float rougness) {
    return {{"shader", "tavro2/common/trim"},
            {"properties", {{"_Mirror", {mirror, 0.6}}, {"_Rougnes", rougness}}}};
}

Mesh Caliper() {
    Mesh caliper = RoundedBox({0.042f, 0.125f, 0.04f}, 0.013f);
    constexpr float kRadius = 0.111f;
    for (Vertex& vertex : caliper.vertices) {
        // Bends the box around the axle: y becomes length along the arc, and x an offset from its
        // radius. A vertex at y = 0.0555 lies 0.5 radians beyond the middle, at 0.85.
        const float angle = vertex.position.y / kRadius + 0.35f;
        const float radius = kRadius + vertex.position.x;
        vertex.position = {radius * std::cos(angle), radius * std::sin(angle), vertex.position.z - 0.022f};
    }
    return Tinted(caliper, HexColor(0xC4161A));
}

}  // namespace

Model BuildBrake() {
    Mesh mesh = Caliper();
    mesh.Append(
        Tinted(Lathe({{0.122f, -0.04f}, {0.122f, -0.024f}, {0.119f, -0.022f}}, 24), HexColor(0x26262A)));
    mesh.Append(Tinted(Lathe({{0.119f, -0.022f}, {0.07f, -0.02f}}, 24), HexColor(0x55575C)));
    mesh.Append(Tinted(Lathe({{0.07f, -0.02f}, {0.062f, -0.008f}, {0, -0.008f}}, 16), HexColor(0x1C1C1F)));
    return OnePiece("brakes", OnAxle(mesh), Trim(0.3f, 3));
}

Model BuildPilot() {
    constexpr Rgba kSuit = HexColor(0x2C3C58);
    constexpr Rgba kGloves = HexColor(0x18181B);
    constexpr Rgba kAccent = HexColor(0xE8392B);
    // The three pieces of the head are placed from this point, so they move together.
    constexpr Vector3 kHead{0, 0.66f, -0.11f};

    Mesh mesh;
    mesh.Append(Tinted(RoundedBox({0.38f, 0.52f, 0.22f}, 0.1f), kSuit), At({0, 0.26f, -0.07f}, -15));
    mesh.Append(Tinted(Sphere(0.125f, 7), HexColor(0xF2F2F2)), At(kHead, 90));
    mesh.Append(Tinted(RoundedBox({0.2f, 0.07f, 0.14f}, 0.035f), kGloves),
                At(kHead + Vector3(0, 0.005f, 0.062f)));
    mesh.Append(Tinted(RoundedBox({0.16f, 0.07f, 0.16f}, 0.035f), kAccent),
                At(kHead + Vector3(0, -0.07f, 0.055f)));
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 shoulder(side * 0.19f, 0.44f, -0.11f);
        const Vector3 elbow(side * 0.22f, 0.28f, 0.14f);
        const Vector3 hand(side * 0.15f, 0.41f, 0.39f);
        // Both bars use the same elbow, and the glove sits on the end of the second, so moving a
        // joint keeps the arm connected.
        mesh.Append(Tinted(Bar(shoulder, elbow, 0.055f), kSuit));
        mesh.Append(Tinted(Bar(elbow, hand, 0.042f), kSuit));
        mesh.Append(Tinted(Sphere(0.048f, 3), kGloves), At(hand));
        mesh.Append(Tinted(Bar({side * 0.1f, 0.05f, 0}, {side * 0.13f, 0.15f, 0.42f}, 0.075f), kSuit));
        // The tilt has to equal the torso's, or these boxes would no longer lie along it.
        mesh.Append(Tinted(RoundedBox({0.055f, 0.48f, 0.23f}, 0.025f), kAccent),
                    At({side * 0.08f, 0.28f, -0.075f}, -15));
    }
    return OnePiece("pilot", mesh, Trim(0.12f, 2));
}

Model BuildPaintSample() {
    constexpr int kSampleLayer = 21;
    Mesh sphere;
    sphere.Append(Sphere(0.47f, 32), At({0, 0.534f, 0}, 90));
    return Assembled("paintSample", {PaintedPart("sphere", sphere, kSampleLayer)});
}

}  // namespace Tavro::Bake
