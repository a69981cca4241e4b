#pragma once

#include "bake/mesh/model.h"

namespace Tavro::Bake {

/// About the x axis, in the one size that its shader starts from. Its texture goes twice round it, and runs
/// from bead to bead. `lugDepth` is how deep its shoulders are notched, in metres.
Model BuildTire(float lugDepth);

/// A tread as it looks while it turns.
Image Smeared(const Image& tread);

}  // namespace Tavro::Bake
