/*
 * Gathers references to the match, the cars and the reward from a RaceClient into one EndedRace,
 * so that its readers need not hold the client.
 */
#include "screens/race/result/ended_race.h"

#include <stdexcept>

#include "race/client/race_client.h"
#include "race/match/match_data.h"
#include "race/match/solo_player_reward.h"
#include "race/race_env.h"

namespace Tavro::UI::Race::Result {

// Kept apart from the screens, which need nothing else of the race client.
EndedRace EndedRace::Of(RaceClient& race, State_Ending& ending) {
    // Checked before anything is read, since the owner is dereferenced in the struct below.
    if (!race.owner()) {
        throw std::logic_error("A race ended outside its environment");
    }
    RaceParticipant* opponent = race.opponent();
    return {
        .match = race.matchData(),
        .ending = ending,
        .playerCar = race.player().car,
        .opponentCar = opponent ? opponent->car : Ref<Car>(),
        .owner = *race.owner(),
        .rewardSource = race.matchData().GetComponent<SoloPlayerReward>(),
    };
}

}  // namespace Tavro::UI::Race::Result
