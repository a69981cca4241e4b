/*
 * Fills the scrolling car list with either the player's opened cars or all cars of one class, and
 * sets a collection banner beside it when the class has a collection. A mode change first stores
 * the mode, then sets the columns, which drops any old banner, and only then refills the list,
 * because the filling reads both the mode and the zone's width. Filling lays out the tiles, marks
 * the active car and sizes the scroll thumb. Afterwards the observer of the active car moves the
 * selection, and scrolling moves the thumb, without a refill. The banner watches its collection's
 * count of cars left to take and opens the collection's screen when tapped.
 */
#include "screens/garage/cars/cars_list.h"

#include <fmt/core.h>

#include "framework/localization.h"
#include "framework/timer.h"
#include "game/game.h"
#include "game/meta/car_collection.h"
#include "game/player/cars_collection.h"
#include "game/player/common_data.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/fades.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/iconed_label.h"
#include "game_ui/windows/window.h"
#include "screens/garage/cars/car_skin_item.h"
#include "screens/garage/collection/open_car_collection.h"
#include "ui/color_filling_style.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kBannerBorder{0.4863f, 0.6667f, 0.8824f, 1};
/// The screen's ground, and that ground lit by the bottom glow.
constexpr Rgba kDark{0, 0.1412f, 0.2f, 1};
constexpr Rgba kLit{0.098f, 0.2235f, 0.2745f, 1};
// Tiles fill a column from top to bottom before the next column starts to the right.
constexpr int kRows = 3;
constexpr float kRowHeight = 0.231f;
// Left inset of the first column, in screen heights, added to the place of every tile.
constexpr float kFirstColumn = 0.013f;
/// The thumb's travel is the zone less this, in screen heights.
constexpr float kThumbInset = 0.04f;
constexpr float kThumbOpacity = 0.5f;
/// Below this share of the content on view, the thumb shows.
constexpr float kThumbShare = 0.99f;

// Keeps the red, green and blue, so a strip that runs from a colour to its clear form changes in
// opacity alone.
Rgba Clear(Rgba color) {
    return WithAlpha(color, 0);
}

}  // namespace

// The price in keys is copied when the banner is made, while the count of cars left is followed
// through an observer.
GarageCollectionBanner::GarageCollectionBanner(GarageCollection& garageCollection)
    : DefaultItemCanvas(0.38f, 0.63f, kBannerBorder),
      garageCollection_(garageCollection),
      keysCount_(garageCollection.KeysCount) {
    SetName("GarageCollectionBanner");
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, true);
    controller_->SetClickSound(ButtonStyles::defaultClickSound());
    controller_->SetAction({this, &GarageCollectionBanner::TapAction});
    Own(*controller_);

    titleLabel_ = Add<Label>({"titleLabel", "c:0sh;t:0.055sh;w:100%;color:#fff0;z-index:5;"},
                             ScreenHeight(0.048f), TextAlign::center, TextVAlign::top);
    titleLabel_->SetColorFilling(ColorFillingStyles::LightSilver).SetTextByID("garage.banner.title");
    // Made only while the player's highest arena is below the collection's minimum, so arenaLabel_
    // stays null otherwise. The arena is compared once, as the banner is built.
    if (Player().Common->maxArenaIndex.value() < garageCollection.MinArena) {
        arenaLabel_ =
            Add<Label>({"arenaLabel", "c:0sh;t:0.02sh;w:100%;color:#c440;z-index:5;"}, Font::Get("Roboto"),
                       ScreenHeight(0.022f), TextAlign::center, TextVAlign::top);
        arenaLabel_->SDF_SetThreshold(0.1f, 0.42f);
        arenaLabel_->SetText(
            Localization::GetFormatetString("garage.banner.minArena", garageCollection.MinArena));
    }
    const int carClass = static_cast<int>(garageCollection.CarClass);
    classLabel_ = Add<IconedLabel>({"classLabel", "c:0sh;t:0.11sh;w:100%;color:#fff0;z-index:5;"},
                                   Atlas::Get("main")[fmt::format("car.class.{}", carClass)], -0.002f,
                                   ScreenHeight(0.037f), TextAlign::center, TextVAlign::top);
    classLabel_->SetColorFilling(ColorFillingStyles::LightSilver);
    classLabel_->SetIconedText(Localization::GetString("garage.banner.class") + " <icon>");
    descLabel_ = Add<Label>({"descLabel", "c:0sh;t:0.44sh;w:90%;color:#fff0;z-index:5;"},
                            ScreenHeight(0.035f), TextAlign::center, TextVAlign::top);
    descLabel_->SetLineHeight(1.3f).SetColorFilling(ColorFillingStyles::LightSilver);
    chestImage_ = Add<TexturedRect>({"chestImage", "c:0sh;m:0sh;z-index:5;color:#fff0;"},
                                    Atlas::Get("chests")["chest.icon.small_18"] * 1.5f);
    CreatePriceLabel();
}

