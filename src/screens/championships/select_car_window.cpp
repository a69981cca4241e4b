/*
 * Shows a window where the player picks one owned car of a class from a grid. The constructor
 * gathers the cars and either builds the grid or, when there are none, turns the window into a
 * notice with an OK button. A tap on a tile runs CarSelected, which moves the mark and
 * currentSelectedIndex_; AcceptAction uses that index to pass the car to selectCarAction_ and
 * closes the window. The index bound to a tile has to match its position in carList_.
 */
#include "screens/championships/select_car_window.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/localization.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "rules/cars/car_prefab.h"
#include "screens/garage/cars/car_skin_item.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI::Events {
namespace {

/// From nine cars on the grid scrolls.
constexpr std::size_t kScrolledFrom = 9;
constexpr float kTopMargin = 0.007f;
constexpr Rgba kShade{0.0039f, 0.1608f, 0.2118f, 1};
// Same colour as kShade with zero alpha, so a blend between the two changes the opacity and not
// the hue.
constexpr Rgba kClearShade{0.0039f, 0.1608f, 0.2118f, 0};

// The pointers are borrowed from the player's collection and keep its order, which becomes the
// order of the tiles.
std::vector<PlayerCarData*> OwnedCarsOf(CarClass carClass) {
    std::vector<PlayerCarData*> cars;
    for (const Ref<PlayerCarData>& car : Player().Cars->carsData()) {
        if (car->carPrefab.carClass == carClass && car->opened.value()) {
            cars.push_back(car.get());
        }
    }
    return cars;
}

}  // namespace

SelectCarWindow::SelectCarWindow(CarClass carClass, CarAction selectCarAction)
    : LargeTitledWindow("selectcar.window", Localization::GetString("events.champs.window.selectcar.title"),
                        1.26f, 0.8f),
      carClass_(carClass),
      selectCarAction_(std::move(selectCarAction)) {
    windowCanvas().SetName("SelectCarWindow");
    selectCarText_ = Add<Label>({"selectCarText", "t:0.11sh;c:0sh;w:100%;color:#D4CE8000;z-index:5;"},
                                ScreenHeight(0.035f), TextAlign::center);
    selectCarText_->SetTextByID("events.champs.window.selectcar.text");
    acceptButton_ =
        Add<LabelButton>({"appendButton", "b:0.018sh;c:0sh;w:0.335sh;h:0.108sh;z-index:15;"},
                         ButtonStyles::BlueButton(), 0.038f, "events.champs.window.selectcar.button", true);
    acceptButton_->SetAction({this, &SelectCarWindow::AcceptAction}, true);
    const std::vector<PlayerCarData*> cars = OwnedCarsOf(carClass_);
    // Without a grid carList_ stays empty, and AcceptAction then just closes the window.
    if (cars.empty()) {
        selectCarText_->SetTextByID("events.champs.window.selectcar.nocar.text");
        acceptButton_->SetLabelText("button.ok", true);
        return;
    }
    CreateCarList(cars);
}

