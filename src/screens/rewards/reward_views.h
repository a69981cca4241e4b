#pragma once

#include "core/object.h"

namespace Tavro {
struct GetReward;
struct Reward;
}  // namespace Tavro

// The views of the reward model: each reward builds the card or block of its kind, which the screen only
// places, appends and shows.
namespace Tavro::UI::Rewards {

class RewardBlock;
class RewardCardCompact;

/// The tile of a reward in a grid.
Ref<RewardCardCompact> CreateUICard(const GetReward& reward);
/// The big picture of a reward in a reveal.
Ref<RewardBlock> CreateUIBlock(const GetReward& reward);
/// The tile of a promised reward. A car that the player owned when the reward was read shows its silver.
Ref<RewardCardCompact> GetUICompact(const Reward& reward);

}  // namespace Tavro::UI::Rewards
