/*
 * Sweeps a mirrored half profile round the x axis to make the tyre model, and reduces a tread
 * image to one column for the turning look. BuildTire lays the profile out as a grid of rings,
 * lets the mesh make the faces, and then evens out the normals where the ring ends meet. Smeared
 * works on images alone and shares no state with it.
 */
#include "bake/wheels/tire.h"

#include <glm/geometric.hpp>

#include "bake/wheels/car_part.h"
#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

struct ProfilePoint {
    float x;
    float radius;
    /// From the middle of the tread.
    float v;
    bool notched = false;
};

// One half, from the tread to the bead.
constexpr ProfilePoint kProfile[] = {
    {0.07f, 0.5f, 0.14f},   {0.104f, 0.496f, 0.22f, true}, {0.119f, 0.483f, 0.27f, true},
    {0.125f, 0.45f, 0.37f}, {0.122f, 0.418f, 0.45f},       {0.108f, 0.398f, 0.5f},
};

}  // namespace

Model BuildTire(float lugDepth) {
    // The half runs backwards first, then forwards with x and v negated, so 6 points become 12 and
    // v goes steadily from 0.5 to -0.5.
    std::vector<ProfilePoint> profile(std::rbegin(kProfile), std::rend(kProfile));
    for (const ProfilePoint& point : kProfile) {
        profile.push_back({-point.x, point.radius, -point.v, point.notched});
    }

    // Both counts divide by four, so the pattern of two sides in and two out closes on itself: 96
    // sides give 24 notches.
    const int sides = lugDepth > 0 ? 96 : 40;
    std::vector<Vertex> grid;
    // One ring more than there are sides: the last lies on the first, but its u is 2 where the
    // first has 0.
    for (int side = 0; side <= sides; ++side) {
        const float turns = static_cast<float>(side) / static_cast<float>(sides);
        for (const ProfilePoint& point : profile) {
            const bool inNotch = point.notched && side % 4 < 2;
            const float radius = point.radius - (inNotch ? lugDepth : 0);
            grid.push_back({.position = {-point.x, radius * std::cos(2 * kPi * turns),
                                         radius * std::sin(2 * kPi * turns)},
                            .uv = {2 * turns, 0.5f + point.v},
                            .color = Rgba(Vector3(inNotch && lugDepth > 0 ? 0.45f : 1), 1)});
        }
    }
    Mesh mesh;
    mesh.AddGrid(grid, profile.size());
    for (std::size_t first = 0, last = grid.size() - profile.size(); last < grid.size(); ++first, ++last) {
        const Vector3 acrossTheSeam = normalize(mesh.vertices[first].normal + mesh.vertices[last].normal);
        mesh.vertices[first].normal = mesh.vertices[last].normal = acrossTheSeam;
    }
    return OnePiece("tire", mesh);
}

Image Smeared(const Image& tread) {
    Image smeared(1, tread.height());
    for (int y = 0; y < tread.height(); ++y) {
        glm::ivec4 sum;
        for (int x = 0; x < tread.width(); ++x) {
            sum += tread.At(x, y);
        }
        smeared.At(0, y) = sum / tread.width();
    }
    return smeared;
}

}  // namespace Tavro::Bake
