#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/enum_names.h"
#include "core/vectors.h"
#include "ui/namespaces.h"

namespace YarroSDK::UI {

NAMED_ENUM(SUnit, std::uint8_t, pixel, percent, uv, screenHeight, screenWidth, auto_, invalid);

/// A length. A bare number is in pixels; `ScreenHeight(0.04f)`, `ScreenWidth` and `Percent` give the others.
struct Unit {
    static constexpr SUnit defaultUnit = SUnit::pixel;
    static const Unit zero;

    float value = 0;
    SUnit type = defaultUnit;

    constexpr Unit() = default;
    constexpr Unit(float length, SUnit unit = defaultUnit) : value(length), type(unit) {}
    static constexpr Unit SH(float length) { return {length, SUnit::screenHeight}; }

    /// Reads "12px", "50%", "0.1sh", "0.2sw" or "auto". Never fails: anything else is an `invalid` unit.
    static Unit Parse(std::string_view text);
    std::string ToStyleString() const;

    /// The length on the present screen. Nothing for a unit that needs a parent, or that is no length.
    std::optional<float> ToPixels() const;

    constexpr Unit operator*(float number) const { return {value * number, type}; }
    constexpr Unit operator/(float number) const { return {value / number, type}; }
    constexpr Unit operator+(float number) const { return {value + number, type}; }
    constexpr Unit operator-(float number) const { return {value - number, type}; }
    bool operator==(const Unit&) const = default;
};

inline constexpr Unit Unit::zero{};

/// A length whose unit is part of its type.
template <SUnit Type>
struct UnitOf : Unit {
    constexpr explicit UnitOf(float length = 0) : Unit(length, Type) {}
};

using ScreenHeight = UnitOf<SUnit::screenHeight>;
using ScreenWidth = UnitOf<SUnit::screenWidth>;
using Percent = UnitOf<SUnit::percent>;

/// Four edges, or four margins, in one unit.
struct StyleRect {
    float top = 0;
    float left = 0;
    float right = 0;
    float bottom = 0;
    SUnit unitType = SUnit::pixel;

    constexpr StyleRect() = default;
    constexpr StyleRect(float l, float t, float r, float b, SUnit type = SUnit::pixel)
        : top(t), left(l), right(r), bottom(b), unitType(type) {}

    Vector2 topLeft() const { return {left, top}; }
    Vector2 bottomRight() const { return {right, bottom}; }

    /// The edges count as inside.
    bool Contains(Vector2 point) const {
        return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
    }
    /// Touching counts.
    bool Meets(const StyleRect& other) const {
        return right >= other.left && left <= other.right && bottom >= other.top && top <= other.bottom;
    }
    /// With every edge that sticks out of `clip` drawn in to it.
    StyleRect ClippedBy(const StyleRect& clip) const;

    /// Not clamped. Like the quotient, the result is in pixels.
    static StyleRect Lerp(const StyleRect& a, const StyleRect& b, float t);
    StyleRect operator/(float divisor) const;
    bool operator==(const StyleRect&) const = default;

    std::string ToString() const;
};

}  // namespace YarroSDK::UI
