/*
 * Copies into the countdown and ended states what a playback frame holds for them, after the base
 * class has taken the time.
 */
#include "race/client/race_state.h"

#include "game/player/career.h"
#include "game/player/player_state.h"

namespace Tavro {

void State_Starting::ApplySnapshot(const StateFrame& snapshot, int playerIndex) {
    RaceState::ApplySnapshot(snapshot, playerIndex);
    changeDelay_ = snapshot.changeDelay;
    countdownState.SetValue(snapshot.countdown);
}

void State_Ending::ApplySnapshot(const StateFrame& snapshot, int playerIndex) {
    RaceState::ApplySnapshot(snapshot, playerIndex);
    // Later frames still move the time on, but the results and the career's reward are written
    // once.
    if (std::exchange(resultApplayed_, true)) {
        return;
    }
    const auto player = static_cast<std::size_t>(playerIndex);
    playerResult_ = snapshot.results.at(player);
    // The index must be 0 or 1: player 0 leaves result 1 - 0 = 1 to the opponent.
    opponentResult_ = snapshot.results.at(1 - player);
    if (id == RaceStateID::ended_mmr) {
        raceReward_ = snapshot.rewards.at(player);
        Player().Career->SetLastRaceReward(raceReward_);
    }
}

}  // namespace Tavro
