#include "bake/bodies/shape.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

using enum Lattice::Face;

/// As far as a face of the hull may stray from its surface where the lattice is thinned: less than the evenly
/// spaced lattice strays where the body curves most. The normals are the surface's own, so only an outline
/// could show it.
constexpr float kMostSag = 0.007f;

HermiteSpline Through(const std::vector<Vector2>& points) {
    HermiteSpline spline;
    for (const Vector2& point : points) {
        spline.AddKey({point.x, point.y});
    }
    spline.SmoothTangents();
    return spline;
}

/// Values at evenly spaced levels from the bottom to the top.
HermiteSpline OverLevels(const Json& values) {
    std::vector<Vector2> points;
    points.reserve(static_cast<std::size_t>(values.size()));
    for (int i = 0; i < values.size(); ++i) {
        points.emplace_back(static_cast<float>(i) / static_cast<float>(values.size() - 1),
                            values.GetFloat(i));
    }
    return Through(points);
}

Vector2 Pair(const Json& list) {
    return {list.GetFloat(0), list.GetFloat(1)};
}

float Square(float value) {
    return value * value;
}

float Bell(float value) {
    return std::exp(-Square(value));
}

/// Drops each sample that a face could skip: one where the way from the last sample kept to the next stays
/// close enough to the surface, as `strays(from, to, share)` judges it at a share of the way along. The first
/// `lead` samples and the last three stay, so that the roundings keep theirs.
std::vector<float> Thinned(const std::vector<float>& samples, std::size_t lead,
                           const std::function<bool(float, float, float)>& strays) {
    constexpr int kChecks = 8;
    std::vector<float> kept(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(lead));
    for (std::size_t i = lead; i + 3 < samples.size(); ++i) {
        for (int check = 1; check < kChecks; ++check) {
            if (strays(kept.back(), samples[i + 1], static_cast<float>(check) / kChecks)) {
                kept.push_back(samples[i]);
                break;
            }
        }
    }
    kept.insert(kept.end(), samples.end() - 3, samples.end());
    return kept;
}

/// Samples from one end of a box to the other: `steps` over the flat part, and closer in each rounding.
std::vector<float> Samples(float from, float to, Vector2 rounding, int steps) {
    std::vector<float> samples;
    if (rounding.x > 0) {
        samples = {from, from + rounding.x * 0.58f};
    }
    for (int step = 0; step <= steps; ++step) {
        samples.push_back(
            Lerp(from + rounding.x, to - rounding.y, static_cast<float>(step) / static_cast<float>(steps)));
    }
    samples.insert(samples.end(), {to - rounding.y * 0.58f, to});
    return samples;
}

}  // namespace

Hull::Hull(const Json& design, const Chassis& chassis)
    : chassis_(chassis),
      halfWidth_(std::max(chassis.axles[0].reach, chassis.axles[1].reach) - design.GetFloat("hips") + 0.012f),
      rear_(chassis.axles[0].z - design["overhang"].GetFloat(0)),
      front_(chassis.axles[1].z + design["overhang"].GetFloat(1)),
      floor_(chassis.clearance + design.GetFloat("sill")),
      height_(design["deck"].GetFloat(2) - floor_),
      cowlZ_(chassis.ZAt(design["cabin"].GetFloat(3))),
      rounding_(Pair(design["shoulderRounding"]), Pair(design["endRounding"])),
      sweep_(Pair(design["sweep"])),
      taper_(Pair(design["taper"])),
      crown_(design.GetFloat("crown")),
      waist_(design.GetFloat("hips")),
      bonnetBulge_(design.GetFloat("bonnetBulge")),
      wings_(design.GetFloat("wings")),
      section_(OverLevels(design["section"])),
      noseProfile_(OverLevels(design["noseProfile"])),
      tailProfile_(OverLevels(design["tailProfile"])) {
    const Json& deck = design["deck"];
    const float cowl = deck.GetFloat(2);
    const float nose = deck.GetFloat(3);
    top_ = Through({{rear_, deck.GetFloat(0)},
                    {chassis.axles[0].z, deck.GetFloat(1)},
                    {cowlZ_, cowl},
                    {Lerp(cowlZ_, front_, 0.55f), Lerp(cowl, nose, 0.36f)},
                    {front_, nose}});

    // The lattice is sampled evenly, and then thinned where the body runs straight: there a sample between
    // two others would add triangles and no shape. Each axis is judged on every face that it runs along.
    const std::vector<float> columns = Samples(0, halfWidth_, {0, rounding_.x}, 6);
    const std::vector<float> rows = Samples(0, height_, {0, rounding_.y}, 9);
    const std::vector<float> stations = Samples(rear_, front_, {rounding_.z, rounding_.w}, 22);
    const auto strays = [&](Vector3 from, Vector3 to, float share) {
        return distance(Bend(Lerp(from, to, share)), Lerp(Bend(from), Bend(to), share)) > kMostSag;
    };
    // A way along one axis strays if it does from any of `across`: places on the faces that the axis runs
    // along, each with its own coordinate on that axis left free.
    const auto straysAlong = [&strays](int axis, std::vector<Vector3> across) {
        return [&strays, axis, across = std::move(across)](float from, float to, float share) {
            return std::ranges::any_of(across, [&](Vector3 start) {
                Vector3 end = start;
                start[axis] = from;
                end[axis] = to;
                return strays(start, end, share);
            });
        };
    };
    std::vector<Vector3> acrossStations;
    std::vector<Vector3> acrossRows;
    std::vector<Vector3> acrossColumns;
    acrossStations.reserve(rows.size() + columns.size());
    for (const float y : rows) {
        acrossStations.emplace_back(halfWidth_, y, 0);
    }
    for (const float x : columns) {
        acrossStations.emplace_back(x, height_, 0);
    }
    for (const float z : stations) {
        acrossRows.emplace_back(halfWidth_, 0, z);
        acrossColumns.emplace_back(0, height_, z);
    }
    for (const float z : {rear_, front_}) {
        for (const float x : columns) {
            acrossRows.emplace_back(x, 0, z);
        }
        for (const float y : rows) {
            acrossColumns.emplace_back(0, y, z);
        }
    }
    stations_ = Thinned(stations, 3, straysAlong(2, std::move(acrossStations)));
    rows_ = Thinned(rows, 1, straysAlong(1, std::move(acrossRows)));
    columns_ = Thinned(columns, 1, straysAlong(0, std::move(acrossColumns)));
}

