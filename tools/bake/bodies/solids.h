#pragma once

#include <functional>
#include <span>

#include "bake/bodies/outline.h"
#include "bake/mesh/mesh.h"

namespace Tavro::Bake {

/// The faces of a box, as the points at which each axis is sampled. A face is left open if it is not listed.
struct Lattice {
    enum class Face { right, left, top, bottom, front, back };

    std::vector<float> x;
    std::vector<float> y;
    std::vector<float> z;
    std::vector<Face> faces;
};

/// One welded, smooth surface: the lattice with every point moved to where `bend` sends it.
Mesh BendLattice(const Lattice& lattice, const std::function<Vector3(Vector3)>& bend);

/// Where a point on a box lands when the box's edges are rounded, leaving flat what lies between the corners.
Vector3 RoundOff(Vector3 point, Vector3 flatMin, Vector3 flatMax, Vector3 radius);

/// Centred on the origin.
Mesh RoundedBox(Vector3 size, float radius);

/// Carries a section along a path. The section's x points along each path vertex's normal.
Mesh Sweep(std::span<const Vertex> path, const Outline& section);
/// A round bar with its ends closed.
Mesh Bar(Vector3 from, Vector3 to, float radius);
/// Turns a profile of (distance from the axis, z) about the z axis. What lies to its right faces out.
Mesh Lathe(const Outline& profile, int sides);
/// A convex outline of (z, y), as thick as `width` along x.
Mesh Plate(const Outline& outline, float width);

/// Moves to a place, after pitching about x (positive lowers the front) and then yawing about y, in degrees.
glm::mat4 At(Vector3 place, float pitch = 0, float yaw = 0);

}  // namespace Tavro::Bake
