#pragma once

#include <vector>

#include "core/vectors.h"

namespace Tavro::Bake {

/// A flat shape, its points anticlockwise.
using Outline = std::vector<Vector2>;

/// Centred on the origin, from the middle of its bottom side. Corners as wide as the shape make an ellipse.
Outline RoundedRectangle(Vector2 size, float corner);

/// The same shape, with points added so that no side is longer than `step`.
Outline Subdivided(const Outline& outline, float step);

bool Contains(const Outline& outline, Vector2 point);

/// Positive when `point` lies to the left of the way from `from` to `to`, and as large as its distance.
float SideOf(Vector2 from, Vector2 to, Vector2 point);

}  // namespace Tavro::Bake
