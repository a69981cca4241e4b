/*
 * Builds the window that tells the player that a currency has run short and offers a button to the
 * shop. ShortfallWindow does all the work, and the gold and silver windows supply only the text
 * key and the shop section.
 */
#include "screens/common/shortfall_windows.h"

#include "framework/localization.h"
#include "game_ui/buttons/label_button.h"
#include "ui/text/label.h"

namespace Tavro::UI::Windows {

// The one key yields both texts: "window.notenought.gold" becomes "window.notenought.gold.title"
// for the title and "window.notenought.gold.text" for the message.
ShortfallWindow::ShortfallWindow(std::string_view windowName, const std::string& textsKey,
                                 ShopSectionID section, Action goToShopAction)
    : LargeTitledWindow(windowName, Localization::GetString(textsKey + ".title"), 0.9f, 0.5f,
                        CanvasStyle::MonochromeCanvas, ShaderMode::transpacent) {
    // Above the window in which the player tried to pay.
    SetZIndex(700);
    Add<Label>({"messageLabel", "m:-0.06sh;c:0sh;w:0.7sh;h:100%;z-index:2;"}, ScreenHeight(0.048f),
               TextAlign::center, TextVAlign::middle)
        ->SetTextByID(textsKey + ".text");

    // The section and the action are captured by value, because the constructor's parameters are
    // gone by the time of the tap. This window closes first, then the opener's action runs, and
    // the shop opens last.
    const auto goToShop = [this, section, goToShopAction = std::move(goToShopAction)] {
        Close();
        goToShopAction();
        Navigator::OpenShop(section);
    };
    Add<LabelButton>({"shopButton", "w:0.345sh;h:0.127sh;c:0sh;b:0.04sh;z-index:10;"},
                     ButtonStyles::BlueButton(), 0.04f, "button.shop", true)
        ->SetAction({this, goToShop}, true);
}

NotEnoughtGoldWindow::NotEnoughtGoldWindow(Action goToShopAction)
    : ShortfallWindow("NotEnoughtGoldWindow", "window.notenought.gold", ShopSectionID::goldSection,
                      std::move(goToShopAction)) {}

NotEnoughtSilverWindow::NotEnoughtSilverWindow(Action goToShopAction)
    : ShortfallWindow("NotEnoughtSilverWindow", "window.notenought.silver", ShopSectionID::silverSection,
                      std::move(goToShopAction)) {}

}  // namespace Tavro::UI::Windows
