#pragma once

#include <vector>

#include "game_ui/buttons/button_controller.h"
#include "game_ui/widgets/item_canvas.h"
#include "rules/cars/car_ids.h"

namespace YarroSDK::UI {
class Label;
class ScrollingZoneHorizontal;
}  // namespace YarroSDK::UI

namespace Tavro {
class GarageCollection;
class PlayerCarData;
}  // namespace Tavro

namespace Tavro::UI {

class CarSkinItem;
class IconedLabel;

/// The banner of a class's garage collection, beside the list of that class. A tap opens the collection,
/// which decides about arena and price; with no car left to win it takes no taps.
class GarageCollectionBanner final : public DefaultItemCanvas, public IInteractable {
public:
    explicit GarageCollectionBanner(GarageCollection& garageCollection);

    void TapAction();
    void Appear() override;
    void Desappear() override;
    void Remove() override;

    GarageCollection& garageCollection() const { return *garageCollection_; }
    ButtonController& controller() const { return *controller_; }
    IconedLabel& priceLabel() const { return *priceLabel_; }
    Label& descLabel() const { return *descLabel_; }
    /// Null unless the player is below the collection's first arena.
    Label* arenaLabel() const { return arenaLabel_.get(); }

private:
    void Created() override;
    void CreatePriceLabel();
    void UntakedCarsProcessing(const int& count);

    Ref<GarageCollection> garageCollection_;
    Ref<ButtonController> controller_;
    int keysCount_;
    Ref<Label> titleLabel_;
    Ref<Label> descLabel_;
    Ref<Label> arenaLabel_;
    Ref<IconedLabel> classLabel_;
    Ref<TexturedRect> chestImage_;
    Ref<IconedLabel> priceLabel_;
};

/// The cars of the car selection, three rows that scroll sideways: the opened ones (the active car framed),
/// or those of one class, locked ones too, perhaps beside the class's collection banner.
class CarsList final : public Rect {
public:
    // Widths and centre offsets of the list, in screen heights, with four and with three columns visible.
    static constexpr float kFourColumnsWidth = 1.218f;
    static constexpr float kThreeColumnsWidth = 0.919f;
    static constexpr float kThreeColumnsCenter = -0.2f;
    /// A column of tiles, and the list's margins besides.
    static constexpr float kColumnWidth = 0.299f;
    static constexpr float kListMargin = 0.021f;

    explicit CarsList(bool in3columns);

    void OpenMyCars();
    /// Nothing for the class that is shown.
    void ChangeListMode(CarClass carClass);
    void FillCarList();
    void Appear();
    void Desappear();
    void Remove() override;

    bool myCarsMode() const { return myCarsMode_; }
    CarClass carClass() const { return carClass_; }
    const std::vector<Ref<CarSkinItem>>& carList() const { return carList_; }
    CarSkinItem* selectedBlock() const { return selectedBlock_.get(); }
    GarageCollectionBanner* banner() const { return garageCollectionBanner_.get(); }
    ScrollingZoneHorizontal& scrollingZone() const { return *scrollingZone_; }
    StretchHorizontal& scrollbar() const { return *scrollbar_; }
    float scrollZoneWidth() const { return scrollZoneWidth_; }
    float centerPosition() const { return centerPosition_; }

private:
    void Created() override;
    bool IsValidCar(const PlayerCarData& car) const;
    Action GetTapCarAction(PlayerCarData& car);
    void SelectBlock(CarSkinItem* block);
    void RebuildScrollBar(float scrollingContentWidth);
    void MoveScrollBar();
    void SetGarageCollectionBanner();
    void Set3CollumnMode();
    void Set4CollumnMode();
    void SetColumns(float width, float center);
    void CreateSideGradients();
    void ActiveCarChanged(const Ref<PlayerCarData>& car);

    float scrollZoneWidth_;
    float centerPosition_;
    Ref<StretchHorizontal> scrollbar_;
    Ref<ScrollingZoneHorizontal> scrollingZone_;
    Ref<Rect> gradientBlock_;
    std::vector<Ref<TexturedRect>> sideGradients_;
    std::vector<Ref<CarSkinItem>> carList_;
    Ref<CarSkinItem> selectedBlock_;
    Ref<GarageCollectionBanner> garageCollectionBanner_;
    bool myCarsMode_ = true;
    CarClass carClass_{};
    float thumbTravel_ = 0;
    float thumbWidth_ = 0;
    bool appeared_ = false;
};

}  // namespace Tavro::UI
