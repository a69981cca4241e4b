#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>

#include "core/vectors.h"

// Space is left-handed: x points right, y up and z forward.
namespace YarroSDK {

/// Both start as the identity.
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

constexpr Vector3 kRight{1, 0, 0};
constexpr Vector3 kUp{0, 1, 0};
constexpr Vector3 kForward{0, 0, 1};

/// Turns about z, then x, then y.
Quaternion EulerRotation(Vector3 degrees);
Quaternion AngleAxis(float degrees, Vector3 unitAxis);
/// Turns +z onto `forward` and keeps +y as near to `up` as it can. The identity for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

/// Scales, then turns, then moves.
Matrix4 ComposeMatrix(Vector3 position, const Quaternion& rotation, Vector3 scale);

inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3];
}

inline Vector3 TransformVector(const Matrix4& matrix, Vector3 vector) {
    return matrix[0] * vector.x + matrix[1] * vector.y + matrix[2] * vector.z;
}

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< Half of the size.

    /// The box that holds this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

}  // namespace YarroSDK
