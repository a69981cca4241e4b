#pragma once

#include <functional>

#include "core/object.h"
#include "core/process_wide.h"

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
    static inline ProcessWide<std::function<Ref<Screen>()>> MakeHomeScreen = nullptr;
    static inline ProcessWide<std::function<void()>> OpenExitWindow = nullptr;
    /// Scrolls the shop instead, if that is the current screen.
    static inline ProcessWide<std::function<void(ShopSectionID)>> OpenShop = nullptr;
    /// Unless it is the current screen.
    static inline ProcessWide<std::function<void()>> OpenSeasonPass = nullptr;
    /// Pushes the screen that edits these settings, and gives it; nothing if the stack may not change.
    static inline ProcessWide<std::function<Ref<Screen>(const CardConfig&)>> CreateConfigScreen = nullptr;
};

}  // namespace Tavro::UI
