#include "screens/shop/purchase_sheet.h"

#include <fmt/core.h>

#include "game_ui/buttons/label_button.h"

namespace Tavro::UI::Shop {
namespace {

/// Above the special offer's window and the shop's buy windows.
constexpr int kSheetZIndex = 700;

}  // namespace

PurchaseSheet::PurchaseSheet(std::string_view title, std::string_view what, std::string_view price,
                             Action onBuy)
    : DialogWindow("PurchaseSheet", title, fmt::format("<* c:9ce2ff;>{}</>\n{}", what, price)) {
    SetZIndex(kSheetZIndex);
    AddButton("buyButton", ButtonStyles::GreenButton(), "chest.window.buyChest", -0.25f,
              CloseThen(std::move(onBuy)));
    AddButton("cancelButton", ButtonStyles::RedButton(), "button.cancel", 0.25f, CloseThen({}));
}

Action PurchaseSheet::CloseThen(Action action) {
    return {this, [this, action = std::move(action)] {
                // The other button can still be tapped while the sheet fades.
                if (!closed()) {
                    Close();
                    action();
                }
            }};
}

}  // namespace Tavro::UI::Shop
