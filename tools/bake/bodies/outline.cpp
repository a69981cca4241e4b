/*
 * Builds and queries closed flat shapes whose last point joins back to the first without being
 * repeated. Bodies draw windows, recesses and trim from them.
 */
#include "bake/bodies/outline.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "core/numbers.h"

namespace Tavro::Bake {

Outline RoundedRectangle(Vector2 size, float corner) {
    // The radius is limited on each axis by itself, so a corner of 0.05 on a 0.3 by 0.06 shape
    // becomes 0.05 by 0.03.
    const Vector2 radius = min(size / 2.0f, Vector2(corner));
    const float largest = std::max(radius.x, radius.y);
    const int steps = largest < 0.002f   ? 0
                      : largest < 0.025f ? 2
                      : largest < 0.06f  ? 3
                      : largest < 0.2f   ? 4
                                         : 8;

    Outline outline{{0, -size.y / 2}};
    // Points that fall on the last or the first one are skipped, so no side has zero length.
    const auto add = [&](Vector2 point) {
        if (distance(point, outline.back()) > 1e-4f && distance(point, outline.front()) > 1e-4f) {
            outline.push_back(point);
        }
    };
    float angle = -kPi / 2;
    for (const Vector2& side : {Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1)}) {
        for (int step = 0; step <= steps; ++step) {
            const float turned =
                angle + kPi / 2 * static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
            add((size / 2.0f - radius) * side + radius * Vector2(std::cos(turned), std::sin(turned)));
        }
        // Gives the top a point on the centre line, where Glaze ends the seal of a symmetric
        // window.
        if (side == Vector2(1, 1)) {
            add({0, size.y / 2});
        }
        angle += kPi / 2;
    }
    return outline;
}

Outline Subdivided(const Outline& outline, float step) {
    Outline result;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 next = outline[(i + 1) % outline.size()];
        // A side of 0.5 with a step of 0.22 becomes three pieces. Each piece adds its start alone,
        // so corners are not doubled.
        const int pieces = CeilToInt(distance(outline[i], next) / step);
        for (int piece = 0; piece < pieces; ++piece) {
            result.push_back(Lerp(outline[i], next, static_cast<float>(piece) / static_cast<float>(pieces)));
        }
    }
    return result;
}

bool Contains(const Outline& outline, Vector2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 from = outline[i];
        const Vector2 to = outline[(i + 1) % outline.size()];
        // Counts the sides crossed by a ray towards positive x. Level sides fail the first test,
        // which also keeps InverseLerp from dividing by zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) {
            inside = !inside;
        }
    }
    return inside;
}

float SideOf(Vector2 from, Vector2 to, Vector2 point) {
    // The two points must differ, since a zero vector has no direction.
    const Vector2 along = normalize(to - from);
    return along.x * (point.y - from.y) - along.y * (point.x - from.x);
}

}  // namespace Tavro::Bake
