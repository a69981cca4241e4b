/*
 * Turns raw race figures into what the screens show: who won a comparison, the text with its unit
 * and the colour gradient. The functions keep no state, and comparisons return the player's side
 * first.
 */
#include "screens/race/result/result_figures.h"

#include <cmath>

#include <fmt/core.h>

#include "framework/localization.h"
#include "rules/race/race_info.h"

namespace Tavro::UI::Race::Result {
namespace {

// A loss and a tie share the lower grey and differ only in the top one, 0.8667 against 0.75.
constexpr Rgba kWinTop(0.75f, 0.9f, 0.55f, 1);
constexpr Rgba kWinBottom(0.5137f, 0.7725f, 0.3137f, 1);
constexpr Rgba kLoseTop(0.8667f, 0.8667f, 0.8667f, 1);
constexpr Rgba kNeutralTop(0.75f, 0.75f, 0.75f, 1);
constexpr Rgba kGreyBottom(0.6824f, 0.6824f, 0.6824f, 1);

std::string Unit(std::string_view key) {
    return " " + Localization::GetString(key);
}

}  // namespace

// A lead has to exceed `kSpeedTie`, otherwise both sides are neutral. A value that is not a number
// fails both tests and also ends as a tie.
std::pair<FigureState, FigureState> CompareSpeeds(float player, float opponent) {
    if (player > opponent + kSpeedTie) {
        return {FigureState::win, FigureState::lose};
    }
    if (player < opponent - kSpeedTie) {
        return {FigureState::lose, FigureState::win};
    }
    return {FigureState::neutral, FigureState::neutral};
}

// Mirrors `CompareSpeeds`, as the shorter time wins.
std::pair<FigureState, FigureState> CompareTimes(float player, float opponent) {
    if (player < opponent - kTimeTie) {
        return {FigureState::win, FigureState::lose};
    }
    if (player > opponent + kTimeTie) {
        return {FigureState::lose, FigureState::win};
    }
    return {FigureState::neutral, FigureState::neutral};
}

std::string SpeedText(float metresPerSecond) {
    // Not a number fails the comparison too.
    if (!(metresPerSecond > 0)) {
        return std::string(kNoFigure);
    }
    return fmt::format("{:.1f}", metresPerSecond * kMphPerMetrePerSecond) + Unit("common.units.mph");
}

std::string TimeText(float seconds) {
    // Written as a negation so that `kNoTime` itself, anything longer and not a number all give
    // the placeholder, without a unit.
    if (!(seconds < kNoTime)) {
        return std::string(kNoFigure);
    }
    return RaceTimeText(seconds);
}

// Has no check for a missing time; `TimeText` does that first. For example, 4.5 becomes "4.500", a
// space and the unit.
std::string RaceTimeText(float seconds) {
    return fmt::format("{:.3f}", seconds) + Unit("common.units.second");
}

ColorFillingStyle FillOf(FigureState state) {
    switch (state) {
        case FigureState::win: return {kWinTop, kWinBottom, FontColorFilling::verticalGradient};
        case FigureState::lose: return {kLoseTop, kGreyBottom, FontColorFilling::verticalGradient};
        // Leaves the switch for the final return, which thus serves ties.
        case FigureState::neutral: break;
    }
    return {kNeutralTop, kGreyBottom, FontColorFilling::verticalGradient};
}

}  // namespace Tavro::UI::Race::Result
