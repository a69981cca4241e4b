#pragma once

#include <string>

#include "core/vectors.h"

namespace YarroSDK {

/// Turns points in the plane. The identity by default.
struct Matrix2x2 {
    float m11 = 1;
    float m12 = 0;
    float m21 = 0;
    float m22 = 1;

    static constexpr Matrix2x2 Identity() { return {}; }
    static Matrix2x2 Rotation(float radians);

    /// The first and the second column.
    Vector2 left() const { return {m11, m21}; }
    Vector2 up() const { return {m12, m22}; }

    Vector2 operator*(Vector2 v) const { return {m11 * v.x + m12 * v.y, m21 * v.x + m22 * v.y}; }
    Matrix2x2 operator*(const Matrix2x2& other) const;
    bool operator==(const Matrix2x2&) const = default;

    std::string ToString() const;
};

}  // namespace YarroSDK