// Needs at least one car: front() below is undefined on an empty list.
void SelectCarWindow::CreateCarList(const std::vector<PlayerCarData*>& cars) {
    scrollingZone_ =
        Add<ScrollingZoneVertical>({"scrollingZone", "t:0.17sh;c:0sh;w:100%;h:0.475sh;z-index:5;"});
    const int count = static_cast<int>(cars.size());
    // Subtracting 1 first keeps a full row from counting as another: 8 cars give last row 1, 9
    // cars give 2.
    const int lastRow = (count - 1) / kColumns;
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns;
        // Every row is centred, the last one too.
        const int shift = row == lastRow ? (count - 1) % kColumns : kColumns - 1;
        // Offsets are measured from the middle. With 6 cars the first row has shift 3 and runs
        // from -0.4485 to 0.4485; the second has shift 1, and its two tiles sit at -0.1495 and
        // 0.1495.
        const float center =
            static_cast<float>(i % kColumns) * kColumnStep - static_cast<float>(shift) * kColumnStep / 2;
        const float top = static_cast<float>(row) * kRowStep + kTopMargin;
        const Ref<CarSkinItem> tile = scrollingZone_->Add<CarSkinItem>(
            {"CarSkinItem", fmt::format("t:{}sh;c:{}sh;", top, center)}, *cars[static_cast<std::size_t>(i)]);
        // i is captured by value, since the loop variable is gone by the time a tile is tapped.
        tile->SetAction({this, [this, i] { CarSelected(i); }});
        carList_.push_back(tile);
    }
    carList_.front()->SetSelected(true);
    // Two rows make 2 * 0.231 + 0.014 = 0.476. CreateScrollbar divides by this value, so it has to
    // be set before that call.
    contentHeight_ = static_cast<float>(lastRow + 1) * kRowStep + 2 * kTopMargin;
    scrollingZone_->SetScrollingZoneSize(contentHeight_ * GUI::screenHeight());
    CreateGradients();
    if (carList_.size() >= kScrolledFrom) {
        CreateScrollbar();
    }
}

void SelectCarWindow::CreateGradients() {
    topGradient_ =
        Add<TexturedRect>({"topGradient", "w:1.207sh;h:0.012sh;t:0.17sh;l:0.01sh;z-index:25;color:#fff0;"});
    topGradient_->VertexPaint(kShade, kShade, kClearShade, kClearShade);
    botGradient_ =
        Add<TexturedRect>({"botGradient", "w:1.207sh;h:0.012sh;t:0.633sh;l:0.01sh;z-index:25;color:#fff0;"});
    botGradient_->VertexPaint(kClearShade, kClearShade, kShade, kShade);
}

void SelectCarWindow::CreateScrollbar() {
    scrollingZone_->Center(ScreenHeight(-0.005f));
    // The bar shrinks as the grid grows, but never exceeds 0.4: three rows ask for about 0.71 and
    // get 0.4, six rows get about 0.36.
    scrollbarHeight_ = std::min(0.5f / contentHeight_, 0.4f);
    scrollbar_ = Add<StretchVertical>({"scrollbar", "r:0.006sh;color:#fff0;z-index:25;"},
                                      ScreenHeight(0.025f), Atlas::Get("main")["scrollbar.v"], 27);
    scrollbar_->Height(ScreenHeight(scrollbarHeight_));
    PlaceScrollbar();
    scrollingZone_->OnScrolling({this, [this](Element&, YarroSDK::UI::Event&) { PlaceScrollbar(); }});
}

void SelectCarWindow::PlaceScrollbar() {
    // At the top of the track before any scroll; the track is the grid's height.
    const float fraction = scrollingZone_->scrollPercent();
    scrollbar_->Middle(ScreenHeight((fraction - 0.5f) * (0.5f - scrollbarHeight_) + 0.012f));
}

void SelectCarWindow::Appear() {
    LargeTitledWindow::Appear();
    AppearAll(carList_);
}

void SelectCarWindow::Desappear() {
    LargeTitledWindow::Desappear();
    DesappearAll(carList_);
}

void SelectCarWindow::CarSelected(int index) {
    if (index == currentSelectedIndex_) {
        return;
    }
    // The old tile is unmarked while the index still points to it.
    carList_.at(static_cast<std::size_t>(currentSelectedIndex_))->SetSelected(false);
    currentSelectedIndex_ = index;
    carList_.at(static_cast<std::size_t>(index))->SetSelected(true);
}

void SelectCarWindow::AcceptAction() {
    if (!carList_.empty() && currentSelectedIndex_ < static_cast<int>(carList_.size())) {
        selectCarAction_(carList_[static_cast<std::size_t>(currentSelectedIndex_)]->playerCarData());
    }
    Close();
}

}  // namespace Tavro::UI::Events
