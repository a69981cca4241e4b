#pragma once

#include "game_ui/buttons/button_controller.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI::Promo {

/// The promotion's picture on the hub, which opens its screen.
class HomePromoIcon final : public TexturedRect, public IInteractable {
public:
    HomePromoIcon();

    void Out() override;
    void Hover() override;
    Element& RefElement() override { return *this; }

    ButtonController& controller() const { return *controller_; }

private:
    void Created() override;
    void Open();

    Ref<ButtonController> controller_;
    Ref<Label> label_;
};

}  // namespace Tavro::UI::Promo
