#pragma once

#include <vector>

#include "rules/race/race_info.h"

namespace YarroSDK {
class Json;
class Random;
}  // namespace YarroSDK

namespace Tavro {

/// One rung of the rating ladder.
struct ArenaInfo {
    int index = 0;  ///< From 1.
    int minRating = 0;
    int maxRating = 0;  ///< Where the next arena begins.
    int tolerance = 0;

    /// The race of a rating match: a quarter mile, in the port or in the city.
    static RaceInfo DrawRaceInfo(Random& random);
};

struct ArenaLadder {
    std::vector<ArenaInfo> lobies;
    /// How far below an arena's minimum a rating may fall before the player leaves it.
    int tolerance = 0;

    static ArenaLadder Parse(const Json& arenas);

    /// Throws std::out_of_range unless 1 <= index <= the number of arenas.
    const ArenaInfo& GetLobyByInedx(int index) const;
    /// A rating above the ladder belongs to its last arena. Throws std::out_of_range if there is none.
    const ArenaInfo& GetLobyByRating(int rating) const;
};

}  // namespace Tavro
