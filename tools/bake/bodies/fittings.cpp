/*
 * Builds the parts that are bolted onto a car body. AddFitting looks a name up in kFittings and
 * calls its builder, which measures the hull, cabin or wheels and adds meshes to the body's parts.
 * AddExhausts places the pipes and records their tips for the mount points. Builders work on the
 * right half: whatever they put left of the middle is dropped later and replaced by a mirror
 * image, so a piece centred on x 0 comes out whole.
 */
#include <algorithm>
#include <stdexcept>

#include <glm/ext/matrix_transform.hpp>

#include "bake/bodies/body.h"
#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

// Rests on the defaults of Finish, paint with a white tint.
const Finish kPaint;
const Finish kPlastic{Stuff::plastic};
const Finish kGloss{Stuff::gloss};
const Finish kChrome{Stuff::chrome};

/// Sweeps a section along a path, and lets it sink into the body at each end that is not on the middle.
void AddMoulding(Body& body, Finish finish, std::vector<Vertex> path, const Outline& section) {
    // Carries the path on by 0.03 and pushes it 0.07 inward against the normal, which hides the
    // cut end inside the body.
    const auto sunk = [](const Vertex& end, const Vertex& neighbour) {
        return Vertex{
            end.position + normalize(end.position - neighbour.position) * 0.03f - end.normal * 0.07f,
            end.normal};
    };
    // An end on the middle stays as it is, since it meets its mirror image there. The path needs
    // at least two points, as each sunk end takes its direction from its neighbour.
    if (path.front().position.x > 0.01f) {
        path.insert(path.begin(), sunk(path[0], path[1]));
    }
    if (path.back().position.x > 0.01f) {
        path.push_back(sunk(path.back(), path[path.size() - 2]));
    }
    body.parts.Add(finish, Sweep(path, section));
}

std::vector<Vertex> RoundTheNose(const Body& body, float level) {
    const Axle& axle = body.chassis.axles[1];
    return body.hull.Girth(level, std::min(axle.z + axle.archRadius() + 0.14f, body.hull.front() - 0.2f),
                           body.hull.front() + 1);
}

// Runs the other way along the body from RoundTheNose: front() is the middle of the tail and the
// path ends behind the rear arch. The same 0.2 is kept when the overhang is short.
std::vector<Vertex> RoundTheTail(const Body& body, float level) {
    const Axle& axle = body.chassis.axles[0];
    return body.hull.Girth(level, body.hull.rear() - 1,
                           std::max(axle.z - axle.archRadius() - 0.14f, body.hull.rear() + 0.2f));
}

// Spans the gap between the two arches. Neither end is on the middle, so AddMoulding sinks both.
// The fitted wheels are used, so the piece follows the kit's arches.
std::vector<Vertex> AlongTheFlank(const Body& body, float level) {
    const auto& [rear, front] = body.chassis.axles;
    return body.hull.Girth(level, rear.z + rear.archRadius() + 0.03f, front.z - front.archRadius() + 0.01f);
}

void AddBumpers(Body& body, Finish finish, float height, float depth) {
    // The section's first coordinate points out of the body. It starts at -0.02, under the
    // surface, so that the bumper leaves no gap on a curved hull.
    const float half = height / 2;
    const Outline section{{-0.02f, -half},      {depth * 0.7f, -half}, {depth, -half * 0.5f},
                          {depth, half * 0.5f}, {depth * 0.7f, half},  {-0.02f, half}};
    AddMoulding(body, finish, RoundTheNose(body, 0.38f), section);
    AddMoulding(body, finish, RoundTheTail(body, 0.3f), section);
}

// The second coordinate runs downward. Reach 0.11 and drop 0.06 give a shelf 0.012 thick, between
// 0.048 and 0.06 below the path, that stands 0.11 out. The points at -0.03 and -0.05 are buried in
// the body.
Outline Blade(float reach, float drop) {
    return {{-0.03f, -0.05f},       {0.004f, -0.035f}, {0.01f, drop - 0.02f},
            {reach, drop - 0.012f}, {reach, drop},     {-0.05f, drop}};
}

