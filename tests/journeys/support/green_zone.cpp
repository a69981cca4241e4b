/*
 * Needs polling while the needle is still low, since a gear counts only once it was seen there.
 */
#include "tests/journeys/support/green_zone.h"

#include "race/client/car_physic_view.h"
#include "race/client/race_client.h"

namespace Tavro {

bool GreenZone::Reached(RaceClient& client) {
    const CarPhysicView& car = *client.player().physicView;
    const int gear = car.gearIndex();
    if (!car.started() || gear != client.playerControll.targetGear()) {
        return false;
    }
    if (car.shiftingPhase() <= ShiftingPhase::early) {
        risingIn_ = gear;
    }
    // Any phase past the green counts too, so a late poll still says to shift.
    return risingIn_ == gear && car.shiftingPhase() >= ShiftingPhase::perfect;
}

}  // namespace Tavro
