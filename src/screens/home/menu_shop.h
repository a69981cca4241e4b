#pragma once

#include "screens/home/menu_garage.h"

namespace Tavro::UI {

/// Opens the shop at its special offers.
class MenuShop final : public MenuScreenButton {
public:
    MenuShop();

private:
    void TapAction() override;
};

}  // namespace Tavro::UI
