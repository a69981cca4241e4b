/*
 * Parses the arena ladder from JSON and finds arenas by number or by rating. Both lookups depend
 * on list order: arena n must stand at position n - 1, and the maxima must ascend. They return
 * references into `lobies`, so the ladder must outlive them.
 */
#include "rules/race/arenas.h"

#include <algorithm>
#include <stdexcept>

#include "core/json.h"
#include "core/random.h"

namespace Tavro {

RaceInfo ArenaInfo::DrawRaceInfo(Random& random) {
    return {RaceType::drag, RaceLength::quarter, random.Chance(0.5f) ? MapID::portQuarter : MapID::nightCity};
}

ArenaLadder ArenaLadder::Parse(const Json& arenas) {
    ArenaLadder ladder{.tolerance = arenas.GetInt("tolerance")};
    for (const Json& arena : arenas.GetArray("list")) {
        ladder.lobies.push_back(
            {arena.GetInt("index"), arena.GetInt("min"), arena.GetInt("max"), arena.GetInt("tolerance")});
    }
    return ladder;
}

const ArenaInfo& ArenaLadder::GetLobyByInedx(int index) const {
    if (index < 1 || index > std::ssize(lobies)) {
        throw std::out_of_range("Unknown arena " + std::to_string(index));
    }
    return lobies[index - 1];
}

// A maximum is exclusive: with maxima 400 and 800, a rating of 400 belongs to the second arena.
const ArenaInfo& ArenaLadder::GetLobyByRating(int rating) const {
    const auto found =
        std::ranges::find_if(lobies, [rating](const ArenaInfo& arena) { return arena.maxRating > rating; });
    return found != lobies.end() ? *found : GetLobyByInedx(static_cast<int>(lobies.size()));
}

}  // namespace Tavro