/// The right half of an aerofoil, its leading edge at the origin.
Mesh Aerofoil(float halfSpan, float chord, float thickness) {
    std::vector<Vertex> path;
    // The offset grows with the square of the share, so the wing sweeps back gently, by 0.006 at
    // 0.35 and 0.05 at the tip.
    for (const float share : {0.0f, 0.35f, 0.7f, 1.0f}) {
        path.push_back({{share * halfSpan, 0, -0.05f * share * share}, {0, 1, 0}});
    }
    Outline section;
    for (const Vector2& point :
         {Vector2(0.9f, -1), Vector2(-0.2f, -0.6f), Vector2(-0.6f, -0.2f), Vector2(0, 0),
          Vector2(0.45f, -0.15f), Vector2(0.55f, -0.6f), Vector2(1.1f, -1)}) {
        // The points are shares of thickness and chord. With 0.036 and 0.3, (0.9, -1) becomes
        // (0.0324, 0.3), the trailing edge. The chord's sign is turned because the section's
        // second axis runs to the rear here.
        section.push_back(point * Vector2(thickness, -chord));
    }
    return Sweep(path, section);
}

/// The height of whatever the tail's wing stands on.
float TailHeight(const Body& body, float x, float z) {
    // On a car whose cabin reaches the tail, the ray from above meets the cabin first. A miss
    // counts as 0, which leaves the deck's height to decide.
    const std::optional<Vertex> onCabin = body.cabinSkin.Hit(View::From({0, 1, 0}, {x, 0, z}, 0), {});
    return std::max(onCabin ? onCabin->position.y : 0, body.hull.DeckAt(x, z));
}

void AddRaceWing(Body& body, float height, float span) {
    const float z = body.hull.rear() + 0.3f;
    const float strutX = body.hull.halfWidth() * 0.45f;
    // Measured where the strut stands, not at the middle, because the deck may curve across its
    // width.
    const float foot = TailHeight(body, strutX, z);
    const float halfSpan = body.hull.halfWidth() * span;
    body.parts.Add(kGloss, Aerofoil(halfSpan, 0.3f, 0.036f), At({0, foot + height, z + 0.02f}, 7));
    body.parts.Add(
        kPaint,
        Plate({{-0.35f, -0.03f}, {-0.08f, -0.07f}, {0.02f, -0.02f}, {-0.03f, 0.04f}, {-0.38f, 0.12f}},
              0.012f),
        At({halfSpan, foot + height, z}));
    // The strut reaches 0.08 below the foot to sink into the body, and up to `height`, where the
    // wing is. Its outline takes the same `height`, so the two stay joined when it changes.
    body.parts.Add(
        kPlastic,
        Plate({{-0.06f, -0.08f}, {0.12f, -0.08f}, {-0.06f, height}, {-0.17f, height + 0.01f}}, 0.016f),
        At({strutX, foot, z}));
}

void AddHoopWing(Body& body) {
    const float z = body.hull.rear() + 0.42f;
    const float x = body.hull.halfWidth() * 0.72f;
    const float top = body.hull.DeckAt(0, z) + 0.13f;
    // The wing runs 0.02 past the plates so that its ends are buried in them.
    body.parts.Add(kPaint, Aerofoil(x + 0.02f, 0.24f, 0.04f), At({0, top, z - 0.04f}, 4));
    // These plates are the legs too. They reach 0.2 to 0.22 below a wing that is 0.13 above the
    // middle of the deck, which leaves at least 0.07 for a deck that falls away to the sides.
    body.parts.Add(
        kPaint,
        Plate({{-0.2f, -0.22f}, {0.1f, -0.2f}, {-0.08f, 0.012f}, {-0.34f, 0.05f}, {-0.33f, 0}}, 0.04f),
        At({x, top, z}));
}

/// A wing hung from above: two swan necks rise from the boot and curl over to hold its upper face.
void AddSwanWing(Body& body) {
    const float z = body.hull.rear() + 0.32f;
    const float neckX = body.hull.halfWidth() * 0.38f;
    // Measured at z + 0.22, close to where the neck leaves the boot, rather than under the wing.
    const float foot = TailHeight(body, neckX, z + 0.22f);
    const float top = foot + 0.28f;
    const float halfSpan = body.hull.halfWidth() * 1.02f;
    body.parts.Add(kGloss, Aerofoil(halfSpan, 0.32f, 0.04f), At({0, top - 0.05f, z + 0.04f}, 10));
    // The neck starts 0.02 under the surface, passes over the wing at top + 0.04 and comes down to
    // top - 0.05, the height at which the wing is placed.
    const std::array neck{Vector3(neckX, foot - 0.02f, z + 0.24f), Vector3(neckX, foot + 0.14f, z + 0.16f),
                          Vector3(neckX, top + 0.03f, z + 0.05f), Vector3(neckX, top + 0.04f, z - 0.08f),
                          Vector3(neckX, top - 0.05f, z - 0.14f)};
    for (std::size_t i = 1; i < neck.size(); ++i) {
        body.parts.Add(kPlastic, Bar(neck[i - 1], neck[i], 0.016f));
    }
    body.parts.Add(kGloss, Plate({{-0.34f, -0.11f}, {0.02f, -0.08f}, {0.06f, 0.02f}, {-0.3f, 0.05f}}, 0.01f),
                   At({halfSpan, top - 0.05f, z}));
}

