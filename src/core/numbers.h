#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "core/namespaces.h"

namespace YarroSDK {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegreesToRadians = kPi / 180;
constexpr float kRadiansToDegrees = 180 / kPi;

/// Cuts toward zero. What does not fit gives the nearest int, and NaN gives 0.
template <std::floating_point Real>
constexpr int Truncate(Real value) {
    using Limits = std::numeric_limits<int>;
    if (value >= static_cast<Real>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<Real>(Limits::min())) {
        return Limits::min();
    }
    return std::isnan(value) ? 0 : static_cast<int>(value);
}

/// Adds a half and cuts toward zero: 2.5 gives 3, and -2.5 gives -2. The game's usual rounding.
template <std::floating_point Real>
constexpr int AddHalfAndTruncate(Real value) {
    return Truncate(value + Real{0.5});
}

/// To the nearest, and a half to the even neighbour.
int RoundToEven(double value);
int FloorToInt(double value);
int CeilToInt(double value);

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float progress) {
    return from + (to - from) * progress;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float progress) {
    return LerpUnclamped(from, to, Clamp01(progress));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float current, float target, float maxStep) {
    if (target - current > maxStep) {
        return current + maxStep;
    }
    return current - target > maxStep ? current - maxStep : target;
}

/// Reads a whole text as a decimal number, without the locale. Blanks around it and a leading "+" are
/// allowed. Nothing for any other text, or a number that does not fit. For 32- and 64-bit integers, float and
/// double.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

/// The shortest text that reads back as the same number: "5", "0.1".
std::string NumberText(float value);
std::string NumberText(double value);

}  // namespace YarroSDK
