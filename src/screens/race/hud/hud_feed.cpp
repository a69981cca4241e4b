/*
 * Gathers from a race client what the display needs, so that the display's pieces take one record
 * instead of the client.
 */
#include "screens/race/hud/hud_feed.h"

#include "race/client/race_client.h"
#include "race/match/match_data.h"

namespace Tavro::UI::Race::Hud {

// The controls and the signal are bound by reference to the race's own, not copied; an absent
// opponent becomes an empty Ref.
HudFeed HudFeed::Of(RaceClient& race) {
    const MatchData& match = race.matchData();
    RaceParticipant* opponent = race.opponent();
    return HudFeed{
        .player = race.player().physicView,
        .opponent = opponent ? opponent->physicView : Ref<CarPhysicView>(),
        .controls = race.playerControll,
        .onStateChanged = race.onStateChanged,
        .currentState = race.currentState(),
        .trackLength = match.RaceInfo.trackLength(),
        .sequentialGearbox = match.PlayerClaim.deck.transmission.id == CardID::transmission_sequental,
        .keepAlive = race,
    };
}

}  // namespace Tavro::UI::Race::Hud