// A price of 0 keys means that the collection is opened for an advert, which changes the icon and
// the text. The icon follows the number of keys but stands before the advert's words.
void GarageCollectionBanner::CreatePriceLabel() {
    const Atlas& main = Atlas::Get("main");
    const bool forKeys = keysCount_ != 0;
    priceLabel_ = Add<IconedLabel>({"priceLabel", "c:0sh;b:0.07sh;w:100%;color:#fff0;z-index:5;"},
                                   main[forKeys ? "icon.keys.small" : "icon.ads.unlock"], 0.0f,
                                   ScreenHeight(0.037f), TextAlign::center, TextVAlign::top);
    priceLabel_->SetColorFilling(ColorFillingStyles::LightSilver);
    priceLabel_->SetIconedText(
        forKeys ? Localization::GetFormatetString("garage.banner.keyprice", keysCount_) + " <icon>"
                : "<icon> " + Localization::GetString("garage.banner.adv"));
}

void GarageCollectionBanner::Created() {
    DefaultItemCanvas::Created();
    garageCollection_->UntakedCount.BindObserver(this, &GarageCollectionBanner::UntakedCarsProcessing);
}

// At zero the button goes inactive, the price is hidden and the text changes to the one for no
// cars. A count above zero turns all three back, so the banner can stay in place as the count
// changes.
void GarageCollectionBanner::UntakedCarsProcessing(const int& count) {
    controller_->active = count > 0;
    priceLabel_->SetVisible(count > 0);
    descLabel_->SetText(count > 0 ? Localization::GetFormatetString("garage.banner.desc", count)
                                  : Localization::GetString("garage.banner.desc.0cars"));
}

void GarageCollectionBanner::TapAction() {
    ScreenManager::TryPush<OpenCarCollection>(*garageCollection_);
}

void GarageCollectionBanner::Appear() {
    DefaultItemCanvas::Appear();
    classLabel_->Appear();
    priceLabel_->Appear();
    AppearAll(arenaLabel_, titleLabel_, descLabel_, chestImage_);
}

void GarageCollectionBanner::Desappear() {
    DefaultItemCanvas::Desappear();
    DesappearAll(arenaLabel_, titleLabel_, descLabel_, chestImage_);
    classLabel_->Desappear();
    priceLabel_->Desappear();
}

// Undoes the binding made in Created. SetColumns relies on this when it takes a banner away, so a
// removed banner hears of no more counts.
void GarageCollectionBanner::Remove() {
    DefaultItemCanvas::Remove();
    garageCollection_->UntakedCount.RemoveObserver(this, &GarageCollectionBanner::UntakedCarsProcessing);
}

