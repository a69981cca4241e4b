/*
 * Works a triangle sheet like a body panel, with every shape drawn in the flat coordinates of a
 * View. Pressing first splits the sheet along each side of the outline, then picks the triangles
 * inside by their centres, refinishes them and, for a depth other than 0, moves them and builds
 * walls round the gap. Both steps only append to the shared vertex list, so vertex indices stay
 * valid, but pointers to triangles do not survive growth of the triangle list. Hits and decals
 * read the sheet as it stands, so their results depend on which presses came before. AddTo finally
 * hands the triangles over, one mesh for each finish.
 */
#include "bake/bodies/skin.h"

#include <algorithm>
#include <set>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

using Edge = std::pair<std::uint32_t, std::uint32_t>;

/// A vertex this near to a cut counts as lying on it, which spares the sheet many slivers.
constexpr float kSnap = 0.0012f;

// The normal is scaled back to length 1, as a blend of two differing unit normals comes out
// shorter. The third field keeps its default.
Vertex Between(const Vertex& a, const Vertex& b, float share) {
    return {Lerp(a.position, b.position, share),
            normalize(Lerp(a.normal, b.normal, share)),
            {},
            Lerp(a.color, b.color, share)};
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// What is left of a convex polygon to the left of a line.
std::vector<Vertex> KeepLeft(const std::vector<Vertex>& polygon, const View& view, Vector2 from, Vector2 to) {
    // Clips one side at a time: corners on the line count as inside, and a new corner goes in
    // wherever an edge changes sides. With distances 3 and -1 the share is 3 / (3 + 1) = 0.75 of
    // the way to the next corner. The divisor can't be 0 there, as just one of the two is
    // negative. An empty polygon stays empty.
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& next = polygon[(i + 1) % polygon.size()];
        const float here = SideOf(from, to, view.Flatten(polygon[i].position));
        const float there = SideOf(from, to, view.Flatten(next.position));
        if (here >= 0) {
            kept.push_back(polygon[i]);
        }
        if ((here >= 0) != (there >= 0)) {
            kept.push_back(Between(polygon[i], next, here / (here - there)));
        }
    }
    return kept;
}

}  // namespace

View View::From(Vector3 direction, Vector3 origin, float reach) {
    const Vector3 forward = -normalize(direction);
    // Looking almost straight down, the y axis is nearly parallel to the view and gives no usable
    // cross product, so z serves as up instead.
    const Vector3 upward = forward.y < -0.98f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Vector3 right = normalize(cross(upward, forward));
    const Vector3 up = cross(forward, right);
    // Only the car's right half is modelled, so "right" is away from its middle at both ends.
    if (forward.z < -0.1f) {
        // This must come after `up` is worked out, or the picture would turn upside down too. The
        // three axes are then left-handed, so flattened triangles change their winding, which Hit
        // has to allow for.
        right = -right;
    }
    return {origin, right, up, forward, reach};
}

Vector2 View::Flatten(Vector3 point) const {
    return {dot(point - origin, right), dot(point - origin, up)};
}

// The mesh's index count must be a multiple of three, as corners are read in threes.
Skin::Skin(const Mesh& mesh, Finish finish) : vertices_(mesh.vertices) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        triangles_.push_back({{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}, finish});
    }
}

bool Skin::Sees(const View& view, const Triangle& triangle) const {
    const Vector3 a = vertices_[triangle.corners[0]].position;
    const Vector3 b = vertices_[triangle.corners[1]].position;
    const Vector3 c = vertices_[triangle.corners[2]].position;
    // The reach is measured at the triangle's centre, so a large triangle counts wholly or not at
    // all.
    if (dot((a + b + c) / 3.0f - view.origin, view.forward) > view.reach) {
        return false;
    }
    const Vector3 normal = cross(b - a, c - a);
    // Corners run counterclockwise seen from outside, so a normal against `forward` faces the
    // viewer. The margin drops triangles within about one degree of edge-on, and also those
    // without area, whose normal is zero. Nothing here tests whether another part of the sheet is
    // in front.
    return dot(normal, view.forward) < -0.02f * length(normal);
}

