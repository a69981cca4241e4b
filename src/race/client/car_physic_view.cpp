/*
 * Copies each race snapshot into the view's fields and announces what changed. Update stores the
 * continuous values first, so a listener to any later signal can already read the new position and
 * speed. The started flag and the gear choose the shift zone, and the zone and the engine speed
 * give the shifting phase, so the phase has to be worked out after both.
 */
#include "race/client/car_physic_view.h"

#include <algorithm>

#include "framework/event.h"
#include "rules/figures/specifications.h"

namespace Tavro {
namespace {

/// Stores and announces a value if it is a new one.
template <class T>
bool Change(T& field, std::type_identity_t<T> value, const Signal<T>& onChanged, std::string_view name) {
    if (field == value) {
        return false;
    }
    field = value;
    EvensManager::Execute(onChanged, value, name);
    return true;
}

}  // namespace

CarPhysicView::CarPhysicView(int index, Specifications specifications)
    : index_(index),
      specifications_(std::make_unique<Specifications>(std::move(specifications))),
      shiftingData_(specifications_->transmission.optimalRatios.startOptiml) {}

CarPhysicView::~CarPhysicView() = default;

int CarPhysicView::maxRPM() const {
    return specifications_->engine.maxRPM;
}

void CarPhysicView::SetShiftZone(int gear, const ShiftinData& zone) {
    // Gear 1 is entry 0. Gear 0 would turn into a huge index, which at() rejects by throwing.
    specifications_->transmission.optimalRatios.shiftOptimal.at(static_cast<std::size_t>(gear - 1)) = zone;
}

void CarPhysicView::Update(const CarSnapshot& snapshot) {
    // The idle limit is applied last, so a snapshot of 0 shows as 600.
    rpm_ = std::max(std::min<int>(snapshot.rpm, maxRPM()), kIdleRpm);
    position_ = snapshot.position;
    velocity_ = snapshot.velocity;
    acceleration_ = snapshot.acceleration;
    slip_ = snapshot.slip;
    nitroLevel_ = snapshot.normalNitro;

    Change(nitroEnabled_, snapshot.nitroEnabled, onNitroEnableChanged, "nitroEnableChanged");
    Change(throttleEnabled_, snapshot.throttleEnabled, onThrottleChanged, "throttleChanged");
    if (Change(started_, snapshot.started, onStartChanged, "startChanged")) {
        ChooseShiftZone();
    }
    RaiseNewEvents(snapshot);
    if (Change(gearIndex_, snapshot.activeGear, onGearChanged, "reagChanged")) {
        ChooseShiftZone();
    }
    Change(shiftingPhase_, shiftingData_.PhaseAt(rpm_), onShiftingPhaseChanged, "shiftingPhaseChanged");
    Change(skid_, slip_ > kSkidSlip, onSkidToggled, "skidToggle");
}

void CarPhysicView::RaiseNewEvents(const CarSnapshot& snapshot) {
    // Ids are compared with the one known before the loop, so after a known 3 the events 5 and 4
    // both go out, whatever their order.
    const std::uint8_t known = proccesedEventsID_;
    for (const PhysicEvent& event : snapshot.events) {
        if (event.eventID > known) {
            proccesedEventsID_ = std::max(proccesedEventsID_, event.eventID);
            EvensManager::Execute(carPhysicEvent, event, "CarPhysicEvent");
        }
    }
}

void CarPhysicView::ChooseShiftZone() {
    // Until the start the zone stays at startOptiml, whatever the gear.
    if (started_) {
        shiftingData_ = specifications_->transmission.optimalRatios.ZoneOf(gearIndex_);
        EvensManager::Execute(onShiftinDataChanged, shiftingData_, "shiftingDataChanged");
    }
}

}  // namespace Tavro
