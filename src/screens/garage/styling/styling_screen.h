#pragma once

#include "game_ui/buttons/button_controller.h"
#include "game_ui/stack/screen.h"
#include "rules/cars/car_prefab.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
class PlayerCarData;
}

namespace Tavro::UI::Camera::Garage {
class CarOrbitCC;
}

namespace Tavro::UI {

class StylingSection;

enum class SectionType { menu, bodyKits, painting, vinyls, discs };

/// A section's button in the styling screen's bottom menu. It can carry a lock mark: the section left a
/// locked choice on the car.
class StylingMenuButton final : public Rect, public IInteractable {
public:
    /// `itemName` is the key of its text and the name of its sprite.
    explicit StylingMenuButton(std::string_view itemName);

    StylingMenuButton& SetAction(Action action);
    void MarkWarning(bool warning);
    void Appear();
    void Desappear();

    void Hover() override;
    void Out() override;

    bool haveWarning() const { return haveWarning_; }
    ButtonController& controller() const { return *controller_; }

private:
    Ref<TexturedRect> itemIcon_;
    Ref<Label> itemLabel_;
    Ref<ButtonController> controller_;
    Ref<TexturedRect> warningIcon_;
    bool haveWarning_ = false;
};

/// Body kits, painting and discs.
class StylingMenu final : public Rect {
public:
    explicit StylingMenu(Handler<SectionType> changeSectionAction);

    void Appear();
    void Desappear();
    void MarkWarning(SectionType type) { SetWarning(type, true); }
    void UnmarkWarning(SectionType type) { SetWarning(type, false); }
    void UnmarkWarningAll();

    /// Null for a type without a button.
    StylingMenuButton* button(SectionType type) const;

private:
    void SetWarning(SectionType type, bool warning);

    Ref<StylingMenuButton> bodyKitsButton_;
    Ref<StylingMenuButton> paintingButton_;
    Ref<StylingMenuButton> discsButton_;
    Handler<SectionType> changeSectionAction_;
};

/// Styles the active car over the 3D garage: body kit, paints and rims. While it is current the garage shows
/// a car of its own, which takes every previewed look, framed by an orbit camera that a finger turns. Only
/// the sections' commands change the player's car; leaving drops every preview that was not applied.
class StylingScreen final : public Screen {
public:
    StylingScreen();
    explicit StylingScreen(CarPrefabID prefabID);

    void Activation(Action onComplited) override;
    void Deactivation(Action onComplited) override;
    bool StopRendering() const override { return false; }
    void Remove() override;

    void Appear();
    /// Shows a look on the styling car.
    void UpdateVisual(const CarVisual& visual);
    /// Nothing while a section is open.
    void OpenSectionAction(SectionType type);

    const CarVisual& currentVisual() const { return currentVisual_; }
    const CarVisual& defaultCarVisual() const { return defaultCarVisual_; }
    StylingMenu& stylingMenu() const { return *stylingMenu_; }
    /// Null while the menu shows.
    StylingSection* currentSection() const { return currentStylingSection_.get(); }
    Camera::Garage::CarOrbitCC& orbitController() const { return *orbitController_; }

private:
    void UpdateDefaultVisual();
    void InitOrbitCameraView();
    void CreateComponents();
    void HideMenu();
    void CloseSection();

    Ref<PlayerCarData> carData_;
    CarVisual currentVisual_;
    int activeCarVariantIndex_ = 0;
    CarVisual defaultCarVisual_;
    Ref<StylingMenu> stylingMenu_;
    Ref<TexturedRect> bottomBack_;
    Ref<StylingSection> currentStylingSection_;
    Ref<Camera::Garage::CarOrbitCC> orbitController_;
    SectionType currentSectionType_ = SectionType::menu;
};

}  // namespace Tavro::UI
