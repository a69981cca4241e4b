#pragma once

#include <vector>

#include "game/rewards/reward.h"
#include "race/match/match_component.h"

namespace Tavro {

class Chank;

/// What a career race paid, which the race server sends with its end.
class SoloPlayerReward final : public MatchComponent {
public:
    using MatchComponent::MatchComponent;

    void RaceReady(RaceClient& race) override;
    void RaceConnected(RaceConnection& connection) override;

    /// Empty until then, and when there is nothing.
    const std::vector<Reward>& GetReward() const { return rewards_; }

private:
    void ProcessChank(Chank chank);

    Weak<RaceClient> race_;
    std::vector<Reward> rewards_;
};

}  // namespace Tavro
