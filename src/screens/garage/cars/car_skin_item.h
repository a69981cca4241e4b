#pragma once

#include <vector>

#include "game_ui/buttons/button_controller.h"
#include "game_ui/windows/large_titled_window.h"
#include "rules/cars/car_ids.h"

namespace Tavro {
class PlayerCarData;
struct CardPrefab;
}  // namespace Tavro

namespace Tavro::UI {

class CarSkinSmallCard;
class LabelButton;
class TextRectButton;

/// The tappable tile of a car list: the car's small card, a frame while it is selected, and a shadow and a
/// lock while the car is locked, which follow the car for as long as the tile lives. A drag that starts on it
/// scrolls the list and taps nothing.
class CarSkinItem final : public Rect, public IInteractable {
public:
    explicit CarSkinItem(PlayerCarData& playerCarData);

    /// Starts no fade for the value it has.
    void SetSelected(bool selected);
    /// Repeatable.
    void SetAction(Action action);
    void Appear();
    void Desappear();
    void Remove() override;

    CarPrefabID prefabID() const { return prefabID_; }
    PlayerCarData& playerCarData() const { return *playerCarData_; }
    bool selected() const { return selected_; }
    /// Null while the car is opened.
    Panel* shadow() const { return shadow_.get(); }
    TexturedRect* lockIcon() const { return lockIcon_.get(); }
    CarSkinSmallCard& carBlock() const { return *carBlock_; }

private:
    void Created() override;
    void ProcessOpened(const bool& opened);

    CarPrefabID prefabID_;
    Ref<PlayerCarData> playerCarData_;
    Ref<ButtonController> controller_;
    Ref<Panel> shadow_;
    Ref<Panel> backSelect_;
    Ref<TexturedRect> lockIcon_;
    Ref<CarSkinSmallCard> carBlock_;
    bool selected_ = false;
};

/// Asks whether a car shall become the active one. OK sets it, and names the cards that the car has no slot
/// for; the deck itself is left as it is.
class ChangeActiveCarWindow final : public LargeTitledWindow {
public:
    explicit ChangeActiveCarWindow(CarPrefabID prefabID);

    void SetActiveCar();

    CarPrefabID prefabID() const { return prefabID_; }

private:
    CarPrefabID prefabID_;
    Ref<Label> messageLabel_;
    Ref<LabelButton> okButton_;
    Ref<LabelButton> cancelButton_;
};

/// Names the cards of the active deck that sit in equipment slots that the new car lacks, in slot order.
class LessSlotsWindow final : public LargeTitledWindow {
public:
    explicit LessSlotsWindow(std::vector<const CardPrefab*> cards);

    const std::vector<const CardPrefab*>& cards() const { return cards_; }
    /// Null for five cards or fewer.
    Rect* secondColumn() const { return secondColumn_.get(); }
    Rect& firstColumn() const { return *firstColumn_; }

private:
    void CreateEqupmentLabel();

    std::vector<const CardPrefab*> cards_;
    Ref<Rect> firstColumn_;
    Ref<Rect> secondColumn_;
};

/// The cards of the active deck in equipment slots `newCount` to `oldCount` - 1, counted from 0.
std::vector<const CardPrefab*> CardsInLostSlots(int oldCount, int newCount);

}  // namespace Tavro::UI