/// Two planes on short pedestals at the very end of the boot, between tall flat end plates.
void AddTwinPlaneWing(Body& body) {
    const float z = body.hull.rear() + 0.26f;
    const float pedestalX = body.hull.halfWidth() * 0.55f;
    const float foot = TailHeight(body, pedestalX, z);
    // The 0.2 is also the height of the pedestal plate below, so the two must change together for
    // it to reach the lower plane.
    const float top = foot + 0.2f;
    const float halfSpan = body.hull.halfWidth() * 0.96f;
    body.parts.Add(kPaint, Aerofoil(halfSpan, 0.28f, 0.034f), At({0, top, z + 0.04f}, 4));
    // The upper plane starts 0.24 behind the front of the lower one, whose chord is 0.28, so they
    // overlap a little with a gap of height between them.
    body.parts.Add(kGloss, Aerofoil(halfSpan, 0.16f, 0.024f), At({0, top + 0.075f, z - 0.2f}, 28));
    body.parts.Add(kGloss,
                   Plate({{-0.32f, -0.05f}, {0.06f, -0.03f}, {0.06f, 0.06f}, {-0.32f, 0.15f}}, 0.012f),
                   At({halfSpan, top, z}));
    body.parts.Add(kPlastic, Plate({{-0.12f, -0.06f}, {0.1f, -0.06f}, {0.02f, 0.2f}, {-0.16f, 0.2f}}, 0.018f),
                   At({pedestalX, foot, z}));
}

/// Small fins at the corners of the nose.
void AddCanards(Body& body) {
    const std::vector<Vertex> nose = RoundTheNose(body, 0.3f);
    // The path runs from the flank to the middle of the nose, so a third of the way along is near
    // the corner. With 12 points this is index 4.
    const Vector3 corner = nose[nose.size() / 3].position;
    // Each is a flat plate, laid on its side: an edge as thin as this shows no rounding at any distance.
    const Outline fin{{-0.075f, -0.08f}, {0.075f, -0.08f}, {0.075f, 0.08f}, {-0.075f, 0.08f}};
    // A plate stands upright with its thickness across the car. The quarter turn makes the
    // thickness vertical, and as it is multiplied in last it acts before the angles given to At.
    const glm::mat4 flat = rotate(glm::mat4(1), kPi / 2, Vector3(0, 0, 1));
    // The fins sit 0.06 above the corner and 0.03 below it, the lower one pitched at -21.2 instead
    // of -14.
    for (const float drop : {0.0f, 0.09f}) {
        body.parts.Add(kGloss, Plate(fin, 0.012f),
                       At(corner + Vector3(-0.04f, 0.06f - drop, 0.02f), -14 - drop * 80, -30) * flat);
    }
}

/// A drag car's pair of bars that keep its nose down off the line, each on a small wheel behind the tail.
void AddWheelieBars(Body& body) {
    const float rear = body.hull.rear();
    constexpr float kWheel = 0.065f;
    for (const float x : {0.22f, 0.52f}) {
        // Set 0.06 above the hull's floor, so that the bar begins inside the body.
        const Vector3 mount(x, body.hull.FloorAt(rear + 0.25f) + 0.06f, rear + 0.25f);
        // The wheel's centre is 0.075 up and its radius 0.065, so it clears the ground by 0.01.
        const Vector3 end(x, kWheel + 0.01f, rear - 0.85f);
        body.parts.Add(kChrome.Darker(0.7f), Bar(mount, end, 0.02f));
        // A thinner brace from higher on the tail that meets the bar at 60% of its length.
        body.parts.Add(kChrome.Darker(0.7f),
                       Bar(mount + Vector3(0, 0.16f, -0.1f), Lerp(mount, end, 0.6f), 0.014f));
        body.parts.Add({Stuff::black},
                       Lathe({{0.02f, -0.03f}, {kWheel, -0.025f}, {kWheel, 0.025f}, {0.02f, 0.03f}}, 12),
                       At(end, 0, 90));
    }
}

