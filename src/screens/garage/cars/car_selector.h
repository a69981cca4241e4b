#pragma once

#include <array>

#include "game_ui/buttons/button_controller.h"
#include "game_ui/stack/screen.h"
#include "rules/cars/car_ids.h"

namespace YarroSDK::UI {
class Panel;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

class CarsList;
class LabelButton;

/// A car class's button: its picture, bright while its class is the one shown.
class CarClassButton final : public Rect, public IInteractable {
public:
    explicit CarClassButton(int carClass);

    void ActivateClassButton();
    void DeactivateClassButton();
    void SetAction(Action action);
    void Appear();
    void Desappear();

    bool lit() const { return lit_; }

private:
    Ref<ButtonController> controller_;
    Ref<Panel> border_;
    Ref<TexturedRect> buttonBack_;
    bool lit_ = false;
};

/// The row of the seven class buttons. One is lit once the player has chosen a class.
class CarClassMenu final : public Rect {
public:
    static constexpr int kClasses = 7;

    explicit CarClassMenu(Handler<int> changeClassAction);

    /// Lights the class and reports it.
    void SetClassActive(int classIndex);
    void DeactiveButtons();
    void Appear();
    void Desappear();

    /// 0 while none is lit.
    int currentActiveClass() const { return currentActiveClass_; }
    CarClassButton& button(int carClass) const {
        return *carClassButtons_.at(static_cast<std::size_t>(carClass - 1));
    }

private:
    Handler<int> changeClassAction_;
    std::array<Ref<CarClassButton>, kClasses> carClassButtons_;
    int currentActiveClass_ = 0;
};

/// The garage's car picker: the player's opened cars, or all cars of a class, locked ones too. Tapping an
/// opened car asks whether to drive it. It hides the garage, and changes nothing in it itself.
class CarSelector final : public CanvasScreen {
public:
    CarSelector();

    void MyCarButtonAction();
    void ShowClassCars(int classID);
    void Appear() override;
    void Desappear() override;

    CarsList& carsList() const { return *carsList_; }
    CarClassMenu& carClassMenu() const { return *carClassMenu_; }

private:
    Ref<TexturedRect> line_;
    Ref<CarsList> carsList_;
    Ref<LabelButton> myCarsButton_;
    Ref<CarClassMenu> carClassMenu_;
};

}  // namespace Tavro::UI
