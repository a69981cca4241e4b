#include "screens/path/path_reward_tiles.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace Tavro::UI::PathOfChampion {
namespace {

// The track pays only coins and chests; a stage that names anything else must fail loudly, not show a blank.
TEST(PathRewardTiles, AStageOfAnotherRewardKindGetsNoTile) {
    const auto stageWith = [](std::optional<Reward> reward) {
        return Make<PathOfChampionStageData>(TrackStage{.Id = 4, .Threshold = 12, .Reward = reward}, false);
    };
    const std::pair<std::optional<Reward>, std::string> cases[] = {
        {Reward{RewardKeys{2}}, "Undefined Path Of Champion reward type: Key"},
        {std::nullopt, "Undefined Path Of Champion reward type: none"},
    };
    for (const auto& [reward, message] : cases) {
        const auto stage = stageWith(reward);
        try {
            GetRewardCard(3, *stage);
            ADD_FAILURE() << "no error for " << message;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace Tavro::UI::PathOfChampion