/// An air scoop on the front of the roof.
void AddRoofScoop(Body& body) {
    const Vector3 box = body.cabin.size();
    // Bend takes a place in the cabin's plain box, with z counted from the rear and y from the
    // base, to where it lies on the shaped cabin. The roof is y = box.y.
    const Vector3 place = body.cabin.Bend({0, box.y, box.z * 0.62f});
    body.parts.Add(kPaint, RoundedBox({0.3f, 0.1f, 0.46f}, 0.045f), At(place - Vector3(0, 0.025f, 0), -4));
    // The black mouth sits 0.23 ahead of the centre, half the scoop's length of 0.46, and so on
    // its front face. It has the same tilt, and the two must be changed together.
    body.parts.Add({Stuff::black}, RoundedBox({0.22f, 0.04f, 0.02f}, 0.01f),
                   At(place + Vector3(0, 0.0f, 0.23f), -4));
}

/// A flap hanging behind each wheel.
void AddMudFlaps(Body& body) {
    for (const Axle& axle : body.chassis.axles) {
        const float z = axle.z - axle.archRadius() - 0.04f;
        const float top = axle.radius + 0.1f;
        // The outline is the flap seen from the side, 0.024 thick, from 0.1 above the ground up to
        // just over the wheel's radius. The plate's own thickness, 0.26, serves as the flap's
        // width.
        body.parts.Add({Stuff::cloth, HexColor(0x1A1B1E)},
                       Plate({{-0.012f, 0.1f}, {0.012f, 0.1f}, {0.012f, top}, {-0.012f, top}}, 0.26f),
                       At({axle.reach - 0.16f, 0, z}));
    }
}

/// An air intake on a pipe that climbs the windscreen's pillar, for wading.
void AddSnorkel(Body& body) {
    const Vector3 box = body.cabin.size();
    const Vector3 foot = body.cabin.Bend({box.x, 0, box.z});
    const Vector3 head = body.cabin.Bend({box.x, box.y, box.z}) + Vector3(0.09f, 0.1f, -0.02f);
    // Starts 0.03 outside the widest part of the hull, beside the base of the windscreen.
    const Vector3 base(body.hull.halfWidth() + 0.03f, foot.y - 0.05f, foot.z + 0.2f);
    body.parts.Add(kPlastic, Bar(base, foot + Vector3(0.1f, 0.05f, 0.04f), 0.045f));
    // Begins at the very point where the first bar ends. The offset is written in both calls, and
    // a change to one would break the pipe.
    body.parts.Add(kPlastic, Bar(foot + Vector3(0.1f, 0.05f, 0.04f), head, 0.045f));
    body.parts.Add(kPlastic, RoundedBox({0.11f, 0.1f, 0.16f}, 0.03f), At(head + Vector3(0, 0.03f, 0.03f)));
}

/// A long luggage box on the roof, for going far.
void AddRoofBox(Body& body) {
    const Vector3 box = body.cabin.size();
    const Vector3 middle = body.cabin.Bend({0, box.y, box.z * 0.5f});
    const float length = box.z * 0.7f;
    // The width is 1.3 times box.x, which is half the cabin's width. The underside is 0.04 above
    // the roof, while the crossbars reach 0.05, so the box rests in them without a gap.
    body.parts.Add(kPlastic, RoundedBox({box.x * 1.3f, 0.2f, length}, 0.07f),
                   At(middle + Vector3(0, 0.14f, 0)));
    for (const float share : {-0.35f, 0.35f}) {
        body.parts.Add(kChrome.Darker(0.6f), RoundedBox({box.x * 1.5f, 0.04f, 0.05f}, 0.012f),
                       At(middle + Vector3(0, 0.03f, length * share)));
    }
}

