#pragma once

#include "bake/bodies/shape.h"
#include "bake/mesh/model.h"

namespace Tavro::Bake {

/// A whole body as the game loads it: one node for each surface type, its shadow, and the mount points
/// "pilot" (the driver's hips) and "exhaust" (z pointing out of the pipe). Its origin is `clearance` above
/// the ground.
Model BuildBodyModel(const Json& design, const Chassis& stock, const Chassis& fitted);

}  // namespace Tavro::Bake
