/*
 * Builds rotations and products from column vectors, while the fields are filled row by row.
 */
#include "core/matrix2x2.h"

#include <cmath>

#include <fmt/core.h>

namespace YarroSDK {

Matrix2x2 Matrix2x2::Rotation(float radians) {
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    // A quarter turn takes (1, 0) to (0, 1), up to rounding.
    return {cos, -sin, sin, cos};
}

// The product applies `other` first.
Matrix2x2 Matrix2x2::operator*(const Matrix2x2& other) const {
    const Vector2 first = *this * other.left();
    const Vector2 second = *this * other.up();
    return {first.x, second.x, first.y, second.y};
}

std::string Matrix2x2::ToString() const {
    return fmt::format("{{{},{}   ,{},{}}}", m11, m12, m21, m22);
}

}  // namespace YarroSDK
