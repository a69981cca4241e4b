#pragma once

#include <array>
#include <cstdint>

#include "core/enum_names.h"
#include "rules/race/race_result.h"

namespace Tavro {

/// Seconds in one step of the race server's simulation.
inline constexpr float kRaceStep = 0.01f;
/// The game plays a race back this many steps behind the newest key frame.
inline constexpr int kPlaybackDelaySteps = 10;

NAMED_ENUM(RaceStateID, std::uint8_t, undef = 0, waitPlayers = 10, prepare = 20, starting = 30, dragProcess,
           dragProProcess, finisging = 35, ended_mmr = 40, ended_testing, ended_simple, ended_custom,
           expired = 50);

constexpr bool IsEnded(RaceStateID state) {
    return state >= RaceStateID::ended_mmr && state <= RaceStateID::ended_custom;
}

enum class StartingCountdown : std::uint8_t { ready, countdown_3, countdown_2, countdown_1 };

/// The lesson of the training race: the body of `ChankType::scrptState`.
enum class QuestState : std::uint8_t {
    none,
    starting_wait_throttle_on,
    starting_throttle_normal,
    starting_wait_throttle_off,
    starting_throttle_off,
    process_acceleration = 20,
    process_wait_shift_first,
    process_secondGear,
    process_wait_shift_second,
    process_thirdGear,
    process_wait_nitro,
    process_wait_finish,
    process_wait_throttle
};

/// The state of a race at one step: the body of `ChankType::raceState`. Each state carries only its own
/// fields.
struct StateFrame {
    int step = 0;
    RaceStateID stateID = RaceStateID::undef;
    float stateTime = 0;  ///< Seconds in this state. It stops at 65.535.

    StartingCountdown countdown = StartingCountdown::ready;
    float changeDelay = 0;  ///< Seconds until the countdown moves on.

    /// By participant index, in the ended states. Only a rating race has rewards.
    std::array<RaceResult, 2> results;
    std::array<CurrentRaceReward, 2> rewards;

    /// Whether a career race is `solo` decides how many results it has. A state without a known body is read
    /// as its time alone.
    static StateFrame Read(Chank& chank, bool solo);
    void Write(BufferWriter& writer, bool solo) const;

    bool operator==(const StateFrame&) const = default;
};

}  // namespace Tavro
