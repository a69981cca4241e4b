/*
 * Turns the strokes of a wheel design into spokes, and those into a mesh and into pictures of the
 * wheel spinning. The constructor samples the curve of a stroke at kStations places and fills
 * spokes_, which the other methods only read. FaceAt gives the height of the face at a radius, for
 * the mesh here and for the wheel parts that must meet it. Blurred works on the flat outline
 * through SpokeAt and ignores height.
 */
#include "bake/wheels/spokes.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

constexpr float kOuterFace = 0.112f;
constexpr float kThickness = 0.024f;
constexpr int kStations = 6;

Vector2 Polar(float radius, float angle) {
    return radius * Vector2(std::cos(angle), std::sin(angle));
}

/// The Bezier curve of a path's points, each of which is (along, across, width).
Vector3 PointOn(const Json& path, float progress) {
    std::vector<Vector3> points;
    for (const Json& point : path) {
        points.emplace_back(point.GetFloat(0), point.GetFloat(1), point.GetFloat(2));
    }
    // Each pass blends neighbours and drops a point until one is left: across values of 0, 10, 0
    // at progress 0.5 become 5, 5 and then 5. Width is blended too, so it changes smoothly along
    // the spoke. An empty path makes at() throw.
    for (; points.size() > 1; points.pop_back()) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            points[i] = Lerp(points[i], points[i + 1], progress);
        }
    }
    return points.at(0) * kMillimetre;
}

}  // namespace

Rgba RimFinish(const std::string& name) {
    if (name.starts_with('#')) {
        // Colours given by number get alpha 0, as bare and dark do, so #26262A equals dark.
        return HexColor(std::stoul(name.substr(1), nullptr, 16), 0);
    }
    return name == "bare" ? WithAlpha(kWhite, 0) : name == "dark" ? HexColor(0x26262A, 0) : kWhite;
}

Spokes::Spokes(const Json& design)
    : dish_(design.GetFloat("dish") * kMillimetre), concave_(design.GetFloat("concave") * kMillimetre) {
    for (const Json& stroke : design["spokes"]) {
        AddAllRound(stroke, design.GetInt("count"), 1);
        if (stroke.GetBool("twin")) {
            AddAllRound(stroke, design.GetInt("count"), -1);
        }
    }
}

void Spokes::AddAllRound(const Json& stroke, int count, float handedness) {
    for (int index = 0; index < count; ++index) {
        // The turn is a share of the pitch: with a count of 5, a turn of 0.5 puts the first spoke
        // at 0.1 of a circle, or 36 degrees.
        const float turns = (static_cast<float>(index) + stroke.GetFloat("turn")) / static_cast<float>(count);
        const Vector2 along = Polar(1, 2 * kPi * turns);
        // A handedness of -1 mirrors the path about its own radius and leaves the turn as it is.
        const Vector2 across = Vector2(-along.y, along.x) * handedness;

        Spoke& spoke = spokes_.emplace_back(Spoke{.face = RimFinish(stroke.GetString("face"))});
        for (int station = 0; station < kStations; ++station) {
            const Vector3 point = PointOn(stroke["path"], static_cast<float>(station) / (kStations - 1));
            spoke.stations.push_back({along * point.x + across * point.y, point.z});
        }
    }
}

float Spokes::FaceAt(float radius) const {
    // Runs from 0 at the rim to 1 at the centre; clamping keeps a radius beyond the rim from
    // giving sqrt a negative number. Halfway in, the power of 1.5 gives 0.354, so a concavity of
    // 20 mm lowers the face by 7.1 mm.
    const float inward = Clamp01(1 - radius / kRimRadius);
    return kOuterFace - dish_ - concave_ * inward * std::sqrt(inward);
}

Mesh Spokes::Build() const {
    Mesh mesh;
    for (const Spoke& spoke : spokes_) {
        AddTo(mesh, spoke);
    }
    return mesh;
}

void Spokes::AddTo(Mesh& mesh, const Spoke& spoke) const {
    struct Corner {
        float side;
        float inset;
        float depth;
        float light;
    };
    // A wall, a bevel and the face on each side. The face is slightly crowned, so that it catches light.
    constexpr float kBevel = 0.0025f;
    constexpr std::array<Corner, 7> kSection{{{-1, 0, kThickness, 0.3f},
                                              {-1, 0, kBevel + 0.001f, 0.8f},
                                              {-1, kBevel, 0.001f, 1},
                                              {0, 0, 0, 1},
                                              {1, kBevel, 0.001f, 1},
                                              {1, 0, kBevel + 0.001f, 0.8f},
                                              {1, 0, kThickness, 0.3f}}};

    const auto addStrip = [&](std::span<const Corner> corners, Rgba color) {
        std::vector<Vertex> grid;
        for (int i = 0; i < kStations; ++i) {
            const Station& station = spoke.stations[i];
            // The direction comes from the neighbours on both sides, or from one side at either
            // end. The two places must differ, as a zero vector cannot be normalized.
            const Vector2 along = normalize(spoke.stations[std::min(i + 1, kStations - 1)].place -
                                            spoke.stations[std::max(i - 1, 0)].place);
            for (const Corner& corner : corners) {
                Vector2 place = station.place +
                                Vector2(-along.y, along.x) * corner.side * (station.width / 2 - corner.inset);
                // Pulls corners beyond the rim back onto its circle, so that a wide end follows
                // the curve. The height is read afterwards, at the corner's final place.
                place *= std::min(1.0f, kRimRadius / length(place));
                grid.push_back({.position = {place, FaceAt(length(place)) - corner.depth},
                                .color = color * Rgba(Vector3(corner.light), 1)});
            }
        }
        mesh.AddGrid(grid, corners.size());
    };
    addStrip(std::span(kSection).first(3), kWhite);
    // Corners 2 and 4 belong to two strips, so their vertices are doubled and the colour of the
    // face stops sharply at the bevel.
    addStrip(std::span(kSection).subspan(2, 3), spoke.face);
    addStrip(std::span(kSection).last(3), kWhite);
}

