/*
 * Fits the general pooled list to wheel rims. The overrides translate between plain integer values
 * and disc IDs, read and write the front or rear disc of a CarVisual by area number, and send the
 * finished pair as a SetDiscs command. A change of area also turns the garage camera, which the
 * section refers to but does not own.
 */
#include "screens/garage/styling/disks_section.h"

#include <fmt/core.h>

#include "catalogues/cars.h"
#include "commands/car_commands.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/collectables.h"
#include "game/player/player_state.h"
#include "game_ui/curve_prefab.h"
#include "race/cameras/garage_controllers.h"
#include "screens/common/cards/disc_icon.h"
#include "screens/garage/styling/area_selector.h"
#include "screens/garage/styling/rubricator_menu.h"

namespace Tavro::UI {
namespace {

constexpr float kTurnSeconds = 1;

}  // namespace

DiskItem::DiskItem(int disc, PaintID discPaint, bool selected, bool def)
    : PooledItem(disc, selected, def), discPaint_(discPaint) {
    SetName(fmt::format("DiscID {}", disc));
    // The default rim is never blocked, even if it is not among the player's opened discs.
    if (!def && !Player().Collectables->discs.IsOpened(disc)) {
        SetBlocked(true);
    }
    discIcon_ =
        Add<DiscIcon>({"discIcon", "size:0.1436sh;m:0sh;c:0sh;opacity:0;z-index:8;"}, disc, discPaint);
}

void DiskItem::Appear() {
    PooledItem::Appear();
    discIcon_->Appear();
}

void DiskItem::Desappear() {
    PooledItem::Desappear();
    discIcon_->Desappear();
}

DisksSection::DisksSection(Handler<> closeAction, const CarVisual& currentVisual,
                           const CarVisual& defaultVisual, Camera::Garage::CarOrbitCC& orbitCamera)
    : PooledSection(std::move(closeAction), currentVisual, defaultVisual, "styling.section.disks"),
      orbitCamera_(orbitCamera) {
    SetName("DisksSection");
    // Called from this constructor and not from the base one, because virtual calls reach this
    // class's overrides only once the base part is built.
    CreateComponents(Make<DisksMenu>(), Make<DisksAreaSelector>());
}

std::vector<int> DisksSection::PoolValues(int pool) const {
    std::vector<int> values;
    for (const DiscPrefab& disc : Cars::catalogue().GetDiscsByPool(pool)) {
        values.push_back(disc.Id);
    }
    return values;
}

// An ID that the catalogue does not know falls into pool 0.
int DisksSection::PoolOf(int value) const {
    const DiscPrefab* disc = Cars::GetDisk(value);
    return disc ? disc->Pool.Id : 0;
}

bool DisksSection::Owns(int value) const {
    return Player().Collectables->discs.IsOpened(value);
}

int DisksSection::ValueOf(const CarVisual& visual, int area) const {
    switch (area) {
        case 0: return visual.discFront;
        case 1: return visual.discRear;
        default: return 0;
    }
}

// Area 1 is the rear; any other number writes the front, whereas ValueOf reads 0 for an area it
// does not know.
void DisksSection::SetValue(CarVisual& visual, int area, int value) const {
    (area == 1 ? visual.discRear : visual.discFront) = value;
}

Ref<PooledItem> DisksSection::MakeItem(int value, bool def) const {
    return Make<DiskItem>(value, currentVisual_.paintWheels, false, def);
}

// Both discs are sent together, so the look passed in must hold the right value for the untouched
// area as well.
void DisksSection::Commit(const CarVisual& visual) const {
    Send<SetDiscs>(carData().id(), visual.variant, visual.discFront, visual.discRear);
}

void DisksSection::AreaChanged(int area) {
    const float rotation = area == 0 ? kFrontView : area == 1 ? kRearView : 0;
    // The reference is weak, so the camera may be gone by now; the area then changes without a
    // turn.
    if (Camera::Garage::CarOrbitCC* camera = orbitCamera_.get()) {
        camera->RotateTo(rotation, 0, kTurnSeconds, &CurvePrefab::smoothStop);
    }
}

}  // namespace Tavro::UI
