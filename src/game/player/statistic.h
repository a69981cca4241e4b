/*
 * Holds the player's statistics as observables that Parse fills and a server event then overwrites
 * one by one.
 */
#pragma once

#include "game/player/player_state_component.h"

namespace Tavro {

/// Lifetime counters and records. A record of 0 means none yet.
class Statistic final : public PlayerStateComponent {
public:
    using Counter = Observable<int, Statistic>;
    using Record = Observable<float, Statistic>;

    Statistic();

    void Parse(const Json& source) override;

    // The names in braces belong to the observables; the JSON uses others, such as `wins` for this
    // one.
    Counter winsCount{"statWinCount"};
    Counter raceCount{"statRaceCount"};
    Counter chestOpened{"statChestOpened"};
    Counter quetsCompleted{"statQuestComplited"};
    Counter shopOffers{"statShopOffers"};
    Counter cardUpdatesCount{"statCardUpdatesCount"};
    Counter carsCount{"statCarsCount"};
    /// Seconds.
    Record bestTimeQuarter{"statBestQuarter"};
    Record bestTimeMile{"statBestMile"};
    /// Metres per second.
    Record bestSpeed{"statBestSpeed"};

private:
    // The event brings the new value, not an increment.
    void MetricChanged(const Json& params);
};

}  // namespace Tavro
