#pragma once

#include "bake/mesh/model.h"

namespace Tavro::Bake {

/// A rotor about the x axis and its caliper, small enough for the smallest rim.
Model BuildBrake();
/// Seated and holding the wheel, with the origin at the hips.
Model BuildPilot();
/// The sphere that paints are shown on.
Model BuildPaintSample();

}  // namespace Tavro::Bake
