// Apart from the rest of the camera, so that what links the camera alone needs no race client.
#include "race/cameras/car_fallow_cc.h"
#include "race/client/race_client.h"
#include "race/match/match_data.h"

namespace Tavro::UI::Camera::Race {
namespace {

FollowedRace Follow(RaceClient& race) {
    const RaceParticipant* opponent = race.opponent();
    return {.player = *race.player().physicView,
            .opponent = opponent ? opponent->physicView.get() : nullptr,
            .trackLength = race.matchData().RaceInfo.trackLength(),
            .currentState = race.currentState(),
            .onStateChanged = race.onStateChanged};
}

}  // namespace

CarFallowCC::CarFallowCC(RaceClient& raceClient) : CarFallowCC(Follow(raceClient)) {}

}  // namespace Tavro::UI::Camera::Race
