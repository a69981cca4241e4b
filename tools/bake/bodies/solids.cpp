/*
 * Builds the basic solids as meshes, by bending a box lattice, sweeping a section along a path,
 * turning a profile or extruding an outline. RoundedBox is a lattice bent by RoundOff, and Bar is
 * a six-sided Lathe moved into place. Faces point outwards only if the input runs the right way,
 * as noted at each function.
 */
#include "bake/bodies/solids.h"

#include <algorithm>
#include <array>
#include <map>

#include <glm/ext/matrix_transform.hpp>

#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

// Measures the bent surface's slope by stepping both ways along the face's two axes and crossing
// the results. `bend` must therefore also work 0.004 beyond the lattice's edges.
Vector3 BentNormal(const std::function<Vector3(Vector3)>& bend, Vector3 point, int uAxis, int vAxis) {
    constexpr float kStep = 0.004f;
    Vector3 u;
    Vector3 v;
    u[uAxis] = v[vAxis] = kStep;
    return normalize(cross(bend(point + u) - bend(point - u), bend(point + v) - bend(point - v)));
}

}  // namespace

Mesh BendLattice(const Lattice& lattice, const std::function<Vector3(Vector3)>& bend) {
    const std::array axes{&lattice.x, &lattice.y, &lattice.z};
    Mesh mesh;
    std::map<std::array<std::size_t, 3>, std::uint32_t> made;

    for (const Lattice::Face face : lattice.faces) {
        // Halving a face's value gives its axis, and an even value means the far side. The order
        // of u and v makes their cross product point outwards: the far x face uses y, z and the
        // near one z, y.
        const int axis = static_cast<int>(face) / 2;
        const bool far = static_cast<int>(face) % 2 == 0;
        const int uAxis = (axis + (far ? 1 : 2)) % 3;
        const int vAxis = (axis + (far ? 2 : 1)) % 3;

        const auto vertexAt = [&](std::size_t u, std::size_t v) {
            std::array<std::size_t, 3> key;
            key[axis] = far ? axes[axis]->size() - 1 : 0;
            key[uAxis] = u;
            key[vAxis] = v;
            // Faces that meet share the vertices on their common edge, so no seam opens. Such a
            // vertex keeps the normal of the face listed first.
            const auto [entry, isNew] = made.emplace(key, mesh.vertices.size());
            if (isNew) {
                const Vector3 point(lattice.x[key[0]], lattice.y[key[1]], lattice.z[key[2]]);
                mesh.vertices.push_back({bend(point), BentNormal(bend, point, uAxis, vAxis)});
            }
            return entry->second;
        };
        for (std::size_t u = 1; u < axes[uAxis]->size(); ++u) {
            for (std::size_t v = 1; v < axes[vAxis]->size(); ++v) {
                mesh.indices.insert(mesh.indices.end(),
                                    {vertexAt(u - 1, v - 1), vertexAt(u, v - 1), vertexAt(u, v),
                                     vertexAt(u - 1, v - 1), vertexAt(u, v), vertexAt(u - 1, v)});
            }
        }
    }
    return mesh;
}

// Pulls a point in to the nearest place on the inner flat box, then sets it one radius away from
// there. With a flat half of 0.8 and a radius of 0.2, the edge point (1, 1, 0) becomes about
// (0.94, 0.94, 0), while (1, 0.3, 0) stays. The point must lie outside the flat box and no radius
// may be 0, or the division fails.
Vector3 RoundOff(Vector3 point, Vector3 flatMin, Vector3 flatMax, Vector3 radius) {
    const Vector3 flat = clamp(point, flatMin, flatMax);
    return flat + radius * normalize((point - flat) / radius);
}

Mesh RoundedBox(Vector3 size, float radius) {
    const Vector3 half = size / 2.0f;
    // The cap leaves a little flat on each axis, so the four samples stay distinct and in order. A
    // box 0.1 thick with radius 0.2 gets 0.049 there and a flat half of 0.001.
    const Vector3 radii = min(Vector3(radius), half * 0.98f);
    const Vector3 flat = half - radii;
    const auto samples = [&](int axis) {
        return std::vector{-half[axis], -flat[axis], flat[axis], half[axis]};
    };
    using enum Lattice::Face;
    return BendLattice({samples(0), samples(1), samples(2), {right, left, top, bottom, front, back}},
                       [&](Vector3 point) { return RoundOff(point, -flat, flat, radii); });
}