std::optional<Vertex> Skin::Hit(const View& view, Vector2 point) const {
    std::optional<Vertex> nearest;
    for (const Triangle& triangle : triangles_) {
        if (!Sees(view, triangle)) {
            continue;
        }
        std::array<Vector2, 3> flat;
        std::ranges::transform(triangle.corners, flat.begin(), [&](std::uint32_t corner) {
            return view.Flatten(vertices_[corner].position) - point;
        });
        // Each weight is the area opposite its corner, taken round the point, which now lies at 0.
        // For corners (0, 0), (1, 0), (0, 1) and the point (0.25, 0.25) they are 0.5, 0.25 and
        // 0.25. Dividing by the sum also cancels the sign of a mirrored view, and the sum isn't 0
        // because Sees has dropped edge-on triangles.
        Vector3 weights(Cross(flat[1], flat[2]), Cross(flat[2], flat[0]), Cross(flat[0], flat[1]));
        weights /= weights.x + weights.y + weights.z;
        // The small tolerance keeps a point on a shared edge from slipping between both triangles
        // through rounding.
        if (!all(greaterThan(weights, Vector3(-0.01f)))) {
            continue;
        }
        Vertex hit;
        for (int i = 0; i < 3; ++i) {
            hit.position += vertices_[triangle.corners[i]].position * weights[i];
            hit.normal += vertices_[triangle.corners[i]].normal * weights[i];
        }
        if (!nearest || dot(hit.position - nearest->position, view.forward) < 0) {
            nearest = hit;
        }
    }
    return nearest;
}

// An edge that is split is split in both of its triangles, so the sheet never cracks.
void Skin::Split(const View& view, Vector2 from, Vector2 to) {
    std::vector<float> sides;
    for (const Vertex& vertex : vertices_) {
        const float side = SideOf(from, to, view.Flatten(vertex.position));
        // A snapped side is exactly 0, so the products below are not negative and edges ending at
        // this vertex are left whole.
        sides.push_back(std::abs(side) < kSnap ? 0 : side);
    }
    const auto crosses = [&](Edge edge) { return sides[edge.first] * sides[edge.second] < 0; };
    const auto crossing = [&](Edge edge) {
        const float share = sides[edge.first] / (sides[edge.first] - sides[edge.second]);
        return Between(vertices_[edge.first], vertices_[edge.second], share);
    };
    const auto progress = [&](const Vertex& vertex) {
        // How far along the cut a vertex lies, measured from `from`. The two ends must differ, or
        // there is no direction to normalize.
        return dot(view.Flatten(vertex.position) - from, normalize(to - from));
    };
    const auto edgeOf = [](const Triangle& triangle, int index) -> Edge {
        // The smaller index comes first, so two triangles that run along an edge in opposite
        // directions find the same entry in `middles`.
        return std::minmax(triangle.corners[index], triangle.corners[(index + 1) % 3]);
    };

    std::map<Edge, std::uint32_t> middles;
    for (const Triangle& triangle : triangles_) {
        const std::array edges{edgeOf(triangle, 0), edgeOf(triangle, 1), edgeOf(triangle, 2)};
        if (std::ranges::none_of(edges, crosses) || !Sees(view, triangle)) {
            continue;
        }
        // Where the line runs through this triangle. It has two entries: two crossed edges, or one
        // crossed edge and the corner on the line opposite it.
        std::vector<float> span;
        for (int i = 0; i < 3; ++i) {
            if (crosses(edges[i])) {
                span.push_back(progress(crossing(edges[i])));
            }
            if (sides[triangle.corners[i]] == 0) {
                span.push_back(progress(vertices_[triangle.corners[i]]));
            }
        }
        // The line is endless but the cut is not, so triangles it meets beyond either end are left
        // alone. With a cut 0.32 long, a span from 0.30 to 0.42 is split, while one starting at
        // 0.319 is not.
        if (std::ranges::max(span) < kSnap || std::ranges::min(span) > distance(from, to) - kSnap) {
            continue;
        }
        for (const Edge& edge : edges) {
            if (crosses(edge) && middles.emplace(edge, vertices_.size()).second) {
                vertices_.push_back(crossing(edge));
                // Keeps `sides` parallel to `vertices_`. The loop below looks up the new vertices
                // as well, and 0 stops their edges from being split again.
                sides.push_back(0);
            }
        }
    }

    // Halving at one edge after the other leaves the cut as an edge between the two middles.
    for (std::size_t index = 0; index < triangles_.size(); ++index) {
        for (int i = 0; i < 3; ++i) {
            const Edge edge = edgeOf(triangles_[index], i);
            if (const auto middle = crosses(edge) ? middles.find(edge) : middles.end();
                middle != middles.end()) {
                Triangle other = triangles_[index];
                // Both halves keep their winding and finish. Take A, B, C with A alone on its
                // side: the middle M of AB gives A, M, C and M, B, C. Then the middle N of CA
                // turns the first into N, M, C and A, M, N, with the cut along MN.
                other.corners[i] = triangles_[index].corners[(i + 1) % 3] = middle->second;
                triangles_.push_back(other);
            }
        }
    }
}

