#pragma once

#include "core/namespaces.h"

namespace YarroSDK::UI::Animations {}

namespace YarroSDK::UI {
/// Key frames are always written with this prefix: inside an element, a bare `Left` or `Width` is its method.
namespace Anim = Animations;
}  // namespace YarroSDK::UI

/// The game's views are written in the toolkit's vocabulary. Both layers have an `Event`: the toolkit's is
/// also called `UIEvent`.
namespace Tavro::UI {
using namespace YarroSDK::UI;
}
