#pragma once

#include <optional>

#include "core/namespaces.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

enum class MatchComponentId {
    SoloReward = 10,
    WinConditionTime = 50,     ///< Finish within so many seconds.
    WinConditionTo60,          ///< Reach 60 mph within so many seconds.
    WinConditionShift,         ///< Make so many perfect shifts.
    WinConditionSpeed,         ///< Reach so many metres per second.
    WinConditionTo100,         ///< Reach 100 mph within so many seconds.
    WinConditionTimeDiff,      ///< Win by so many seconds.
    WinConditionPerfect,       ///< Be perfect so many times, the start included.
    Handicap_ShiftLimit = 80,  ///< Use no gear above this one.
    Handicap_NoNitro,
    Handicap_NoThometr,
};

/// A rule attached to a match, as it travels. The race server judges it and the game shows it.
struct MatchRule {
    MatchComponentId id{};
    float value = 0;  ///< The rule's one number, if it has one.

    /// Nothing for an unknown "_id".
    static std::optional<MatchRule> Parse(const Json& rule);
    Json ToJSON() const;

    bool isWinCondition() const {
        return id >= MatchComponentId::WinConditionTime && id <= MatchComponentId::WinConditionPerfect;
    }
    bool isHandicap() const { return id >= MatchComponentId::Handicap_ShiftLimit; }

    bool operator==(const MatchRule&) const = default;
};

}  // namespace Tavro