// The flag sets only the width and the centre of the zone. It adds no banner; that comes from
// SetGarageCollectionBanner on a change of class.
CarsList::CarsList(bool in3columns)
    : scrollZoneWidth_(in3columns ? kThreeColumnsWidth : kFourColumnsWidth),
      centerPosition_(in3columns ? kThreeColumnsCenter : 0) {
    Style("t:13%;h:100%;width:100%;").SetName("CarsList");
    Center(ScreenHeight(centerPosition_));
    scrollingZone_ = Add<ScrollingZoneHorizontal>({"scrollingZone", "t:0sh;c:0sh;h:0.71sh;z-index:5;"});
    scrollingZone_->Width(ScreenHeight(scrollZoneWidth_));
    scrollingZone_->OnScrolling({this, [this] { MoveScrollBar(); }});
    scrollbar_ = Add<StretchHorizontal>({"scrollbar", "l:0.02sh;t:0.72sh;w:0.1sh;h:0.008sh;opacity:0;"},
                                        ScreenHeight(0.005f), Atlas::Get("main")["window.scrollbar.h"], 4);
    // Hidden until FillCarList finds the content wider than the view and RebuildScrollBar gives
    // the thumb its width.
    scrollbar_->Hide();
    // Spans the whole list beneath the zone, at z-index 2 against 5, and refers its events to the
    // zone, so a drag that starts outside the zone can scroll too.
    const Ref<Rect> extender = Add<Rect>({"zoneExtender", "width:100%;height:100%;z-index:2;"});
    extender->SetEventReference(scrollingZone_.get());
    CreateSideGradients();
}

// The first filling selects the active car's tile itself if the list shows opened cars; the
// observer is there for later changes.
void CarsList::Created() {
    Rect::Created();
    FillCarList();
    Player().Cars->activeCar.BindObserver(this, &CarsList::ActiveCarChanged);
}

// Each side has two strips, one down to 52% of the height and one for the next 35%. They are solid
// at the outer edge and clear towards the middle, so tiles fade out at the sides as they scroll.
// The lower strips run from the dark ground to the lit one, to match the glow behind them.
void CarsList::CreateSideGradients() {
    gradientBlock_ = Add<Rect>({"gradientRect", "t:0sh;c:0sh;h:100%;"});
    gradientBlock_->Width(ScreenHeight(scrollZoneWidth_));
    // The corners go clockwise from the top left. On the right side the clear colours therefore
    // stand first and last.
    const auto strip = [this](std::string_view style, Rgba topLeft, Rgba topRight, Rgba bottomRight,
                              Rgba bottomLeft) {
        const Ref<TexturedRect> rect = gradientBlock_->Add<TexturedRect>({"sideGradient", style});
        rect->VertexPaint(topLeft, topRight, bottomRight, bottomLeft);
        sideGradients_.push_back(rect);
    };
    strip("t:0sh;l:0sh;w:0.02sh;h:52%;opacity:0;z-index:40;", kDark, Clear(kDark), Clear(kDark), kDark);
    strip("t:52%;l:0sh;w:0.02sh;h:35%;opacity:0;z-index:40;", kDark, Clear(kDark), Clear(kLit), kLit);
    strip("t:0sh;r:0sh;w:0.02sh;h:52%;opacity:0;z-index:40;", Clear(kDark), kDark, kDark, Clear(kDark));
    strip("t:52%;r:0sh;w:0.02sh;h:35%;opacity:0;z-index:40;", Clear(kDark), kDark, kLit, Clear(kLit));
}

// Returns early when the opened cars are already on show, which keeps the scroll position. The
// class is left in carClass_, and myCarsMode_ tells that it is not in use.
void CarsList::OpenMyCars() {
    if (myCarsMode_) {
        return;
    }
    myCarsMode_ = true;
    Set4CollumnMode();
    FillCarList();
    scrollingZone_->ScrollintTo(0);
}

void CarsList::ChangeListMode(CarClass carClass) {
    // The class alone is not enough: after OpenMyCars, carClass_ still holds the last class, and
    // choosing that class again must refill the list.
    if (carClass == carClass_ && !myCarsMode_) {
        return;
    }
    // Both fields are set before the calls below, since the banner is looked up by carClass_ and
    // IsValidCar reads the two.
    carClass_ = carClass;
    myCarsMode_ = false;
    SetGarageCollectionBanner();
    FillCarList();
    // A new list starts at its left end, whatever the scroll position of the old one was.
    scrollingZone_->ScrollintTo(0);
}

