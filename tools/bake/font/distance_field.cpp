/*
 * Samples an outline at the centre of each pixel, and turns the distance to its nearest edge into
 * alpha. The winding of the edges around the point decides the sign of that distance. The work
 * grows with pixels times edges.
 */
#include "bake/font/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace Tavro::Bake {
namespace {

/// Positive inside the shape, by the non-zero winding rule.
float SignedDistance(const Outline& outline, glm::vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    int winding = 0;
    for (const auto& [from, to] : outline.edges) {
        const glm::vec2 edge = to - from;
        const glm::vec2 offset = point - from;
        // Divides by the squared length, so an edge must not have zero length. Clamping keeps the
        // nearest point between the two ends.
        const glm::vec2 gap = offset - edge * std::clamp(dot(offset, edge) / dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, dot(gap, gap));
        // Counts edges that cross the point's level to its right. Testing one end with <= and the
        // other alike makes a vertex shared by two edges count once.
        if ((from.y <= point.y) != (to.y <= point.y) && offset.x < offset.y * edge.x / edge.y) {
            winding += edge.y > 0 ? 1 : -1;
        }
    }
    return winding != 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
}

}  // namespace

Image DrawDistanceField(const Outline& outline, int spread) {
    if (outline.edges.empty()) {
        return {};
    }
    Image field(outline.size.x + 2 * spread, outline.size.y + 2 * spread);
    const glm::vec2 firstCentre = glm::vec2(outline.corner - spread) + 0.5f;
    for (int y = 0; y < field.height(); ++y) {
        for (int x = 0; x < field.width(); ++x) {
            const float distance = SignedDistance(outline, firstCentre + glm::vec2(x, y));
            // With a spread of 10, a point 5 pixels inside gives 0.75 and so an alpha of 191, and
            // one 10 pixels outside gives 0.
            const float value = std::clamp(0.5f + 0.5f * distance / static_cast<float>(spread), 0.0f, 1.0f);
            field.At(x, y) = Pixel(255, 255, 255, std::lround(value * 255));
        }
    }
    return field;
}

}  // namespace Tavro::Bake
