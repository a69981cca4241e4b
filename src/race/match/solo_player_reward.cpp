/*
 * Picks the player's own rewards out of the chunk that the race server sends. RaceReady has to
 * store the race first, since ProcessChank drops what arrives while that race is not in play.
 */
#include "race/match/solo_player_reward.h"

#include "engine/log.h"
#include "race/client/race_client.h"
#include "race/client/race_connection.h"
#include "rules/race/reward_stream.h"

namespace Tavro {

void SoloPlayerReward::RaceReady(RaceClient& race) {
    race_ = race;
}

void SoloPlayerReward::RaceConnected(RaceConnection& connection) {
    connection.onCustomChank.Subscribe(this, &SoloPlayerReward::ProcessChank);
}

void SoloPlayerReward::ProcessChank(Chank chank) {
    if (chank.chankType() != ChankType::soloRewards || !race_.inPlay()) {
        return;
    }
    // The player's index is read now: the race server may have named it only since the race began.
    const int playerIndex = race_->playerIndex();
    std::vector<StreamReward> list;
    // The lists lie one after another in player order, so the earlier ones must be read to reach
    // the player's. Index 1 reads two lists and keeps the second.
    for (int index = 0; index <= playerIndex; ++index) {
        list = ReadRewardList(chank);
    }
    Engine::Log::Debug(" +++ Parse rewards " + std::to_string(list.size()));
    // A later chunk replaces the rewards, never adds to them.
    rewards_.clear();
    for (const StreamReward& received : list) {
        if (const std::optional<Reward> reward = Reward::From(received)) {
            rewards_.push_back(*reward);
        }
    }
}

}  // namespace Tavro
