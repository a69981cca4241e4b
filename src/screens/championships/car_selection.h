#pragma once

#include "game_ui/buttons/button_controller.h"
#include "game_ui/widgets/item_canvas.h"
#include "rules/cars/car_ids.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
class PlayerCarData;
}

namespace Tavro::UI {
class CarSkinSmallCard;
}

namespace Tavro::UI::Events {

/// A car class's badge, at any scale. Transparent until it appears.
class CarClassIcon final : public Rect {
public:
    /// A class of 0 or less is logged and shown as A.
    CarClassIcon(CarClass carClass, float sizeFactor);

    void Appear();
    void Desappear();

    CarClass carClass() const { return carClass_; }

private:
    float sizeFactor_;
    CarClass carClass_;
    Ref<Panel> border_;
    Ref<TexturedRect> classIcon_;
};

/// A car-sized tile that says that no car has been chosen.
class CarEmptySlot final : public ItemCanvas {
public:
    CarEmptySlot();

    void Appear() override;
    void Desappear() override;

private:
    Ref<Label> label_;
};

/// The car that takes part in a championship: its small card, or the empty tile. A tap opens the picker of
/// the class, until changing is disabled.
class ChampCarSlot final : public Rect, public IInteractable {
public:
    /// Falls silent with its owner.
    using CarAction = Handler<PlayerCarData&>;

    /// `selected` may be null.
    ChampCarSlot(CarClass carClass, CarAction selectCarAction, PlayerCarData* selected);

    /// The slot keeps what it shows, and ignores taps from now on.
    void DisableChanging();
    /// Shows the car and tells the owner.
    void SelectCarAction(PlayerCarData& car);

    void Appear();
    void Desappear();

    bool carSelected() const { return carSelected_; }
    bool changingDisabled() const { return disableChanging_; }
    /// Null while no car is shown.
    PlayerCarData* selectedCarData() const { return selectedCarData_.get(); }

private:
    void OpenSelectWindow();
    void ShowCard(PlayerCarData& car);

    CarClass carClass_;
    CarAction selectCarAction_;
    Ref<PlayerCarData> selectedCarData_;
    Ref<ButtonController> buttonController_;
    bool carSelected_ = false;
    bool disableChanging_ = false;
    Ref<CarEmptySlot> empty_;
    Ref<CarSkinSmallCard> selectedCar_;
};

}  // namespace Tavro::UI::Events