/// A fin down the middle of the engine cover, from the roof to the tail.
void AddSharkFin(Body& body) {
    const Vector3 roof = body.cabin.Bend({0, body.cabin.size().y, 0});
    const float tail = body.hull.rear() + 0.1f;
    const float deck = body.hull.DeckAt(0, tail);
    // The corners are already in the car's own z and y, so the plate is placed at the origin. Its
    // thickness matters: a flat sheet in the middle plane would be dropped when the halves are
    // joined.
    body.parts.Add(kPaint,
                   Plate({{roof.z, roof.y - 0.08f},
                          {roof.z + 0.02f, roof.y - 0.005f},
                          {tail, deck + 0.13f},
                          {tail, deck - 0.02f}},
                         0.02f),
                   At({0, 0, 0}));
}

/// A lip that grows out of an edge and fades away towards the side.
Mesh Lip(const std::function<Vector3(float)>& edgeAt, float rise, float reach) {
    std::vector<Vertex> grid;
    for (const float share : {0.0f, 0.25f, 0.5f, 0.72f, 0.88f, 0.96f, 1.0f}) {
        // Stays near full size for most of the width and then falls fast: 0.99 at share 0.5, 0.73
        // at 0.88 and 0 at 1, which is why the shares crowd together towards the end.
        const float size = std::sqrt(1 - std::pow(share, 6.0f));
        // The edge is sunk by 0.012 and the tip gets it back, so in the middle the tip stands
        // exactly `rise` above the edge asked for.
        const Vector3 edge = edgeAt(share) - Vector3(0, 0.012f, 0);
        const Vector3 tip = edge + Vector3(0, rise + 0.012f, -reach) * size;
        // Five points from front to back, the row length given to AddGrid: a run-in ahead of the
        // edge, a halfway point, two for the rounded tip and one below the edge that closes the
        // rear.
        grid.insert(grid.end(), {{edge + Vector3(0, 0, 0.17f)},
                                 {Lerp(edge, tip, 0.5f) + Vector3(0, 0, 0.07f)},
                                 {tip + Vector3(0, 0, 0.01f)},
                                 {tip - Vector3(0, 0.012f, 0.004f)},
                                 {edge - Vector3(0, 0.05f, 0)}});
    }
    Mesh lip;
    lip.AddGrid(grid, 5);
    return lip;
}

void AddDucktail(Body& body, Finish finish, float rise) {
    const std::vector<Vertex> edge = RoundTheTail(body, 0.97f);
    // The tail's path begins at the middle, so this is 0.05 ahead of its rearmost point there.
    const float middleZ = edge.front().position.z + 0.05f;
    const float sweep = body.design["sweep"].GetFloat(0) * 0.7f;
    body.parts.Add(finish, Lip(
                               [&](float share) {
                                   // The lip moves forward with the square of the share, to follow
                                   // a rounded tail. A sweep of 0.2 becomes 0.14, which gives
                                   // 0.035 halfway and 0.14 at the end. The height is read from
                                   // the deck at each spot, so the lip stays on it.
                                   const float x = share * body.hull.halfWidth() * 0.78f;
                                   const float z = middleZ + sweep * share * share;
                                   return Vector3(x, body.hull.DeckAt(x, z), z);
                               },
                               rise, 0.09f));
}

void AddRoofSpoiler(Body& body, Finish finish, float rise, float reach) {
    const Vector3 box = body.cabin.size();
    body.parts.Add(finish, Lip(
                               [&](float share) {
                                   // Follows the roof 0.06 ahead of the cabin's rear. A rise of
                                   // -0.005, as "roofSpoiler" has, lets the tip end just below the
                                   // roof line.
                                   return body.cabin.Bend({share * box.x * 0.97f, box.y, 0.06f});
                               },
                               rise, reach));
}

void AddDiffuser(Body& body) {
    const std::vector<Vertex> edge = RoundTheTail(body, 0);
    AddMoulding(body, kPlastic, edge, Blade(0.035f, 0.03f));
    // Column 0 is the middle of the tail, so these fins stand to its right and their mirror images
    // make four. AddMoulding works on a copy of the path, so the points it adds do not shift these
    // columns. The path must have at least four points.
    for (const std::size_t column : {1, 3}) {
        body.parts.Add(kPlastic, Plate({{-0.06f, -0.1f}, {0.4f, -0.1f}, {0.4f, 0}, {-0.02f, 0.03f}}, 0.012f),
                       At(edge[column].position));
    }
}

