/*
 * Provides a plain icon-and-caption button without a badge, and two kinds of it that push the car
 * selection and the styling screen. The base constructor wires the controller to the virtual
 * `TapAction`, so a kind only names its element, sprite and text and says what to push. The
 * classes belong to `Tavro::UI` and are distinct from those of the same names in
 * `Tavro::UI::Home`.
 */
#include "screens/home/menu_garage.h"

#include "game_ui/buttons/button_styles.h"
#include "game_ui/fades.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/garage/cars/car_selector.h"
#include "screens/garage/styling/styling_screen.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kPressed{0.8f, 0.8f, 0.8f, 0.6f};

}  // namespace

MenuScreenButton::MenuScreenButton(std::string_view name, std::string_view iconSprite,
                                   std::string_view textKey) {
    Style("w:0.192sh;h:0.141sh;b:0.038sh;z-index:8;").SetName(name);
    icon_ = Add<TexturedRect>({"icon", "center:0sh;middle:-0.017sh;color:#fff0;"},
                              Atlas::Get("main")[iconSprite]);
    label_ = Add<Label>({"label", "bottom:0.048sh;center:0sh;width:100%;color:#fff0;"}, ScreenHeight(0.031f),
                        TextAlign::center);
    label_->SetMultyline(false).SetTextByID(textKey);
    controller_ = Make<ButtonController>(*this, HoveringType::custom, true);
    // Calls through `this` at the time of the tap, when the kind's override is in place.
    controller_->SetAction({this, [this] { TapAction(); }});
    controller_->SetClickSound(ButtonStyles::defaultClickSound());
    Own(*controller_);
}

void MenuScreenButton::Hover() {
    // The same fade as `Appear`, but ending at the pressed tint; nothing is scaled.
    TintIn(*icon_, kPressed);
    TintIn(*label_, kPressed);
}

void MenuScreenButton::Out() {
    // Returns to the tint that `Appear` leaves, so a released button looks like one never pressed.
    TintIn(*icon_);
    TintIn(*label_);
}

void MenuScreenButton::Appear() {
    TintIn(*icon_);
    TintIn(*label_);
}

void MenuScreenButton::Desappear() {
    TintOut(*icon_);
    TintOut(*label_);
}

MenuGarage::MenuGarage()
    : MenuScreenButton("buttonGarage", "main.menu.button.icon.car", "main.menu.button.garage") {}

void MenuGarage::TapAction() {
    ScreenManager::TryPush<CarSelector>();
}

MenuStyling::MenuStyling()
    : MenuScreenButton("buttonStyling", "main.menu.button.icon.styling", "main.menu.button.styling") {}

void MenuStyling::TapAction() {
    ScreenManager::TryPush<StylingScreen>();
}

}  // namespace Tavro::UI
