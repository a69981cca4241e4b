#pragma once

#include <functional>

#include "core/object.h"

namespace Tavro {
struct CardConfig;
}

namespace Tavro::UI {

class Screen;

enum class ShopSectionID { specialOffer, chests, dayOffer, goldSection, silverSection };

/// The ways from a view to the screens of higher layers. `app/` connects each once; one that is not connected
/// throws. A way that pushes a screen does nothing while the screen stack may not change.
///
///     Navigator::OpenShop(ShopSectionID::goldSection);
struct Navigator {
    /// The bottom screen of a new home environment.
    static inline std::function<Ref<Screen>()> MakeHomeScreen;
    static inline std::function<void()> OpenExitWindow;
    /// Scrolls the shop instead, if that is the current screen.
    static inline std::function<void(ShopSectionID)> OpenShop;
    /// Unless it is the current screen.
    static inline std::function<void()> OpenSeasonPass;
    /// Pushes the screen that edits these settings, and gives it; nothing if the stack may not change.
    static inline std::function<Ref<Screen>(const CardConfig&)> CreateConfigScreen;
};

}  // namespace Tavro::UI
