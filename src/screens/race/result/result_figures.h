#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "ui/color_filling_style.h"

// How the result screens write and colour a racer's figures. Speeds arrive in metres per second and are shown
// in miles per hour; times are seconds.
namespace Tavro::UI::Race::Result {

/// Of one figure, against the other racer's.
enum class FigureState { win, lose, neutral };

/// Two speeds this close, in metres per second, are a tie.
inline constexpr float kSpeedTie = 0.05f;
/// Two times this close, in seconds, are a tie.
inline constexpr float kTimeTie = 0.0005f;
/// A time at or above this is a speed that was never reached.
inline constexpr float kNoTime = 900;
/// What stands for a figure that the car never reached.
inline constexpr std::string_view kNoFigure = "- - -";

/// Higher is better. The states are the player's and the opponent's.
std::pair<FigureState, FigureState> CompareSpeeds(float player, float opponent);
/// Lower is better, also where a side shows no figure.
std::pair<FigureState, FigureState> CompareTimes(float player, float opponent);

/// In miles per hour with one decimal and the unit, or `kNoFigure` for none.
std::string SpeedText(float metresPerSecond);
/// With three decimals and the unit, or `kNoFigure` for a speed never reached.
std::string TimeText(float seconds);
/// A race time, which is always a number.
std::string RaceTimeText(float seconds);

/// The gradient of a figure in that state.
ColorFillingStyle FillOf(FigureState state);

}  // namespace Tavro::UI::Race::Result
