/*
 * Adds what breaks up the plain hull: wheel arches with their lips, the underside, door and lid
 * gaps, handles and a mirror. Positions come from the axles, the hull's floor and deck, and the
 * cabin's bent corners, so the details follow the design's proportions. Most parts find the
 * surface by looking at the hull's skin from the side or from above. The arches are the one place
 * where the skin itself is cut, and each lip has to be measured before its cut.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "bake/bodies/body.h"
#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

const Finish kBlack{Stuff::black};
// Points in this view are (z, height); in the view from above they are (x, z).
const View kFromSide = View::From({1, 0, 0}, {2, 0, 0}, 1.7f);
const View kFromAbove = View::From({0, 1, 0}, {0, 3, 0}, 3);
/// How far an arch's lip reaches in over the edge of the hole cut for the wheel.
constexpr float kLipOverlap = 0.004f;

Vector2 OnArch(const Axle& axle, float radius, float angle) {
    return Vector2(axle.z, axle.radius) + radius * Vector2(std::cos(angle), std::sin(angle));
}

/// The lip that stands out from the flank round a wheel, as far as the tyre does.
void AddArchLip(Body& body, const Axle& axle) {
    constexpr int kSteps = 18;
    const float width = body.design.GetFloat("archLip");
    // The angle by which the arch goes on below the wheel's centre to reach the floor. With the
    // centre at 0.32, the floor at 0.17 and an arch radius of 0.375 it is asin(0.4), about 24
    // degrees. A floor above the centre gives 0, a plain half circle.
    const float below = std::asin(Clamp01((axle.radius - body.hull.FloorAt(axle.z)) / axle.archRadius()));

    std::vector<Vertex> grid;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = Lerp(-below, kPi + below, static_cast<float>(step) / kSteps);
        const auto onFlank = [&](float radius) {
            Vector2 point = OnArch(axle, radius, angle);
            // Keeps the point between floor and deck edge, where the view from the side can meet
            // the flank.
            point.y = std::clamp(point.y, body.hull.FloorAt(point.x) + 0.004f,
                                 body.hull.DeckAt(body.hull.halfWidth(), point.x) - 0.03f);
            const std::optional<Vertex> spot = body.hullSkin.Hit(kFromSide, point);
            if (!spot) {
                throw std::runtime_error(fmt::format("a wheel arch's lip misses the body at {}", point.x));
            }
            return spot->position;
        };
        const Vector3 root = onFlank(axle.archRadius() + width);
        const Vector3 edge = onFlank(axle.archRadius() - kLipOverlap);
        // The lip follows the tyre's reach but stands at least 0.012 out from the flank. With a
        // reach of 0.8 it asks for 0.818 at the top of the arch and 0.798 level with the wheel's
        // centre.
        const float out = std::max(edge.x + 0.012f, axle.reach + 0.018f - 0.02f * std::abs(std::cos(angle)));
        const auto at = [&](float share, float x) {
            return Vertex{{x, Vector2(Lerp(root.y, edge.y, share), Lerp(root.z, edge.z, share))}};
        };
        // One row across the lip, from just under the flank, out to the crest and back in behind
        // the edge of the hole, so that both borders are buried. AddGrid below has to be given the
        // same six points per row.
        grid.insert(grid.end(),
                    {at(0, root.x - 0.002f), at(0.4f, Lerp(root.x, out, 0.5f)), at(0.72f, out - 0.003f),
                     at(0.92f, out), at(1, out - 0.008f), at(1, edge.x - 0.02f)});
    }
    Mesh lip;
    lip.AddGrid(grid, 6);
    body.parts.Add(Finish::Parse(body.design.GetString("archFinish")), lip);
}

// An arch radius of 0.4 gives pi / acos(0.99), about 22.2, and so 23 sides.
void CutArch(Body& body, const Axle& axle) {
    // A cut whose sides sag no further inside the circle than the lip reaches is hidden by it.
    const int sides = CeilToInt(kPi / std::acos(1 - kLipOverlap / axle.archRadius()));
    Outline arch;
    for (int side = 0; side < sides; ++side) {
        const float angle = -kPi / 2 + 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
        arch.push_back(OnArch(axle, axle.archRadius(), angle));
    }
    body.hullSkin.Press(kFromSide, arch, 0.36f, kBlack, kBlack);
}

void AddUnderside(Body& body) {
    const Hull& hull = body.hull;
    std::vector<Vertex> grid;
    // Asking for more than the hull's length makes Girth include the rows across tail and nose, so
    // the panel closes at both ends.
    for (const Vertex& edge : hull.Girth(0, hull.rear() - 1, hull.front() + 1)) {
        const bool besideWheel = std::ranges::any_of(body.chassis.axles, [&](const Axle& axle) {
            return std::abs(edge.position.z - axle.z) < axle.archRadius() + 0.1f;
        });
        // Beside a wheel the panel draws in by 0.36, the depth of the arch's cut, so as not to
        // cross the hole.
        const Vector3 outer = edge.position - Vector3(besideWheel ? 0.36f : 0, 0, 0);
        grid.insert(grid.end(), {{outer}, {{0, outer.y - 0.03f, outer.z}}});
    }
    Mesh underside;
    underside.AddGrid(grid, 2);
    body.parts.Add(kBlack, underside);
}

// A gap is a dark line added as a part of its own; the skin is not cut.
void AddGap(Body& body, const View& view, const Outline& path) {
    body.parts.Add(Finish{}.Darker(0.14f), body.hullSkin.Line(view, path, 0.007f));
}

void AddHandle(Body& body, float z) {
    // Four fifths of the way up the flank: between a floor at 0.2 and a deck edge at 0.9 that is
    // 0.76.
    const float y = Lerp(body.hull.FloorAt(z), body.hull.DeckAt(body.hull.halfWidth(), z), 0.8f);
    const std::optional<Vertex> spot = body.hullSkin.Hit(kFromSide, {z, y});
    if (!spot) {
        throw std::runtime_error(fmt::format("a door handle misses the body at {}", z));
    }
    const Vector3 place = spot->position;
    const View view = View::From({1, 0, 0}, place, 0.2f);
    body.parts.Add(Finish{}.Darker(0.4f),
                   body.hullSkin.Decal(view, RoundedRectangle({0.1f, 0.05f}, 0.024f), 0.001f));
    body.parts.Add(Finish::Parse(body.design.GetString("handles")),
                   RoundedBox({0.03f, 0.024f, 0.16f}, 0.011f), At(place + Vector3(0.006f, 0.005f, 0)));
}

void AddDoors(Body& body) {
    const Vector3 box = body.cabin.size();
    // The names bind by position, so the rear axle has to come first in the chassis.
    const auto& [rearAxle, frontAxle] = body.chassis.axles;
    const float hinge =
        std::min(body.cabin.Bend({box.x, 0, box.z}).z, frontAxle.z - frontAxle.archRadius() - 0.14f);
    const float pillar = body.cabin.Bend({box.x, 0, box.z * body.design.GetFloat("pillar")}).z;
    const float sill = body.hull.FloorAt(0) + 0.085f;
    const float top = body.hull.DeckAt(0, 0) + 0.1f;
    const float beforeArch = rearAxle.z + rearAxle.archRadius() + 0.12f;
    const bool fourDoors = body.design.GetInt("doors") == 4;
    // The door's lower rear corner keeps clear of the rear arch. With the pillar at -0.4 and
    // beforeArch at -0.3, two doors give -0.24, while four doors would give -0.38 and are held at
    // -0.3.
    const float foot = std::max(pillar + (fourDoors ? 0.02f : 0.16f), beforeArch);

    AddGap(body, kFromSide,
           {{hinge - 0.06f, top},
            {hinge + 0.02f, top - 0.35f},
            {hinge, sill + 0.05f},
            {hinge - 0.05f, sill},
            {foot + 0.05f, sill},
            {foot, sill + 0.06f},
            {pillar, top - 0.35f},
            {pillar, top}});
    AddHandle(body, pillar + 0.17f);
    if (fourDoors) {
        const float latch = rearAxle.z + 0.12f;
        // Starts on the front door's sill line, so the two gaps join, then climbs over the rear
        // wheel: a radius of 0.3 puts the middle points at heights 0.51 and 0.72.
        AddGap(body, kFromSide,
               {{foot + 0.05f, sill},
                {beforeArch, sill},
                {beforeArch - 0.05f, rearAxle.radius * 1.7f},
                {latch, rearAxle.radius * 2 + 0.12f},
                {latch - 0.03f, top}});
        AddHandle(body, latch + 0.15f);
    }
}

void AddLidsAndBumperGaps(Body& body) {
    const Hull& hull = body.hull;
    const Vector3 box = body.cabin.size();
    const float side = hull.halfWidth() * 0.76f;
    const float cowl = body.cabin.Bend({box.x, 0, box.z}).z;
    // Since the range ends beyond the front, Girth finishes at x = 0 on the nose, and back() is
    // the foremost point on the centre line. The lid's edge lies 0.1 behind it.
    const float lip = hull.Girth(0.97f, hull.front() - 0.1f, hull.front() + 1).back().position.z - 0.1f;
    AddGap(body, kFromAbove,
           {{0, lip},
            {side * 0.35f, lip - 0.015f},
            {side * 0.66f, lip - 0.06f},
            {side * 0.93f, lip - 0.4f},
            {side, cowl}});
    // A short tail gets no line: with the rear at -2, a cabin foot at -1.6 is too close, while one
    // at -1.4 draws a line back to -1.8.
    if (const float foot = body.cabin.Bend({box.x, 0, 0}).z; foot > hull.rear() + 0.45f) {
        AddGap(body, kFromAbove, {{side * 0.82f, foot}, {side * 0.76f, hull.rear() + 0.2f}});
    }

    const auto& [rearAxle, frontAxle] = body.chassis.axles;
    AddGap(body, kFromSide,
           {{frontAxle.z, frontAxle.radius * 1.6f}, {frontAxle.z + 0.62f, frontAxle.radius * 1.75f}});
    AddGap(body, kFromSide,
           {{rearAxle.z, rearAxle.radius * 1.75f}, {rearAxle.z - 0.66f, rearAxle.radius * 1.95f}});
}

void AddMirror(Body& body) {
    const Vector3 box = body.cabin.size();
    const Vector3 foot = body.cabin.Bend({box.x, 0.06f, box.z - 0.3f});
    const Vector3 head = foot + Vector3(0.15f, 0.06f, -0.02f);
    const float size = body.design.GetFloat("mirrorSize");
    body.parts.Add({Stuff::plastic},
                   Bar(foot - Vector3(0.02f, 0.01f, 0), head - Vector3(0.02f, 0.03f, 0), 0.016f));
    body.parts.Add(Finish::Parse(body.design.GetString("mirrors")),
                   RoundedBox(Vector3(0.19f, 0.105f, 0.09f) * size, 0.045f), At(head, 0, 14));
    // The turn of 104 is the housing's 14 plus a quarter, which sets the glass across the
    // housing's back. The offset leans by the same 14 degrees and grows with the size, so the
    // glass stays centred there.
    body.parts.Add({Stuff::chrome}, Plate(RoundedRectangle(Vector2(0.14f, 0.065f) * size, 0.024f), 0.02f),
                   At(head - Vector3(0.009f, 0, 0.037f) * size, 0, 104));
}

}  // namespace

void AddPanelWork(Body& body) {
    for (const Axle& axle : body.chassis.axles) {
        // The lip's inner edge lies inside the circle that CutArch removes, so its points must be
        // found while the flank is still whole.
        AddArchLip(body, axle);
        CutArch(body, axle);
    }
    AddUnderside(body);
    AddDoors(body);
    AddLidsAndBumperGaps(body);
    AddMirror(body);
}

}  // namespace Tavro::Bake