float Hull::FloorAt(float z) const {
    return floor_ + 0.1f * Square(InverseLerp(chassis_.axles[0].z, rear_, z)) +
           0.025f * InverseLerp(chassis_.axles[1].z, front_, z);
}

float Hull::DeckAt(float x, float z) const {
    const float across = std::abs(x) / halfWidth_;
    float height = top_.Evaluate(z) - crown_ * Square(across);

    const float alongBonnet = InverseLerp(front_, cowlZ_, z) * glm::smoothstep(cowlZ_ - 0.6f, cowlZ_, z);
    height += bonnetBulge_ * std::sqrt(alongBonnet) * glm::smoothstep(0.58f, 0.3f, across);

    // A low deck swells into wings, so that there is always some metal above the arches.
    for (const Axle& axle : chassis_.axles) {
        const float needed = axle.radius + axle.archRadius() + 0.07f - (top_.Evaluate(axle.z) - crown_);
        height +=
            std::max(needed, wings_) * Bell((z - axle.z) / 0.62f) * glm::smoothstep(0.35f, 0.85f, across);
    }
    return height;
}

float Hull::WidthAt(float z, float level) const {
    const auto& [rearAxle, frontAxle] = chassis_.axles;
    const float plan = halfWidth_ - taper_.x * Square(InverseLerp(rearAxle.z, rear_, z)) -
                       taper_.y * Square(InverseLerp(frontAxle.z, front_, z));
    const float atWheels = Bell((z - rearAxle.z) / 0.6f) + Bell((z - frontAxle.z) / 0.55f);
    const float hips = waist_ * atWheels * glm::smoothstep(1.15f, 0.65f, level);
    // Over the wheels the flank is nearly upright, whatever the doors' section does lower down.
    const float upright = 0.7f * atWheels * glm::smoothstep(0.8f, 0.5f, level);
    return plan + hips - section_.Evaluate(level) * (1 - upright);
}

float Hull::ShoulderAt(float z) const {
    return WidthAt(z, 1);
}

/// How far the nose or the tail draws back from the box's end, signed along z.
float Hull::EndSetback(float x, float level, float z) const {
    constexpr float kInfluence = 1.5f;
    const float across = std::abs(x) / halfWidth_;
    const float outward = 0.7f * Square(across) + 0.3f * Square(Square(across));
    const float atTail = Square(InverseLerp(rear_ + kInfluence, rear_, z));
    const float atNose = Square(InverseLerp(front_ - kInfluence, front_, z));
    return atTail * (sweep_.x * outward + tailProfile_.Evaluate(level)) -
           atNose * (sweep_.y * outward + noseProfile_.Evaluate(level));
}

