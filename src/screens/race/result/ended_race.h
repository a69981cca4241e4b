#pragma once

#include "core/object.h"

namespace YarroSDK {
class Environment;
}

namespace Tavro {
class Car;
class MatchData;
class RaceClient;
class SoloPlayerReward;
class State_Ending;
}  // namespace Tavro

namespace Tavro::UI::Race::Result {

/// What the result screens read of a race that has ended: the match, the ended state with both results and
/// the reward, the cars to picture, and the race environment, whose back key they take and which they pop to
/// leave. They only read it, and send nothing.
struct EndedRace {
    /// From the race that has reached `ending`. Throws for a race that no environment has taken.
    static EndedRace Of(RaceClient& race, State_Ending& ending);

    Ref<MatchData> match;
    Ref<State_Ending> ending;
    /// Either is empty when the race has no such participant, and then has no picture.
    Ref<Car> playerCar;
    Ref<Car> opponentCar;
    Weak<Environment> owner;
    /// What a career race pays, which may still be on its way when the race ends; empty for other matches.
    Ref<SoloPlayerReward> rewardSource;
};

}  // namespace Tavro::UI::Race::Result
