/*
 * Picks a localization key and a number format by the rule's kind, then fills the value into the
 * text. Finish and sprint times show two decimals, speeds and time differences one, counts none.
 * Two of the handicaps have fixed texts, and their `value` is not read.
 */
#include "catalogues/rule_titles.h"

#include "framework/localization.h"
#include "rules/race/race_info.h"

namespace Tavro {

std::string GetTitle(const MatchRule& rule) {
    const auto title = [](const char* key, float value, const char* format) {
        return Localization::GetFormatetString(key, FormatNumber(value, format));
    };
    using enum MatchComponentId;
    switch (rule.id) {
        case WinConditionTime: return title("race.winCondition.finishTime", rule.value, "0.00");
        case WinConditionTo60: return title("race.winCondition.to60Time", rule.value, "0.00");
        case WinConditionTo100: return title("race.winCondition.to100Time", rule.value, "0.00");
        case WinConditionShift: return title("race.winCondition.perfectShifts", rule.value, "0");
        // The rule holds metres per second while the text shows miles per hour: 44.7 becomes
        // "100.0".
        case WinConditionSpeed:
            return title("race.winCondition.speed", rule.value * kMphPerMetrePerSecond, "0.0");
        case WinConditionTimeDiff: return title("race.winCondition.timeDiff", rule.value, "0.0");
        case WinConditionPerfect: return title("race.winCondition.perfect", rule.value, "0");
        case Handicap_ShiftLimit: return title("race.handicap.shiftsLimit", rule.value, "0");
        case Handicap_NoNitro: return Localization::GetString("race.handicap.noNitro");
        case Handicap_NoThometr: return Localization::GetString("race.handicap.noThm");
        // A new kind of rule ends up here and stays without a title until it gets its own case.
        default: return {};
    }
}

}  // namespace Tavro
