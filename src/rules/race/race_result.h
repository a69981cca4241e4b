#pragma once

#include "rules/chest_type.h"

namespace Tavro {

class BufferWriter;
class Chank;

/// How one racer did.
struct RaceResult {
    /// The time to a speed that was never reached.
    static constexpr float kNever = 1000;

    bool raceEnded = false;  ///< The car crossed the line.
    bool winner = false;
    float to60 = 0;  ///< Seconds to 60 mph.
    float to100 = 0;
    float finishTime = 0;
    float finishSpeed = 0;  ///< Metres per second.

    static RaceResult Read(Chank& chank);
    void Write(BufferWriter& writer) const;

    bool operator==(const RaceResult&) const = default;
};

/// What a rating race brought one racer. Only the rating travels for a loser.
struct CurrentRaceReward {
    bool isWinner = false;
    int silver = 0;
    int rating = 0;  ///< The change.
    ChestType chest{};
    int arena = 0;  ///< The chest's.

    static CurrentRaceReward Read(Chank& chank);
    void Write(BufferWriter& writer) const;

    bool operator==(const CurrentRaceReward&) const = default;
};

}  // namespace Tavro