// A class without a collection gets the full four columns. Both branches go through SetColumns,
// which removes the previous banner, so there is never more than one.
void CarsList::SetGarageCollectionBanner() {
    GarageCollection* collection = GarageCollections::GetByCarClass(carClass_);
    if (!collection) {
        Set4CollumnMode();
        return;
    }
    Set3CollumnMode();
    garageCollectionBanner_ = Add<GarageCollectionBanner>({{}, "c:0.654sh;m:-0.105sh;"}, *collection);
    // The list's own Appear may have run long before, so a banner added now has to be faded in
    // here.
    garageCollectionBanner_->Appear();
}

void CarsList::Set3CollumnMode() {
    SetColumns(kThreeColumnsWidth, kThreeColumnsCenter);
}

void CarsList::Set4CollumnMode() {
    SetColumns(kFourColumnsWidth, 0);
}

// The old banner is removed before its reference is dropped, as Remove is what ends its observer.
// The zone and the gradient block get the same width, which keeps the strips on the zone's edges.
// Call it before FillCarList, whose thumb is worked out from scrollZoneWidth_.
void CarsList::SetColumns(float width, float center) {
    if (garageCollectionBanner_) {
        garageCollectionBanner_->Remove();
        garageCollectionBanner_ = nullptr;
    }
    scrollZoneWidth_ = width;
    centerPosition_ = center;
    Center(ScreenHeight(center));
    scrollingZone_->Width(ScreenHeight(width));
    gradientBlock_->Width(ScreenHeight(width));
}

bool CarsList::IsValidCar(const PlayerCarData& car) const {
    if (myCarsMode_) {
        return car.opened.value();
    }
    // A car's class is told by its slot count, one more than the class number: class 3 takes the
    // cars with 4 slots. Locked cars pass too.
    return car.carPrefab.slotsCount == static_cast<int>(carClass_) + 1;
}

// The action holds its own Ref to the car, so it does not depend on the parameter once this
// returns.
Action CarsList::GetTapCarAction(PlayerCarData& car) {
    // Asked at the tap, not when the tile was built: a car won meanwhile opens its window at once.
    return {this, [car = Ref<PlayerCarData>(car)] {
                if (car->opened.value()) {
                    OpenWindow<ChangeActiveCarWindow>(car->id());
                }
            }};
}

// Rebuilds every tile instead of reusing any. The old ones are removed first, which ends their
// observers, and the selection is cleared so that it does not refer to a tile that is gone.
void CarsList::FillCarList() {
    for (const Ref<CarSkinItem>& tile : carList_) {
        tile->Remove();
    }
    carList_.clear();
    selectedBlock_ = nullptr;
    const PlayerCarData* activeCar = Player().Cars->activeCar.value().get();
    for (const Ref<PlayerCarData>& car : Player().Cars->carsData()) {
        if (!IsValidCar(*car)) {
            continue;
        }
        // The number of tiles so far gives the place, so cars that are skipped leave no gap. The
        // eighth tile has n = 7: row 7 % 3 = 1 puts its top at 0.231, and column 7 / 3 = 2 puts it
        // two column widths to the right of the first.
        const int n = static_cast<int>(carList_.size());
        const Ref<CarSkinItem> tile = scrollingZone_->Add<CarSkinItem>(
            {{},
             fmt::format("t:{}sh;l:{}sh;", static_cast<float>(n % kRows) * kRowHeight,
                         static_cast<float>(n / kRows) * kColumnWidth + kFirstColumn)},
            *car);
        tile->SetAction(GetTapCarAction(*car));
        tile->Appear();
        carList_.push_back(tile);
        // The active car is framed only among the opened cars; a class list shows no selection.
        if (myCarsMode_ && car.get() == activeCar) {
            SelectBlock(tile.get());
        }
    }
    const int count = static_cast<int>(carList_.size());
    // An empty list counts as one column.
    const int columns = count == 0 ? 1 : (count - 1) / kRows + 1;
    // The column count rounds up: 6 cars give 5 / 3 + 1 = 2 columns, and 7 give 6 / 3 + 1 = 3. The
    // width is in screen heights, like scrollZoneWidth_, and is multiplied by the screen height
    // only for the zone.
    const float width = static_cast<float>(columns) * kColumnWidth + kListMargin;
    scrollingZone_->SetScrollingZoneSize(width * GUI::screenHeight());
    // Content twice as wide as the zone gives 0.5 and shows the thumb; at 0.99 or more nearly all
    // is on view and the thumb is hidden.
    if (scrollZoneWidth_ / width < kThumbShare) {
        RebuildScrollBar(width);
    } else {
        scrollbar_->Hide();
    }
}

