/*
 * Builds the parts that purchase windows share: a titled frame with a lit canvas, a glow behind
 * the goods and a button showing the price. The constructor makes only the frame and the canvas;
 * CreateCardShadow and CreateBuyButton are left to the derived class, so buttonBuy_ stays null
 * until the latter runs. The button's first state and the check on a tap both go through Balance,
 * which reads the purse anew at each call.
 */
#include "screens/shop/buy_window.h"

#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "screens/common/shortfall_windows.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Shop {
namespace {

int Balance(BuyButtonType type) {
    const Consumables& purse = *Player().Consumables;
    return type == BuyButtonType::gold ? purse.Gold.value() : purse.Silver.value();
}

}  // namespace

BuyWindow::BuyWindow(std::string_view title) : LargeTitledWindow("BuyWindow", title, 0.7f, 0.75f) {
    titleBack().Width(ScreenHeight(0.58f));
    canvas_ =
        Add<Canvas>({"canvas", "c:0sh;t:0.1sh;z-index:2;"}, 0.665f, 0.492f, CanvasStyle::MonochromeCanvas);
    fades.Add(canvas_->Add<Panel>({"adsCanvas", "r:0sh;m:0sh;color:#fff0;w:100%;h:100%;z-index:2;"},
                                  ScreenHeight(0.00648f), Atlas::Get("shop")["shop.window.dayoffer.canvas.2"],
                                  7));
}

void BuyWindow::CreateCardShadow() {
    fades.Add(
        canvas_->Add<Panel>({"cardShadow", "w:0.27sh;h:0.34sh;top:0.075sh;c:0sh;z-index:4;color:#fff0;"},
                            ScreenHeight(0.05f), Atlas::Get("shop")["shop.dayoffer.card.shadow"], 24));
}

void BuyWindow::CreateBuyButton(int price, BuyButtonType buyButtonType, Action tryTakeAction) {
    const Atlas& main = Atlas::Get("main");
    const bool gold = buyButtonType == BuyButtonType::gold;
    buttonBuy_ =
        Add<IconedLabelButton>({"buttonBuy", "center:0sh;bottom:0.009sh;z-index:10;"},
                               ButtonStyles::BlueButton(), main[gold ? "icon.coin.gold" : "icon.coin.silver"],
                               main[gold ? "icon.coin.gold.inactive" : "icon.coin.silver.inactive"],
                               gold ? ColorFillingStyles::LightGold : ColorFillingStyles::LightSilver, 0.055f,
                               std::to_string(price));
    // An exact balance is enough: at a price of 500 a purse of 500 leaves the button active, and
    // 499 switches it off. This is settled once, when the button is made, hence the second check
    // inside the tap's action.
    if (Balance(buyButtonType) < price) {
        buttonBuy_->SetActive(false, false);
    }
    buttonBuy_->SetAction({this,
                           [this, price, buyButtonType, tryTakeAction = std::move(tryTakeAction)] {
                               if (CheckEnoughMoney(price, buyButtonType)) {
                                   tryTakeAction();
                               }
                           }},
                          true);
}

bool BuyWindow::CheckEnoughMoney(int price, BuyButtonType buyButtonType) {
    if (Balance(buyButtonType) >= price) {
        return true;
    }
    // Closing is only handed over here, not done: this window stays until the shortfall window
    // runs the action.
    const Action closeThis{this, [this] { Close(); }};
    if (buyButtonType == BuyButtonType::gold) {
        Make<Windows::NotEnoughtGoldWindow>(closeThis);
    } else {
        Make<Windows::NotEnoughtSilverWindow>(closeThis);
    }
    return false;
}

}  // namespace Tavro::UI::Shop
