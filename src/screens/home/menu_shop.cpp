/*
 * Adds to `MenuScreenButton` only a tap that pushes the shop screen and passes it the section to
 * open.
 */
#include "screens/home/menu_shop.h"

#include "game_ui/stack/screen_manager.h"
#include "screens/shop/shop_screen.h"

namespace Tavro::UI {

MenuShop::MenuShop()
    : MenuScreenButton("buttonShop", "main.menu.button.icon.shop", "main.menu.button.shop") {}

void MenuShop::TapAction() {
    ScreenManager::TryPush<ShopScreen>(ShopSectionID::specialOffer);
}

}  // namespace Tavro::UI
