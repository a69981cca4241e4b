#pragma once

#include <vector>

#include "game_ui/windows/large_titled_window.h"
#include "rules/cars/car_ids.h"

namespace YarroSDK::UI {
class ScrollingZoneVertical;
}

namespace Tavro {
class PlayerCarData;
}

namespace Tavro::UI {
class CarSkinItem;
class LabelButton;
}  // namespace Tavro::UI

namespace Tavro::UI::Events {

/// Lists the player's own cars of one class, four to a row, with the first selected; accepting hands the
/// selected car back. Closing it any other way hands back nothing.
class SelectCarWindow final : public LargeTitledWindow {
public:
    using CarAction = Handler<PlayerCarData&>;

    /// Tiles are this far apart, in screen heights.
    static constexpr float kColumnStep = 0.299f;
    static constexpr float kRowStep = 0.231f;
    static constexpr int kColumns = 4;

    SelectCarWindow(CarClass carClass, CarAction selectCarAction);

    void Appear() override;
    void Desappear() override;

    /// Selects the tile of that index.
    void CarSelected(int index);
    /// Hands back the selected car, if there is a list, and closes.
    void AcceptAction();

    const std::vector<Ref<CarSkinItem>>& carList() const { return carList_; }
    int currentSelectedIndex() const { return currentSelectedIndex_; }
    /// Null without a list, or with fewer than nine cars.
    StretchVertical* scrollbar() const { return scrollbar_.get(); }
    /// The grid's height, in screen heights; 0 without a list.
    float contentHeight() const { return contentHeight_; }

private:
    void CreateCarList(const std::vector<PlayerCarData*>& cars);
    void CreateGradients();
    void CreateScrollbar();
    void PlaceScrollbar();

    CarClass carClass_;
    CarAction selectCarAction_;
    Ref<Label> selectCarText_;
    Ref<LabelButton> acceptButton_;
    Ref<ScrollingZoneVertical> scrollingZone_;
    std::vector<Ref<CarSkinItem>> carList_;
    int currentSelectedIndex_ = 0;
    float contentHeight_ = 0;
    Ref<TexturedRect> topGradient_;
    Ref<TexturedRect> botGradient_;
    Ref<StretchVertical> scrollbar_;
    float scrollbarHeight_ = 0;
};

}  // namespace Tavro::UI::Events
