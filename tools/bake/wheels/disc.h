#pragma once

#include "bake/mesh/model.h"
#include "core/json.h"

namespace Tavro::Bake {

/// A rim 0.2 m in radius and 0.24 m wide that faces +x, and the two pictures of its spinning spokes.
struct Disc {
    Model model;
    Image blurColor;
    Image blurMask;
};

/// From an entry of cars/discs.json.
Disc BuildDisc(const Json& design);

}  // namespace Tavro::Bake