void Skin::Press(const View& view, const Outline& outline, float depth, Finish floor, Finish walls) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Split(view, outline[i], outline[(i + 1) % outline.size()]);
    }
    // Pointers are taken only after all splitting is done, because Split may move the triangles in
    // memory.
    std::vector<Triangle*> region;
    for (Triangle& triangle : triangles_) {
        Vector3 centre;
        for (const std::uint32_t corner : triangle.corners) {
            centre += vertices_[corner].position / 3.0f;
        }
        if (Sees(view, triangle) && Contains(outline, view.Flatten(centre))) {
            triangle.finish = floor;
            region.push_back(&triangle);
        }
    }
    // A depth of 0 just changes the finish. A negative one raises the region towards the viewer.
    if (depth != 0) {
        Sink(region, view.forward * depth, walls);
    }
}

void Skin::Sink(const std::vector<Triangle*>& region, Vector3 by, Finish walls) {
    std::vector<Edge> edges;
    std::map<std::uint32_t, std::uint32_t> sunk;
    for (Triangle* triangle : region) {
        for (int i = 0; i < 3; ++i) {
            // The edges are noted under their old indices, before the corners are swapped for sunk
            // copies. They are needed below to find the rim.
            edges.emplace_back(triangle->corners[i], triangle->corners[(i + 1) % 3]);
        }
        for (std::uint32_t& corner : triangle->corners) {
            const auto [entry, isNew] = sunk.emplace(corner, vertices_.size());
            if (isNew) {
                vertices_.push_back(Vertex(vertices_[corner]));
                // What lies on the car's middle stays there, to meet its mirror image.
                Vector3& position = vertices_.back().position;
                position += position.x < kSnap ? Vector3(0, by.y, by.z) : by;
            }
            corner = entry->second;
        }
    }

    // A wall stands wherever the region has left a neighbour behind.
    std::set<Edge> leftBehind;
    // The region now uses new indices, so an old one found here belongs to a triangle that stayed.
    // `region` must not be used from here on, as adding walls can move the triangles it points to.
    for (const Triangle& triangle : triangles_) {
        for (int i = 0; i < 3; ++i) {
            if (sunk.contains(triangle.corners[i])) {
                leftBehind.emplace(triangle.corners[i], triangle.corners[(i + 1) % 3]);
            }
        }
    }
    for (const auto& [from, to] : edges) {
        const Vector3 a = vertices_[from].position;
        const Vector3 b = vertices_[to].position;
        // A neighbour runs along the shared edge the other way, hence the swapped pair. Edges
        // inside the region and on the sheet's open border have no such partner and get no wall.
        // An edge without length would give no normal.
        if (!leftBehind.contains({to, from}) || a == b) {
            continue;
        }
        // With the region to the left of the edge, this points into a sunk opening, or outwards
        // from a raised one.
        const Vector3 normal = normalize(cross(b - a, by));
        const Rgba shade(0.45f, 0.45f, 0.45f, 1);
        const auto first = static_cast<std::uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), {{a, normal},
                                           {b, normal},
                                           {vertices_[sunk[to]].position, normal, {}, shade},
                                           {vertices_[sunk[from]].position, normal, {}, shade}});
        triangles_.push_back({{first, first + 1, first + 2}, walls});
        triangles_.push_back({{first, first + 2, first + 3}, walls});
    }
}