// Share 0 is the foot of the windscreen and 1 the nose. With those at z 0.6 and 2.0, a share of
// 0.52 lands at 1.328 on the middle line.
Vector3 OnBonnet(const Body& body, float share) {
    const float z = Lerp(body.cabin.Bend({0, 0, body.cabin.size().z}).z, body.hull.front(), share);
    return {0, body.hull.DeckAt(0, z), z};
}

void AddScoop(Body& body) {
    const Vector3 mouth = OnBonnet(body, 0.52f);
    std::vector<Vertex> grid;
    // Rows run from the tail of the scoop to its mouth. The height falls with the square of the
    // distance: 0.07 at the mouth, about 0.055 at 0.25, and just below the bonnet at 0.55, so the
    // shell merges into it.
    for (const float back : {0.55f, 0.25f, 0.04f, 0.0f}) {
        const float height = 0.07f * (1 - back * back / 0.3f);
        const Vector3 base(0, body.hull.DeckAt(0, mouth.z - back), mouth.z - back);
        for (const Vector2& point :
             {Vector2(0, 1), Vector2(0.17f, 0.95f), Vector2(0.22f, 0.7f), Vector2(0.27f, -0.4f)}) {
            grid.push_back({base + Vector3(point.x, point.y * height, 0)});
        }
    }
    Mesh shell;
    shell.AddGrid(grid, 4);
    body.parts.Add(kPaint, shell);

    // The last row, at the mouth, read from the side to the middle. It depends on 0 being the last
    // distance in the loop above. The added point under the bonnet closes the shape.
    std::vector<Vertex> rim(grid.rbegin(), grid.rbegin() + 4);
    rim.push_back({mouth - Vector3(0, 0.03f, 0)});
    Mesh opening;
    opening.AddPolygon(rim);
    body.parts.Add({Stuff::black}, opening);
}

void AddBlower(Body& body) {
    const Vector3 base = OnBonnet(body, 0.4f);
    body.parts.Add({Stuff::black}, RoundedBox({0.44f, 0.04f, 0.56f}, 0.02f), At(base, 2));
    body.parts.Add(kChrome.Darker(0.6f), RoundedBox({0.26f, 0.16f, 0.4f}, 0.05f),
                   At(base + Vector3(0, 0.05f, 0)));
    body.parts.Add(kChrome, RoundedBox({0.36f, 0.12f, 0.34f}, 0.055f), At(base + Vector3(0, 0.18f, 0.03f)));
    // The trumpet at 0 is the middle one and the other gets a mirror image, which makes three.
    // Their radius of 0.054 is half the spacing of 0.108, so neighbours just touch.
    for (const float x : {0.0f, 0.108f}) {
        // The casing's front is at 0.03 + 0.17 = 0.20. A trumpet starts inside it at 0.16 and ends
        // at 0.23, so 0.03 shows.
        const glm::mat4 place = At(base + Vector3(x, 0.18f, 0.16f));
        body.parts.Add(kChrome, Lathe({{0.052f, 0}, {0.054f, 0.07f}, {0.044f, 0.07f}}, 10), place);
        body.parts.Add({Stuff::cloth, HexColor(0xC01818)}, Lathe({{0.046f, 0.06f}, {0, 0.06f}}, 10), place);
    }
}

void AddSpotLamp(Body& body, Vector3 place, float radius) {
    body.parts.Add(
        kPlastic,
        Lathe({{0, -radius}, {radius * 0.8f, -radius * 0.6f}, {radius, 0}, {radius * 0.85f, 0.01f}}, 10),
        At(place));
    // The lens starts at 0.86 of the radius, a little wider than the housing's lip at 0.85 and
    // just behind it, so no gap shows round the glass.
    body.parts.Add({Stuff::lamp, HexColor(0xFFEFB8)}, Lathe({{radius * 0.86f, 0.008f}, {0, 0.02f}}, 10),
                   At(place));
}

void AddRoofRails(Body& body) {
    const Vector3 box = body.cabin.size();
    const auto railAt = [&](float share, float lift) {
        return body.cabin.Bend({box.x * 0.84f, box.y, box.z * share}) + Vector3(0, lift, 0);
    };
    // The first and last points lie 0.01 under the roof and the others 0.04 above it, so the rail
    // dips into the roof at both ends.
    const std::array points{railAt(0.08f, -0.01f), railAt(0.14f, 0.04f), railAt(0.48f, 0.04f),
                            railAt(0.82f, 0.04f), railAt(0.9f, -0.01f)};
    for (std::size_t i = 1; i < points.size(); ++i) {
        body.parts.Add(kChrome.Darker(0.6f), Bar(points[i - 1], points[i], 0.017f));
    }
}