// The old tile is cleared before the new one is set, so passing the tile already selected leaves
// it selected. Null just clears the selection.
void CarsList::SelectBlock(CarSkinItem* block) {
    if (selectedBlock_) {
        selectedBlock_->SetSelected(false);
    }
    selectedBlock_ = block;
    if (block) {
        block->SetSelected(true);
    }
}

void CarsList::RebuildScrollBar(float scrollingContentWidth) {
    thumbTravel_ = scrollZoneWidth_ - kThumbInset;
    thumbWidth_ = scrollZoneWidth_ * thumbTravel_ / scrollingContentWidth;
    scrollbar_->Width(ScreenHeight(thumbWidth_));
    scrollbar_->Show();
    MoveScrollBar();
}

void CarsList::MoveScrollBar() {
    const float p = scrollingZone_->scrollPercent();
    // Scroll percent 0.5 centres the thumb. With travel 0.96 and width 0.48, percent 0 puts its
    // centre at -0.24 and percent 1 at 0.24, so its ends stop exactly at the ends of the travel.
    scrollbar_->Center(ScreenHeight((p - 0.5f) * (thumbTravel_ - thumbWidth_)));
}

// Moves the frame to the tile of the new active car without a refill. Nothing happens in a class
// list or without a car, and if no tile matches, the old selection stays.
void CarsList::ActiveCarChanged(const Ref<PlayerCarData>& car) {
    if (!myCarsMode_ || !car) {
        return;
    }
    for (const Ref<CarSkinItem>& tile : carList_) {
        if (tile->prefabID() == car->id()) {
            SelectBlock(tile.get());
        }
    }
}

void CarsList::Appear() {
    appeared_ = true;
    for (const Ref<CarSkinItem>& tile : carList_) {
        tile->Appear();
    }
    // The strips are switched on in one step when the fade time is over. The flag is read when the
    // timer fires, so a list hidden meanwhile does not get its strips back.
    Timer::Once(kFadeSeconds,
                {this,
                 [this] {
                     if (appeared_) {
                         for (const Ref<TexturedRect>& strip : sideGradients_) {
                             strip->SetOpacity(1);
                         }
                     }
                 }},
                "show side gradients timer");
    // The thumb rests at half opacity, so it is animated here to its own value and not to full
    // opacity.
    scrollbar_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(kThumbOpacity));
    if (garageCollectionBanner_) {
        garageCollectionBanner_->Appear();
    }
}

// The flag is cleared first, for the timer that Appear may have left running. The strips vanish at
// once, while the tiles, the thumb and the banner are told to fade.
void CarsList::Desappear() {
    appeared_ = false;
    for (const Ref<CarSkinItem>& tile : carList_) {
        tile->Desappear();
    }
    for (const Ref<TexturedRect>& strip : sideGradients_) {
        strip->SetOpacity(0);
    }
    scrollbar_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    if (garageCollectionBanner_) {
        garageCollectionBanner_->Desappear();
    }
}

// Undoes the binding to the player's active car that was made in Created.
void CarsList::Remove() {
    Rect::Remove();
    Player().Cars->activeCar.RemoveObserver(this, &CarsList::ActiveCarChanged);
}

}  // namespace Tavro::UI
