#pragma once

#include "game_ui/navigator.h"
#include "game_ui/windows/large_titled_window.h"

namespace Tavro::UI::Windows {

/// Says that a currency has run short, and offers the way to the shop. It shows itself.
class ShortfallWindow : public LargeTitledWindow {
protected:
    /// `goToShopAction` runs before the shop opens: with it the opener closes its own window.
    ShortfallWindow(std::string_view windowName, const std::string& textsKey, ShopSectionID section,
                    Action goToShopAction);

private:
    void Created() override { Appear(); }
};

class NotEnoughtGoldWindow final : public ShortfallWindow {
public:
    explicit NotEnoughtGoldWindow(Action goToShopAction = {});
};

class NotEnoughtSilverWindow final : public ShortfallWindow {
public:
    explicit NotEnoughtSilverWindow(Action goToShopAction = {});
};

}  // namespace Tavro::UI::Windows