void AddLightBar(Body& body) {
    const Vector3 box = body.cabin.size();
    const Vector3 middle = body.cabin.Bend({0, box.y, box.z * 0.92f}) + Vector3(0, 0.03f, 0);
    const Vector3 end = middle + Vector3(box.x * 0.85f, 0, 0);
    body.parts.Add(kPlastic, Bar(middle, end, 0.018f));
    // The leg leans out by 0.03 and drops 0.13 to reach the roof at the side, where the bar has no
    // other support.
    body.parts.Add(kPlastic, Bar(end, end + Vector3(0.03f, -0.13f, 0), 0.018f));
    for (const float share : {0.28f, 0.8f}) {
        // Lifted by its own radius, so that the lamp stands on the bar. Two here and their mirror
        // images make four.
        AddSpotLamp(body, Lerp(middle, end, share) + Vector3(0, 0.085f, 0.03f), 0.085f);
    }
}

void AddRallyLamps(Body& body) {
    // The nose's path ends at the middle, so back() is the centre of the nose.
    const Vector3 middle = RoundTheNose(body, 0.6f).back().position;
    AddSpotLamp(body, middle + Vector3(0.13f, 0.02f, 0.07f), 0.085f);
    // Spaced to keep clear of the first lamp: 0.33 - 0.13 less the radii 0.085 and 0.075 leaves
    // 0.04 between them.
    AddSpotLamp(body, middle + Vector3(0.33f, 0, 0.05f), 0.075f);
}

void AddBullBar(Body& body) {
    const Vector3 low = RoundTheNose(body, 0.25f).back().position + Vector3(0, 0, 0.12f);
    // Takes its z from `low`, so the front of the frame is upright. It ends 0.02 below the deck's
    // height there.
    const Vector3 high(0, body.hull.DeckAt(0, low.z) - 0.02f, low.z);
    const Vector3 out(0.42f, 0, 0);
    const Vector3 wing(0.42f, -0.1f, -0.1f);
    // The first pair gives the list its type, which the bare braces after it take on. Multiplying
    // by (1, -1, 1) turns the wing's fall into a rise, so the upper and lower tubes bend towards
    // each other and the side loop closes.
    for (const auto& [from, to] : {std::pair(low + out, high + out),
                                   {high, high + out},
                                   {low, low + out},
                                   {high + out, high + out + wing},
                                   {high + out + wing, low + out + wing * Vector3(1, -1, 1)},
                                   {low + out + wing * Vector3(1, -1, 1), low + out}}) {
        body.parts.Add(kGloss, Bar(from, to, 0.03f));
    }
}

void AddSpareWheel(Body& body) {
    const float radius = body.chassis.axles[0].radius * 0.85f;
    // The half turn points the wheel's axis to the rear, so the growing depths in the outlines
    // below lead away from the tail.
    const glm::mat4 place = At(RoundTheTail(body, 0.92f).front().position, 0, 180);
    body.parts.Add({Stuff::cloth, HexColor(0x202124)},
                   Lathe({{radius * 0.9f, 0},
                          {radius, 0.05f},
                          {radius, 0.2f},
                          {radius * 0.88f, 0.26f},
                          {radius * 0.6f, 0.25f}},
                         20),
                   place);
    body.parts.Add(kPaint, Lathe({{radius * 0.62f, 0.24f}, {radius * 0.55f, 0.275f}, {0, 0.29f}}, 20), place);
}

