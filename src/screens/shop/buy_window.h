#pragma once

#include "game_ui/windows/large_titled_window.h"

namespace Tavro::UI {
class Canvas;
class IconedLabelButton;
}  // namespace Tavro::UI

namespace Tavro::UI::Shop {

enum class BuyButtonType { silver, gold };

/// The shop's window that confirms a purchase for silver or gold: the goods on a lit panel, the price on the
/// button. A derived window fills `canvas()`, makes its button and shows itself.
class BuyWindow : public LargeTitledWindow {
public:
    Canvas& canvas() const { return *canvas_; }
    /// Null until made.
    IconedLabelButton* buttonBuy() const { return buttonBuy_.get(); }

protected:
    explicit BuyWindow(std::string_view title);

    /// The glow behind the goods.
    void CreateCardShadow();
    /// Grey and deaf if the balance is short now; a tap checks again before it takes, once.
    void CreateBuyButton(int price, BuyButtonType buyButtonType, Action tryTakeAction);
    /// Opens the shortfall window, whose way to the shop closes this one, if the balance is short.
    bool CheckEnoughMoney(int price, BuyButtonType buyButtonType);

private:
    void Created() override { Appear(); }

    Ref<Canvas> canvas_;
    Ref<IconedLabelButton> buttonBuy_;
};

}  // namespace Tavro::UI::Shop
