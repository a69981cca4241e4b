#pragma once

#include "game_ui/buttons/button_controller.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

/// A button of the hub's bottom menu that pushes a screen of its own on every tap.
class MenuScreenButton : public Rect, public IInteractable {
public:
    void Appear();
    void Desappear();
    void Hover() override;
    void Out() override;

protected:
    MenuScreenButton(std::string_view name, std::string_view iconSprite, std::string_view textKey);

    virtual void TapAction() = 0;

private:
    Ref<TexturedRect> icon_;
    Ref<Label> label_;
    Ref<ButtonController> controller_;
};

/// Opens the car selection.
class MenuGarage final : public MenuScreenButton {
public:
    MenuGarage();

private:
    void TapAction() override;
};

/// Opens the styling of the active car.
class MenuStyling final : public MenuScreenButton {
public:
    MenuStyling();

private:
    void TapAction() override;
};

}  // namespace Tavro::UI
