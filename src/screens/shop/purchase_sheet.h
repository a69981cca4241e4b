#pragma once

#include "screens/common/dialogs.h"

namespace Tavro::UI::Shop {

/// The stand-in store's purchase sheet, asked as a platform's own would be: what is bought, for how much, Buy
/// or Cancel. It lies over every window, the offer's that opened it included. Cancel, the cross and the back
/// key buy nothing.
class PurchaseSheet final : public Home::DialogWindow {
public:
    PurchaseSheet(std::string_view title, std::string_view what, std::string_view price, Action onBuy);

private:
    Action CloseThen(Action action);
};

}  // namespace Tavro::UI::Shop
