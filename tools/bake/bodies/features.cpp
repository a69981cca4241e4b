/*
 * Draws described features such as lamps and vents onto the hull. For each one, AddFeatures has
 * ViewOf find a spot on the skin and a direction to draw from, and Draw then shapes the outline
 * and presses it in or lays it on as a decal, with its rim and inner features. Drawing changes the
 * hull skin, so the order of the list counts.
 */
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "bake/bodies/body.h"
#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

/// Features are drawn for a car of this half width, and scaled for others.
constexpr float kDrawnHalfWidth = 0.88f;
/// Each layer of decals floats this far above the one below.
constexpr float kLayerLift = 0.0012f;

// A single number serves for both: [0.3] gives (0.3, 0.3).
Vector2 Pair(const Json& list) {
    return {list.GetFloat(0), list.GetFloat(1, list.GetFloat(0))};
}

Outline OutlineOf(const Json& feature) {
    // A round feature has one size for both directions and takes none of the shaping below.
    if (feature.Contains("round")) {
        return RoundedRectangle(Vector2(feature.GetFloat("round")), 1);
    }
    const Vector2 size = Pair(feature["size"]);
    Outline outline = RoundedRectangle(size, feature.GetFloat("corner"));
    for (Vector2& point : outline) {
        // Runs from -1 to 1 across the shape. With size (0.4, 0.2) and flare 0.2, the corner (0.2,
        // 0.1) moves out to x 0.24 and (0.2, -0.1) in to 0.16. The tilt below uses x as already
        // changed.
        const Vector2 unit = point / size * 2.0f;
        point.x = point.x * (1 + feature.GetFloat("flare") * unit.y) + feature.GetFloat("slant") * point.y;
        point.y = point.y * (1 + feature.GetFloat("wedge") * unit.x) + feature.GetFloat("tilt") * point.x;
    }
    return outline;
}

/// Finds the spot on the hull that a feature's "at" means, and the view in which its shape is drawn.
View ViewOf(const Body& body, Aspect aspect, const Json& feature) {
    const Hull& hull = body.hull;
    // On the flank, x is a place along the car and y a share of the height from floor to deck. On
    // the deck, x is a share of the half width and y the place along the car. At nose and tail
    // they are shares of half width and height.
    const Vector2 at = Pair(feature["at"]);
    const auto heightAt = [&](float x, float z) { return Lerp(hull.FloorAt(z), hull.DeckAt(x, z), at.y); };
    // Kept just off 0, because the skin is the right half and a ray down the exact middle would
    // run along its edge.
    const float x = std::max(at.x * hull.halfWidth(), 1e-4f);

    Vector3 direction;
    Vector3 aim;
    if (aspect == Aspect::flank) {
        const float z = body.chassis.ZAt(at.x);
        direction = {1, 0, 0};
        aim = {0, heightAt(hull.halfWidth(), z), z};
    } else if (aspect == Aspect::deck) {
        direction = {0, 1, 0};
        aim = {x, 0, body.chassis.ZAt(at.y)};
    } else {
        direction = {0, 0, aspect == Aspect::nose ? 1 : -1};
        aim = {x, heightAt(x, aspect == Aspect::nose ? hull.front() - 0.15f : hull.rear() + 0.1f), 0};
    }
    // The spot is found looking straight along the axis. Yaw and pitch are added afterwards, so
    // they turn the drawing without moving it.
    const std::optional<Vertex> spot = body.hullSkin.Hit(View::From(direction, aim, 0), {});
    if (!spot) {
        throw std::runtime_error("a feature misses the body: " + feature["at"].Encode());
    }
    direction += Vector3(std::tan(feature.GetFloat("yaw") * kDegreesToRadians),
                         std::tan(feature.GetFloat("pitch") * kDegreesToRadians), 0);
    return View::From(direction, spot->position, aspect == Aspect::deck ? 0.24f : 0.5f);
}

void AddRim(Body& body, const View& view, const Outline& outline, const Json& rim) {
    const float half = rim.GetFloat(1) / 2;
    const Outline points = Subdivided(outline, 0.13f);
    std::vector<Vertex> path;
    // The last step returns to the first point to close the ring. At the first point that misses
    // the hull the rim stops, and stays open.
    for (std::size_t i = 0; i <= points.size(); ++i) {
        const std::optional<Vertex> spot = body.hullSkin.Hit(view, points[i % points.size()]);
        if (!spot) {
            break;
        }
        path.push_back({spot->position, -view.forward});
    }
    // A sweep needs two points to have a direction. The section starts 0.012 under the surface, so
    // no gap shows beneath the rim.
    if (path.size() > 1) {
        body.parts.Add(Finish::Parse(rim.GetObject(0).AsString()), Sweep(path, {{-0.012f, -half},
                                                                                {half * 0.7f, -half * 0.5f},
                                                                                {half * 0.7f, half * 0.5f},
                                                                                {-0.012f, half}}));
    }
}

void Draw(Body& body, const View& view, const Json& feature, Vector2 centre, int layer) {
    // Applied after a copy is moved to its place, so size and spacing grow together: a half width
    // of 0.968 makes both 1.1 times as large.
    const float scale = body.hull.halfWidth() / kDrawnHalfWidth;
    const Json& repeat = feature["repeat"];
    // "repeat" is a count and a step: [3, 0.1, 0] draws at 0, 0.1 and 0.2. Without it there is one
    // copy.
    for (int copy = 0; copy < repeat.GetInt(0, 1); ++copy) {
        const Vector2 place =
            centre + Vector2(repeat.GetFloat(1), repeat.GetFloat(2)) * static_cast<float>(copy);
        Outline outline = OutlineOf(feature);
        for (Vector2& point : outline) {
            point = (point + place) * scale;
        }

        const Finish finish = Finish::Parse(feature.GetString("finish"));
        // The rim goes first, because it follows the surface as it was before the press below.
        if (feature.Contains("rim")) {
            AddRim(body, view, outline, feature["rim"]);
        }
        if (feature.Contains("depth")) {
            body.hullSkin.Press(view, outline, feature.GetFloat("depth"), finish, {Stuff::plastic});
        } else {
            // A layer 1 decal asks for paint, while deeper ones take whatever lies there, since
            // they are drawn on another feature.
            body.parts.Add(finish,
                           body.hullSkin.Decal(view, outline, kLayerLift * static_cast<float>(layer),
                                               layer == 1 ? std::optional(Stuff::paint) : std::nullopt));
        }
        if (feature.GetBool("overRoof")) {
            body.parts.Add(finish, body.cabinSkin.Decal(view, outline, kLayerLift, Stuff::paint));
        }
        // Inner features of a layer 1 feature get layers 2, 3 and so on, lifted 0.0024 and 0.0036,
        // so a later one lies over an earlier. Their "at" is a distance from the outer centre, not
        // a share of the car.
        int innerLayer = layer;
        for (const Json& inner : feature["inside"]) {
            Draw(body, view, inner, place + Pair(inner["at"]), ++innerLayer);
        }
    }
}

}  // namespace

void AddFeatures(Body& body, Aspect aspect, const Json& features) {
    for (const Json& feature : features) {
        Draw(body, ViewOf(body, aspect, feature), feature, {}, 1);
    }
}

}  // namespace Tavro::Bake
