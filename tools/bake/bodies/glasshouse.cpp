/*
 * Fits out the cabin with glass and seals, a lining, a hollow in the hull, and a seat with its
 * dashboard. AddGlasshouse works out body.driver first, because the tub and the seat are both
 * placed from it. Window outlines start flat on a face of the cabin's box, go through Cabin::Bend
 * and are then pressed into the cabin's skin as seen from one direction. The hull and cabin
 * lattices cover x from 0 up, so seals and furniture are kept to that side.
 */
#include <algorithm>

#include <glm/ext/matrix_transform.hpp>

#include "bake/bodies/body.h"
#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

const Finish kLining{Stuff::cloth, HexColor(0x1B1D21)};
const Finish kUpholstery{Stuff::cloth, HexColor(0x3A3D44)};

/// A window, drawn on one face of the cabin's box and so following its pillars however they lean.
struct Window {
    Outline outline;
    std::function<Vector3(Vector2)> onBox;
    Vector3 seenFrom;
};

Outline Frame(Vector2 low, Vector2 high, float corner) {
    Outline outline = RoundedRectangle(high - low, corner);
    for (Vector2& point : outline) {
        point += (low + high) / 2.0f;
    }
    return outline;
}

void Glaze(Body& body, const Window& window, Finish seal, float sealWidth) {
    const View view = View::From(window.seenFrom, {}, 10);
    Outline seen;
    std::vector<Vertex> edge;
    for (const Vector2& point : Subdivided(window.outline, 0.22f)) {
        const Vector3 place = body.cabin.Bend(window.onBox(point));
        seen.push_back(view.Flatten(place));
        // A windscreen's outline crosses the centre line, but its seal is kept to the modelled
        // side. The outline starts at the middle of its bottom side and goes round through
        // positive x, so the points kept form one unbroken run to the middle of the top. The small
        // allowance keeps the points at x = 0.
        if (place.x > -0.001f) {
            edge.push_back({place, -view.forward});
        }
    }
    // No point was left out, as with the side glass, so the seal goes all the way round and needs
    // its first point again to close.
    if (edge.size() == seen.size()) {
        edge.push_back(edge.front());
    }
    body.cabinSkin.Press(view, seen, 0, {Stuff::glass}, {});
    body.parts.Add(seal, Sweep(edge, {{-0.008f, -sealWidth},
                                      {0.005f, -sealWidth * 0.4f},
                                      {0.005f, sealWidth * 0.4f},
                                      {-0.008f, sealWidth}}));
}

void AddWindows(Body& body) {
    const Vector3 box = body.cabin.size();
    const float corner = 0.045f * body.design.GetFloat("pillarRounding");
    // Takes the slope of the glass between a fifth and four fifths of the box's height and turns
    // it by a quarter. A windscreen with `upward` at (0, 0.3, -0.4) faces (0, 0.4, 0.3), forward
    // and up; the sign makes the rear window look backward.
    const auto facing = [&](float z) {
        const Vector3 upward = body.cabin.Bend({0, box.y * 0.8f, z}) - body.cabin.Bend({0, box.y * 0.2f, z});
        return Vector3(0, -upward.z, upward.y) * (z > 0 ? 1.0f : -1.0f);
    };
    Glaze(body,
          {Frame({-box.x + 0.025f, 0.05f}, {box.x - 0.025f, box.y - 0.012f}, corner),
           [&](Vector2 at) { return Vector3(at, box.z); }, facing(box.z)},
          {Stuff::gloss}, 0.018f);
    Glaze(body,
          {Frame({-box.x + 0.06f, 0.085f}, {box.x - 0.06f, box.y - 0.025f}, corner),
           [&](Vector2 at) { return Vector3(at, 0); }, facing(0)},
          {Stuff::gloss}, 0.018f);

    // The side glass ends in a kink: its lower rear corner is drawn forward.
    const float rear = box.z * body.design.GetFloat("rearPillar");
    Outline side = Frame({rear, 0.055f}, {box.z - 0.085f, box.y - 0.045f}, corner);
    // The lift fades forward and upward: a point 0.225 ahead of the rear edge and at 0.4 of the
    // box's height rises by 0.5 * 0.5, a quarter of windowKick.
    for (Vector2& point : side) {
        point.y += body.design.GetFloat("windowKick") * InverseLerp(rear + 0.45f, rear, point.x) *
                   InverseLerp(box.y * 0.8f, 0, point.y);
    }
    const Window window{side, [&](Vector2 at) { return Vector3(box.x, at.y, at.x); }, {1, 0.25f, 0}};
    Glaze(body, window, Finish::Parse(body.design.GetString("windowTrim")), 0.013f);

    // Must match the view that the side glass was pressed from, or the post would not line up with
    // it.
    const View view = View::From(window.seenFrom, {}, 10);
    const Vector2 pillar = view.Flatten(body.cabin.Bend({box.x, 0, box.z * body.design.GetFloat("pillar")}));
    const Outline post{pillar + Vector2(-0.05f, 0), pillar + Vector2(0.05f, 0), pillar + Vector2(-0.14f, 1),
                       pillar + Vector2(-0.2f, 1)};
    body.parts.Add({Stuff::gloss}, body.cabinSkin.Decal(view, post, 0.002f, Stuff::glass));
}

