#pragma once

#include "game_ui/widgets/item_canvas.h"
#include "rules/cars/car_ids.h"
#include "ui/rect.h"

namespace YarroSDK {
class Timer;
}
namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
class Championship;
class PlayerCarData;
}  // namespace Tavro

namespace Tavro::UI::Events {

class ChampCarSlot;

/// What a championship's screen shows in one of its tabs. The screen creates it hidden, shows it and makes
/// it appear.
class ChampionshipTabCanvas : public Rect {
public:
    virtual void Appear() = 0;
    virtual void Desappear() = 0;
    /// Runs `afterAnim` once the fade is over, unless the canvas is removed first.
    void Desappear(Action afterAnim);
    void Remove() override;

    Championship& championship() const { return *championship_; }

protected:
    explicit ChampionshipTabCanvas(Championship& championship);

private:
    Ref<Championship> championship_;
    Ref<Timer> desappearTimer_;
};

/// The car that takes part: a slot to choose it in, under a title. Locked, it only shows it.
class CarSettingsCanvas final : public CustomItemCanvas {
public:
    /// `selectedCar` may be null.
    CarSettingsCanvas(CarClass carClass, PlayerCarData* selectedCar);

    /// Shows the car as the entered one, and takes no more taps.
    void SetReady();

    void Appear() override;
    void Desappear() override;

    /// Null until a car was chosen or given.
    PlayerCarData* selectedCar() const { return selectedCar_.get(); }
    ChampCarSlot& champCarSlot() const { return *champCarSlot_; }
    Label& selectCarLabel() const { return *selectCarLabel_; }

    Signal<PlayerCarData&> onCarSelected;

private:
    void CarSelected(PlayerCarData& car);

    CarClass carClass_;
    Ref<PlayerCarData> selectedCar_;
    Ref<Label> selectCarLabel_;
    Ref<ChampCarSlot> champCarSlot_;
};

}  // namespace Tavro::UI::Events
