#pragma once

#include <functional>

#include "core/namespaces.h"
#include "core/process_wide.h"

namespace Tavro {
class PlayerGarage;
}

namespace Tavro::UI {

/// The 3D garage, as the styling screen needs it to stand a car to try looks on. `app/` connects it to the
/// home environment, which answers only while it is the current environment; without an answer the screen
/// works without a 3D preview.
struct StylingStage {
    static inline ProcessWide<std::function<PlayerGarage*()>> currentGarage = nullptr;

    /// Null when nothing answers.
    static PlayerGarage* Garage() { return currentGarage ? currentGarage() : nullptr; }
};

}  // namespace Tavro::UI
