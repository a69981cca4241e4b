/*
 * Frames a shop offer's layout in a titled window: Host adopts the layout into the canvas, appends
 * the window's shader to the current screen's container and only then makes everything appear.
 */
#include "screens/common/special_offer_window.h"

#include "framework/localization.h"
#include "game_ui/stack/screen_manager.h"

namespace Tavro::UI {

SpecialOfferWindow::SpecialOfferWindow()
    : LargeTitledWindow("SpecialOfferWindow", Localization::GetString("shop.section.specialoffer.name"),
                        0.95f, 0.86f) {
    OccupyHub();
}

void SpecialOfferWindow::Host(Element& offerLayout) {
    windowCanvas().Adopt(offerLayout, {"", "t:0.125sh;c:0sh;z-index:6;"});
    ScreenManager::instance().currentScreen().container().Append(screenShader());
    SetZIndex(400);
    Appear();
}

}  // namespace Tavro::UI
