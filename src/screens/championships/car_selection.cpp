/*
 * Draws a car class's badge, an empty car tile, and the slot that holds the car chosen for a
 * championship. The slot shows either the empty tile or a car's card; a tap opens the picker,
 * whose choice comes back through SelectCarAction, swaps the card and is passed on to the slot's
 * owner.
 */
#include "screens/championships/car_selection.h"

#include <fmt/core.h>

#include "core/enum_names.h"
#include "engine/log.h"
#include "game/player/cars_collection.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "screens/championships/select_car_window.h"
#include "screens/common/cards/car_skin_card.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Events {
namespace {

constexpr float kIconWidth = 0.1491f;
constexpr float kIconHeight = 0.10185f;
constexpr Rgba kEmptySlotBorder{0.486f, 0.647f, 0.85f, 1};

// Runs in the initialiser list, so carClass_ is already usable when its number goes into the
// sprite's name: a class of 0 becomes A there too.
CarClass Checked(CarClass carClass) {
    if (static_cast<int>(carClass) > 0) {
        return carClass;
    }
    Engine::Log::Error("Error car class " + EnumName(carClass));
    return CarClass::A;
}

}  // namespace

CarClassIcon::CarClassIcon(CarClass carClass, float sizeFactor)
    : sizeFactor_(sizeFactor), carClass_(Checked(carClass)) {
    Style(fmt::format("w:{}sh;h:{}sh;", sizeFactor * kIconWidth, sizeFactor * kIconHeight));
    SetName("CarClassIcon");
    const Atlas& main = Atlas::Get("main");
    classIcon_ = Add<TexturedRect>(
        {"classIcon", "c:0sh;m:0sh;color:#fff0;"},
        main[fmt::format("button.car.class.{}", static_cast<int>(carClass_))] * sizeFactor_);
    border_ = Add<Panel>({"button border", "size:100%;c:0sh;m:0sh;z-index:3;opacity:0;"},
                         ScreenHeight(0.02037037f), main["button.car.class.border"], 22);
}

void CarClassIcon::Appear() {
    AppearAll(classIcon_, border_);
}

void CarClassIcon::Desappear() {
    DesappearAll(classIcon_, border_);
}

CarEmptySlot::CarEmptySlot() : ItemCanvas(0.278f, 0.217f, kEmptySlotBorder) {
    label_ = Add<Label>({"label", "m:0sh;c:0sh;w:100%;h:0.06sh;z-index:10;color:#88888800;"},
                        ScreenHeight(0.043f), TextAlign::center, TextVAlign::middle);
    label_->SetTextByID("events.champs.carslot.empty");
}

void CarEmptySlot::Appear() {
    ItemCanvas::Appear();
    FadeToOpaque(*label_);
}

void CarEmptySlot::Desappear() {
    ItemCanvas::Desappear();
    FadeToClear(*label_);
}

ChampCarSlot::ChampCarSlot(CarClass carClass, CarAction selectCarAction, PlayerCarData* selected)
    : carClass_(carClass), selectCarAction_(std::move(selectCarAction)), selectedCarData_(selected) {
    Style("w:0.3sh;h:0.24sh;").SetName("ChampCarSlot");
    buttonController_ = Make<ButtonController>(*this, HoveringType::sizeOnly, false);
    buttonController_->SetAction({this, &ChampCarSlot::OpenSelectWindow});
    Own(*buttonController_);
    // A car given at the start is shown without calling the owner's action, since the owner
    // supplied it.
    if (selected) {
        ShowCard(*selected);
    } else {
        empty_ = Add<CarEmptySlot>({"empty car slot", "m:0sh;c:0sh;"});
    }
}

void ChampCarSlot::DisableChanging() {
    disableChanging_ = true;
    buttonController_->active = false;
}

// The old content is released before ShowCard overwrites selectedCar_, or the earlier card would
// stay under the new one. The new card has to appear by itself, as the slot's own Appear has
// already run. The owner is told last, so it finds carSelected and selectedCarData up to date.
void ChampCarSlot::SelectCarAction(PlayerCarData& car) {
    Release(empty_);
    Release(selectedCar_);
    ShowCard(car);
    selectedCar_->Appear();
    selectCarAction_(car);
}

void ChampCarSlot::ShowCard(PlayerCarData& car) {
    carSelected_ = true;
    selectedCarData_ = car;
    selectedCar_ = Add<CarSkinSmallCard>({"selectedCar", "m:0sh;c:0sh;"}, car);
}

void ChampCarSlot::OpenSelectWindow() {
    if (!disableChanging_) {
        OpenWindow<SelectCarWindow>(carClass_,
                                    SelectCarWindow::CarAction{this, &ChampCarSlot::SelectCarAction});
    }
}

void ChampCarSlot::Appear() {
    AppearAll(selectedCar_, empty_);
}

void ChampCarSlot::Desappear() {
    DesappearAll(selectedCar_, empty_);
}

}  // namespace Tavro::UI::Events