// The outline must be convex, not empty, and counterclockwise in the view, since each side keeps
// what is to its left. The box round it first rules out triangles that can't touch it.
Mesh Skin::Decal(const View& view, const Outline& outline, float lift, std::optional<Stuff> only) const {
    Vector2 low = outline.front();
    Vector2 high = low;
    for (const Vector2& point : outline) {
        low = min(low, point);
        high = max(high, point);
    }

    Mesh decal;
    for (const Triangle& triangle : triangles_) {
        const Vector2 a = view.Flatten(vertices_[triangle.corners[0]].position);
        const Vector2 b = view.Flatten(vertices_[triangle.corners[1]].position);
        const Vector2 c = view.Flatten(vertices_[triangle.corners[2]].position);
        if (any(lessThan(max(max(a, b), c), low)) || any(greaterThan(min(min(a, b), c), high)) ||
            (only && triangle.finish.stuff != only) || !Sees(view, triangle)) {
            continue;
        }
        std::vector polygon{vertices_[triangle.corners[0]], vertices_[triangle.corners[1]],
                            vertices_[triangle.corners[2]]};
        for (std::size_t i = 0; i < outline.size(); ++i) {
            polygon = KeepLeft(polygon, view, outline[i], outline[(i + 1) % outline.size()]);
        }
        const auto first = static_cast<std::uint32_t>(decal.vertices.size());
        for (std::uint32_t i = 0; i < polygon.size(); ++i) {
            decal.vertices.push_back({polygon[i].position + polygon[i].normal * lift, polygon[i].normal});
            // A clipped triangle stays convex, so a fan from its first corner fills it: four
            // corners give 0, 1, 2 and 0, 2, 3. Fewer than three give no triangle.
            if (i >= 2) {
                decal.indices.insert(decal.indices.end(), {first, first + i - 1, first + i});
            }
        }
    }
    return decal;
}

Mesh Skin::Line(const View& view, const Outline& path, float width) const {
    Mesh line;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vector2 along = normalize(path[i] - path[i - 1]) * width / 2.0f;
        const Vector2 left(-along.y, along.x);
        // The corners go counterclockwise, as Decal needs. From (0, 0) to (1, 0) with width 0.02
        // they are (0, -0.01), (1, -0.01), (1, 0.01) and (0, 0.01). Points next to each other must
        // differ, and a closed line has to repeat its first point at the end.
        line.Append(Decal(view, {path[i - 1] - left, path[i] - left, path[i] + left, path[i - 1] + left},
                          0.001f, Stuff::paint));
    }
    return line;
}

// Renumbers the corners from 0 and takes just the vertices in use, so those that pressing has left
// without triangles drop out. Shared vertices stay shared.
Mesh Skin::MeshOf(const std::vector<Triangle>& triangles) const {
    Mesh mesh;
    std::map<std::uint32_t, std::uint32_t> taken;
    for (const Triangle& triangle : triangles) {
        for (const std::uint32_t corner : triangle.corners) {
            const auto [entry, isNew] = taken.emplace(corner, mesh.vertices.size());
            if (isNew) {
                mesh.vertices.push_back(vertices_[corner]);
            }
            mesh.indices.push_back(entry->second);
        }
    }
    return mesh;
}

Mesh Skin::Reverse(Stuff stuff) const {
    std::vector<Triangle> reversed;
    for (const auto& [corners, finish] : triangles_) {
        if (finish.stuff == stuff) {
            // Swapping two corners turns the winding round, to match the negated normals below.
            // The finish can be left out because MeshOf reads only corners.
            reversed.push_back({{corners[0], corners[2], corners[1]}});
        }
    }
    Mesh mesh = MeshOf(reversed);
    for (Vertex& vertex : mesh.vertices) {
        vertex.normal = -vertex.normal;
    }
    return mesh;
}

void Skin::AddTo(Parts& parts) const {
    for (std::vector<Triangle> left = triangles_; !left.empty();) {
        // Must be a copy, since the partition moves the front element. The matching triangles
        // gather at the tail, where they are cheap to erase, and there is at least one, so the
        // loop ends.
        const Finish finish = left.front().finish;
        const auto alike =
            std::ranges::stable_partition(left, [&](const Triangle& each) { return each.finish != finish; });
        parts.Add(finish, MeshOf({alike.begin(), alike.end()}));
        left.erase(alike.begin(), alike.end());
    }
}

}  // namespace Tavro::Bake