const Spokes::Spoke* Spokes::SpokeAt(Vector2 point) const {
    for (const Spoke& spoke : spokes_) {
        for (int i = 1; i < kStations; ++i) {
            const Station& from = spoke.stations[i - 1];
            const Station& to = spoke.stations[i];
            const Vector2 way = to.place - from.place;
            const float share = Clamp01(dot(point - from.place, way) / dot(way, way));
            // Compares with half the width at the nearest point of the segment: between widths of
            // 20 and 10 mm, halfway along, the limit is 7.5 mm. Where spokes overlap, the first in
            // the list wins.
            if (distance(point, from.place + way * share) < Lerp(from.width, to.width, share) / 2) {
                return &spoke;
            }
        }
    }
    return nullptr;
}

std::pair<Image, Image> Spokes::Blurred() const {
    constexpr int kSide = 128;
    constexpr int kRings = 64;
    constexpr int kAngles = 360;
    // Spokes turning read as soft streaks over a haze: each is smeared over a share of their pitch, and a
    // little of it over a whole pitch. Smeared over a whole pitch alone, the rim would be a flat plate.
    const float pitch =
        static_cast<float>(kAngles) / static_cast<float>(std::max<std::size_t>(1, spokes_.size()));
    // Ten spokes have a pitch of 36 degrees, which gives a streak of 10 and a haze of 36.
    const int streak = std::max(2, Truncate(0.3f * pitch));
    const int haze = std::max(streak, Truncate(pitch));
    constexpr float kHazeShare = 0.3f;
    constexpr float kGapShade = 0.5f;
    const Vector3 kGapColor(0.08f);

    // A table by ring and degree, so that the smearing below does not search the spokes again for
    // each pixel.
    std::vector<std::array<const Spoke*, kAngles>> rings(kRings);
    for (int ring = 0; ring < kRings; ++ring) {
        for (int angle = 0; angle < kAngles; ++angle) {
            rings[ring][angle] = SpokeAt(Polar(kRimRadius * static_cast<float>(ring) / kRings,
                                               2 * kPi * static_cast<float>(angle) / kAngles));
        }
    }

    Image color(kSide, kSide);
    Image mask(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Takes the centre of the pixel to the range -1 to 1, with row 0 at the +y edge. The
            // corners of the picture lie beyond the rim and use the last ring.
            const Vector2 point = (Vector2(x, kSide - 1 - y) + 0.5f) * (2.0f / kSide) - 1.0f;
            const auto& ring = rings[std::min(Truncate(length(point) * kRings), kRings - 1)];
            const int angle = kAngles + Truncate(std::atan2(point.y, point.x) / (2 * kPi) * kAngles);

            Rgba sum;
            float covered = 0;
            const auto smear = [&](int reach, float share) {
                for (int offset = -reach; offset <= reach; ++offset) {
                    if (const Spoke* spoke = ring[(angle + offset) % kAngles]) {
                        // The weights form a triangle that sums to reach * reach before the
                        // division, so a fully covered ring adds up to share, and both smears
                        // together to 1.
                        const float weight = share * static_cast<float>(reach - std::abs(offset)) /
                                             static_cast<float>(reach * reach);
                        sum += spoke->face * weight;
                        covered += weight;
                    }
                }
            };
            smear(streak, 1 - kHazeShare);
            smear(haze, kHazeShare);
            // Bright spokes seem to cover more than they do. Between them the eye sees the shaded inside of
            // the wheel, which the streaks stand out against.
            const float spokes = Clamp01(std::pow(covered, 0.7f));
            const float shade = (1 - spokes) * kGapShade;
            // Lies between 0.5 and 1, so the divisions by it cannot meet a zero. A covered of 0.5
            // gives spokes 0.62, shade 0.19 and opacity 0.81.
            const float opacity = spokes + shade;
            const Rgba face = covered > 0 ? sum / covered : kWhite;
            color.At(x, y) = round(
                Rgba(Vector3(face) * (spokes / opacity) + kGapColor * (shade / opacity), face.a) * 255.0f);
            mask.At(x, y) = round(Rgba(Vector3(opacity), 1) * 255.0f);
        }
    }
    return {color, mask};
}

}  // namespace Tavro::Bake