Mesh Sweep(std::span<const Vertex> path, const Outline& section) {
    std::vector<Vertex> grid;
    // The direction at a point is the chord between its neighbours, or the single step at either
    // end. The path needs at least two distinct points, and a normal must not run along it.
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vector3 along =
            path[std::min(i + 1, path.size() - 1)].position - path[i == 0 ? 0 : i - 1].position;
        const Vector3 across = normalize(cross(path[i].normal, along));
        // Crossing again makes `out` square to the path even where the normal leans along it. A
        // section's x goes outwards and its y across.
        const Vector3 out = normalize(cross(along, across));
        for (const Vector2& point : section) {
            grid.push_back({path[i].position + out * point.x + across * point.y});
        }
    }
    Mesh mesh;
    mesh.AddGrid(grid, section.size());
    return mesh;
}

Mesh Bar(Vector3 from, Vector3 to, float radius) {
    const float length = distance(from, to);
    const Vector3 along = (to - from) / length;
    // Any direction square to the bar will do. For a steep bar the y axis would be almost
    // parallel, so x takes its place. The ends must differ.
    const Vector3 side =
        normalize(cross(std::abs(along.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), along));
    Mesh mesh;
    // The profile starts and ends at radius 0, which closes the bar with blunt points reaching
    // half a radius beyond each end. The matrix lays the lathe's z axis along the bar.
    mesh.Append(Lathe({{0, -radius / 2}, {radius, 0}, {radius, length}, {0, length + radius / 2}}, 6),
                {Vector4(side, 0), Vector4(cross(along, side), 0), Vector4(along, 0), Vector4(from, 1)});
    return mesh;
}

// Turns the profile round the z axis, with x as the radius and y as the height. It must run
// upwards for the faces to point outwards, and is closed only where it begins and ends at x = 0.
// The last side wraps to the first: with six sides, side 5 joins side 0.
Mesh Lathe(const Outline& profile, int sides) {
    Mesh mesh;
    const auto count = static_cast<std::uint32_t>(sides);
    for (std::uint32_t ring = 0; ring < profile.size(); ++ring) {
        for (std::uint32_t side = 0; side < count; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
            mesh.vertices.push_back(
                {{profile[ring].x * Vector2(std::cos(angle), std::sin(angle)), profile[ring].y}});
            if (ring > 0) {
                const std::uint32_t here = ring * count + side;
                const std::uint32_t next = ring * count + (side + 1) % count;
                mesh.indices.insert(mesh.indices.end(),
                                    {here - count, next - count, next, here - count, next, here});
            }
        }
    }
    mesh.ComputeNormals();
    return mesh;
}

// The outline's x becomes z and its y stays y, while the width is centred on x = 0. It must run
// counterclockwise for the faces to point outwards.
Mesh Plate(const Outline& outline, float width) {
    const auto corner = [&](std::size_t index, float side) {
        const Vector2 point = outline[index % outline.size()];
        return Vertex{{side * width / 2, point.y, point.x}};
    };
    Mesh mesh;
    std::vector<Vertex> left;
    std::vector<Vertex> right;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        mesh.AddPolygon(std::array{corner(i, -1), corner(i, 1), corner(i + 1, 1), corner(i + 1, -1)});
        left.push_back(corner(i, -1));
        // Adding at the front reverses the order, so this side faces the opposite way from the
        // left one.
        right.insert(right.begin(), corner(i, 1));
    }
    mesh.AddPolygon(left);
    mesh.AddPolygon(right);
    return mesh;
}

glm::mat4 At(Vector3 place, float pitch, float yaw) {
    const glm::mat4 moved = translate(glm::mat4(1), place);
    // The last rotation applies first: pitch about x, then yaw about y, then the move. Angles are
    // in degrees, and a yaw of 90 alone turns +z to +x.
    return rotate(rotate(moved, yaw * kDegreesToRadians, Vector3(0, 1, 0)), pitch * kDegreesToRadians,
                  Vector3(1, 0, 0));
}

}  // namespace Tavro::Bake