/// Hollows the hull out under the cabin.
void AddTub(Body& body) {
    const Vector3 box = body.cabin.size();
    const View above = View::From({0, 1, 0}, {0, 3, 0}, 3);
    const auto floorOf = [&](float rearmost, float foremost, float height) {
        Outline outline;
        for (const Vector2& point :
             Subdivided({{-box.x, 0}, {box.x, 0}, {box.x, box.z}, {-box.x, box.z}}, 0.3f)) {
            const Vector2 flat = above.Flatten(body.cabin.Bend({point.x, height, point.y}));
            const Vector2 inside(flat.x * 0.97f, std::clamp(flat.y, rearmost, foremost));
            // Clamping can bring neighbouring points together, so near doubles are dropped.
            if (outline.empty() || distance(inside, outline.back()) > 0.01f) {
                outline.push_back(inside);
            }
        }
        return outline;
    };
    // This press has no depth and lines the cabin's footprint; the next one sinks the well for
    // seat and feet.
    body.hullSkin.Press(above, floorOf(-10, 10, 0.05f), 0, kLining, {});
    const float halfWidth = box.x * 0.92f;
    // The well stays clear of the rear axle: with the driver at -0.3 and the axle at -1.3 it
    // starts at -0.88, not at -1.
    const float rear = std::max(body.driver.z - 0.7f, body.chassis.axles[0].z + 0.42f);
    const float front = body.driver.z + 0.55f;
    body.hullSkin.Press(above, {{-1, rear}, {halfWidth, rear}, {halfWidth, front}, {-1, front}}, 0.38f,
                        kLining, kLining);
}

void AddSeatAndDashboard(Body& body) {
    // The driver sits at negative x, so the seat is mirrored into the modelled half.
    const Vector3 seat(-body.driver.x, body.driver.y, body.driver.z);
    body.parts.Add(kUpholstery, RoundedBox({0.44f, 0.6f, 0.13f}, 0.06f),
                   At(seat + Vector3(0, 0.25f, -0.22f), -15));
    body.parts.Add(kUpholstery, RoundedBox({0.22f, 0.17f, 0.1f}, 0.05f),
                   At(seat + Vector3(0, 0.63f, -0.29f), -8));
    const Vector3 box = body.cabin.size();
    const float dashboard = std::min(seat.z + 0.64f, body.cabin.Bend({box.x, 0, box.z}).z - 0.26f);
    body.parts.Add(kLining.Darker(1.4f), Plate(RoundedRectangle({0.3f, 0.12f}, 0.05f), box.x * 0.88f),
                   At({box.x * 0.44f, body.hull.DeckAt(seat.x, dashboard) - 0.02f, dashboard}));
}

}  // namespace

void AddGlasshouse(Body& body) {
    const Vector3 box = body.cabin.size();
    const Vector3 header = body.cabin.Bend({0, box.y, box.z});
    constexpr float kSeatedHeight = 0.9f;
    // The height follows the roof: a roof at 1.3 puts the driver at 0.4.
    body.driver = {-box.x * 0.47f, body.design.GetFloat("roof") - kSeatedHeight, header.z - 0.3f};

    AddWindows(body);
    body.parts.Add(kLining, body.cabinSkin.Reverse(Stuff::paint));
    AddTub(body);
    AddSeatAndDashboard(body);
}

}  // namespace Tavro::Bake
