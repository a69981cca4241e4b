#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/cards/deck_snapshot.h"
#include "rules/cars/car_ids.h"
#include "rules/race/match_rule.h"
#include "rules/race/race_info.h"
#include "rules/race/race_result.h"
#include "rules/race/reward_stream.h"

// What the game server hands to the race server, and what it gets back.
namespace Tavro::Server {

struct Entrant {
    CarPrefabID car{};
    /// With the player's settings in `cardsConfig`. A card without any runs as it left the factory.
    DeckSnapshot deck;
    /// Makes this a computer driver, from 0 (a beginner) to 1 (hardly a mistake).
    std::optional<float> skill;
};

/// Decides the ended state, and so the result screen that the player sees.
enum class RaceKind {
    rating,  ///< The scripted first rating race too.
    test,
    championship,
    series,
    training,  ///< The scripted first race. Entrant 0 is given its lessons.
};

struct RaceSetup {
    RaceKind kind = RaceKind::rating;
    RaceInfo info;
    /// One or two, by participant index. Under rules or lessons the player is entrant 0.
    std::vector<Entrant> entrants;
    /// They bind entrant 0. With win conditions it wins by meeting them all, and without by finishing first.
    std::vector<MatchRule> rules;
    /// For the computer drivers' mistakes: the same seed and controls give the same race.
    std::uint64_t seed = 0;
};

struct RacerOutcome {
    RaceResult result;
    bool perfectStart = false;
    bool goodStart = false;
    int perfectShifts = 0;
    int goodShifts = 0;
    int missedShifts = 0;
    float distance = 0;  ///< Metres, up to the finish.
    float topSpeed = 0;  ///< Metres per second, up to the finish.
    float nitroSeconds = 0;
};

struct RaceOutcome {
    /// A player never connected, so there was no race and there are no results.
    bool expired = false;
    /// By participant index. If no car finishes, nobody wins.
    std::array<RacerOutcome, 2> racers;
};

/// What the result screen shows. Granting it is the game server's business.
struct RacePayout {
    std::array<CurrentRaceReward, 2> rewards;  ///< Of a rating race, by participant index.
    std::vector<StreamReward> soloRewards;     ///< Of a series race, for entrant 0.
};

}  // namespace Tavro::Server