Vector3 Hull::Bend(Vector3 point) const {
    const Vector3 radius(rounding_.x, rounding_.y, point.z < 0 ? rounding_.z : rounding_.w);
    const Vector3 rounded = RoundOff(
        point, {-1, -1, rear_ + rounding_.z},
        Vector3(halfWidth_, height_, front_) - Vector3(rounding_.x, rounding_.y, rounding_.w), radius);
    const float level = rounded.y / height_;
    const float z = rounded.z + EndSetback(rounded.x, level, rounded.z);
    return {rounded.x / halfWidth_ * WidthAt(z, level),
            LerpUnclamped(FloorAt(z), DeckAt(rounded.x, z), level), z};
}

std::vector<float> Hull::Columns() const {
    return columns_;
}

std::vector<float> Hull::Rows() const {
    return rows_;
}

std::vector<float> Hull::Stations() const {
    return stations_;
}

Mesh Hull::Build() const {
    return BendLattice({Columns(), Rows(), Stations(), {right, top, Lattice::Face::front, back}},
                       [this](Vector3 point) { return Bend(point); });
}

std::vector<Vertex> Hull::Girth(float level, float fromZ, float toZ) const {
    const float y = level * height_;
    const std::vector<float> columns = Columns();
    std::vector<Vertex> girth;
    const auto add = [&](float x, float z) { girth.push_back({Bend({x, y, z})}); };

    if (fromZ < rear_) {
        std::for_each(columns.begin(), columns.end() - 1, [&](float x) { add(x, rear_); });
    }
    fromZ = std::max(fromZ, rear_);
    add(halfWidth_, fromZ);
    for (const float z : Stations()) {
        if (z > fromZ + 0.02f && z < std::min(toZ, front_) - 0.02f) {
            add(halfWidth_, z);
        }
    }
    add(halfWidth_, std::min(toZ, front_));
    if (toZ > front_) {
        std::for_each(columns.rbegin() + 1, columns.rend(), [&](float x) { add(x, front_); });
    }

    for (std::size_t i = 0; i < girth.size(); ++i) {
        const Vector3 along =
            girth[std::min(i + 1, girth.size() - 1)].position - girth[i == 0 ? 0 : i - 1].position;
        girth[i].normal = normalize(Vector3(along.z, 0, -along.x));
    }
    return girth;
}

Cabin::Cabin(const Json& design, const Chassis& chassis, const Hull& hull)
    : hull_(hull),
      roof_(design.GetFloat("roof")),
      roofDrop_(design.GetFloat("roofDrop")),
      lean_(design.GetFloat("lean")),
      shoulder_(design.GetFloat("shoulder")),
      curve_(design.GetFloat("glassCurve")) {
    for (int i = 0; i < 4; ++i) {
        stations_[i] = chassis.ZAt(design["cabin"].GetFloat(i));
    }
    size_ = {hull.halfWidth() - shoulder_ - lean_ / 2, roof_ - design["deck"].GetFloat(2) + 0.05f,
             (stations_[2] + stations_[3] - stations_[0] - stations_[1]) / 2};
    rounding_ = Vector3(0.09f, 0.06f, 0.14f) * design.GetFloat("pillarRounding");
}

Vector3 Cabin::Bend(Vector3 point) const {
    const Vector3 unit = RoundOff(point, {-1, -1, rounding_.z}, size_ - rounding_, rounding_) / size_;
    const float bow = curve_ * unit.y * (1 - unit.y);
    const float wrap = curve_ * Square(unit.x) * Lerp(1.0f, 0.6f, unit.y);
    const float rear = LerpUnclamped(stations_[0], stations_[1], unit.y) - bow * 0.9f + wrap * 0.8f;
    const float front = LerpUnclamped(stations_[3], stations_[2], unit.y) + bow * 0.6f - wrap;
    const float z = LerpUnclamped(rear, front, unit.z);

    const float foot =
        hull_.ShoulderAt(z) - shoulder_ - curve_ * 0.4f * Square(1 - unit.z) * Square(1 - unit.z);
    const float roofLine = roof_ - roofDrop_ * Square(std::max(0.0f, 1 - unit.z / 0.6f)) -
                           0.16f * curve_ * Square(std::max(0.0f, unit.z - 0.6f) / 0.4f);
    const float x = unit.x * (foot - lean_ * unit.y * (0.7f + 0.3f * unit.y));
    // The foot is sunk into the hull, so that no gap can show.
    return {x,
            LerpUnclamped(hull_.DeckAt(unit.x * foot, z) - 0.04f, roofLine - 0.04f * Square(unit.x), unit.y),
            z};
}

Mesh Cabin::Build() const {
    return BendLattice({Samples(0, size_.x, {0, rounding_.x}, 4),
                        Samples(0, size_.y, {0, rounding_.y}, 4),
                        Samples(0, size_.z, Vector2(rounding_.z), 7),
                        {right, top, front, back}},
                       [this](Vector3 point) { return Bend(point); });
}

}  // namespace Tavro::Bake