// Several names share a builder and differ in finish and size, such as "streetWing" and
// "raceWing". The lambdas capture nothing, which is what lets them be stored as plain function
// pointers.
const std::map<std::string_view, void (*)(Body&)> kFittings = {
    {"chromeBumpers", [](Body& body) { AddBumpers(body, kChrome, 0.075f, 0.055f); }},
    {"plasticBumpers", [](Body& body) { AddBumpers(body, kPlastic, 0.125f, 0.05f); }},
    {"rubbingStrip",
     [](Body& body) {
         AddMoulding(body, kPlastic, AlongTheFlank(body, 0.42f),
                     {{-0.005f, -0.022f}, {0.01f, -0.014f}, {0.01f, 0.014f}, {-0.005f, 0.022f}});
     }},
    {"chin", [](Body& body) { AddMoulding(body, kPlastic, RoundTheNose(body, 0), Blade(0.03f, 0.025f)); }},
    {"splitter", [](Body& body) { AddMoulding(body, kGloss, RoundTheNose(body, 0), Blade(0.11f, 0.06f)); }},
    {"sills", [](Body& body) { AddMoulding(body, kPlastic, AlongTheFlank(body, 0), Blade(0.025f, 0.02f)); }},
    {"skirts", [](Body& body) { AddMoulding(body, kGloss, AlongTheFlank(body, 0), Blade(0.085f, 0.055f)); }},
    {"diffuser", AddDiffuser},
    {"bootLip", [](Body& body) { AddDucktail(body, kPaint, 0.03f); }},
    {"ducktail", [](Body& body) { AddDucktail(body, kGloss, 0.1f); }},
    {"roofSpoiler", [](Body& body) { AddRoofSpoiler(body, kPaint, -0.005f, 0.17f); }},
    {"roofWing", [](Body& body) { AddRoofSpoiler(body, kGloss, 0.1f, 0.32f); }},
    {"hoopWing", AddHoopWing},
    {"streetWing", [](Body& body) { AddRaceWing(body, 0.16f, 0.82f); }},
    {"raceWing", [](Body& body) { AddRaceWing(body, 0.3f, 1); }},
    {"swanWing", AddSwanWing},
    {"twinPlaneWing", AddTwinPlaneWing},
    {"canards", AddCanards},
    {"wheelieBars", AddWheelieBars},
    {"roofScoop", AddRoofScoop},
    {"mudFlaps", AddMudFlaps},
    {"snorkel", AddSnorkel},
    {"sharkFin", AddSharkFin},
    {"roofBox", AddRoofBox},
    {"scoop", AddScoop},
    {"blower", AddBlower},
    {"roofRails", AddRoofRails},
    {"lightBar", AddLightBar},
    {"rallyLamps", AddRallyLamps},
    {"bullBar", AddBullBar},
    {"spareWheel", AddSpareWheel},
};

}  // namespace

// The name must match a key exactly, capitals included. Names come from the design's "fittings"
// and "aero" lists, and the builder runs at once, on the body as it stands.
void AddFitting(Body& body, std::string_view name) {
    const auto fitting = kFittings.find(name);
    if (fitting == kFittings.end()) {
        throw std::runtime_error("unknown fitting " + std::string(name));
    }
    fitting->second(body);
}

void AddExhausts(Body& body) {
    const float radius = body.design.GetFloat("exhaustRadius");
    const float y = body.hull.FloorAt(body.hull.rear()) + 0.045f;
    for (const Json& share : body.design["exhausts"]) {
        // Each entry is a share of the half width: 0.6 on a half width of 0.9 aims at x 0.54. The
        // height is 0.045 above the hull's floor at the rear.
        const Vector3 aim(share.AsFloat() * body.hull.halfWidth(), y, 0);
        // Looks at the tail from behind. Features and panel work have been done by now, so the
        // pipe is placed on the finished surface.
        const std::optional<Vertex> spot = body.hullSkin.Hit(View::From({0, 0, -1}, aim, 0), {});
        if (!spot) {
            throw std::runtime_error("an exhaust misses the body: " + share.Encode());
        }
        const Vector3 tip = spot->position - Vector3(0, 0, 0.075f);
        const glm::mat4 place = At(tip, 0, 180);
        // The pipe is turned to face the rear. Its tip is 0.075 behind the hull and its other end
        // 0.2 ahead of the tip, so 0.125 of it is hidden inside.
        body.parts.Add(
            kChrome,
            Lathe({{radius * 0.9f, -0.2f}, {radius, -0.01f}, {radius * 0.93f, 0}, {radius * 0.78f, -0.004f}},
                  10),
            place);
        body.parts.Add({Stuff::black}, Lathe({{radius * 0.8f, -0.004f}, {0, -0.03f}}, 10), place);
        // Kept for BuildBodyModel, which makes the "exhaust" mounts for both sides from these
        // right-hand tips.
        body.exhausts.push_back(tip);
    }
}

}  // namespace Tavro::Bake
