#pragma once

#include <cstdint>

#include "core/enum_names.h"

namespace Tavro {

NAMED_ENUM(RaceType, std::uint8_t, drag = 1, dragPro);

NAMED_ENUM(RaceLength, std::uint8_t, quarter = 1, half, mile, eighth);

NAMED_ENUM(MapID, std::uint8_t, portQuarter = 1, nightCity, portMile, portEighth, portHalf);

NAMED_ENUM(ScriptedRaceID, int, firstTrainingRace = 10, firstMmrRace);

/// Which race is run, and where.
struct RaceInfo {
    static constexpr float trackLengthEighth = 201.165f;
    static constexpr float trackLengthQuarter = 402.33f;
    static constexpr float trackLengthHalf = 804.66f;
    static constexpr float trackLengthMile = 1608.3f;

    RaceType raceType = RaceType::drag;
    RaceLength length = RaceLength::quarter;
    MapID map = MapID::portQuarter;

    /// Metres from the start line to the finish.
    constexpr float trackLength() const {
        switch (length) {
            case RaceLength::eighth: return trackLengthEighth;
            case RaceLength::half: return trackLengthHalf;
            case RaceLength::mile: return trackLengthMile;
            default: return trackLengthQuarter;
        }
    }

    bool operator==(const RaceInfo&) const = default;
};

/// Speeds are kept in metres per second and shown in miles per hour.
inline constexpr float kMphPerMetrePerSecond = 2.237f;

}  // namespace Tavro
