#pragma once

#include <array>

#include "bake/bodies/solids.h"
#include "core/hermite.h"
#include "core/json.h"

namespace Tavro::Bake {

struct Axle {
    float z = 0;
    float radius = 0;
    /// From the car's middle to the outside of the tyre.
    float reach = 0;

    float archRadius() const { return radius + 0.035f; }
};

/// Where the catalogue puts the wheels: the rear axle, then the front one. Here y is 0 on the ground.
struct Chassis {
    std::array<Axle, 2> axles;
    float clearance = 0;

    /// 0 is at the rear axle and 1 at the front one.
    float ZAt(float share) const { return axles[0].z + (axles[1].z - axles[0].z) * share; }
};

/// The right half of a body up to its windows: a box, rounded and then bent to a profile, a plan and a
/// section.
class Hull {
public:
    Hull(const Json& design, const Chassis& chassis);

    Mesh Build() const;

    float halfWidth() const { return halfWidth_; }
    float rear() const { return rear_; }
    float front() const { return front_; }

    /// The height of the bottom edge, of the top, and the half width at the top.
    float FloorAt(float z) const;
    float DeckAt(float x, float z) const;
    float ShoulderAt(float z) const;

    /// A level line round the outside, going from rear to front. `level` is 0 at the bottom and 1 at the top;
    /// the ends of the range may lie beyond the car's, to go round to its middle.
    std::vector<Vertex> Girth(float level, float fromZ, float toZ) const;

private:
    Vector3 Bend(Vector3 point) const;
    float WidthAt(float z, float level) const;
    float EndSetback(float x, float level, float z) const;
    std::vector<float> Columns() const;
    std::vector<float> Rows() const;
    std::vector<float> Stations() const;

    Chassis chassis_;
    float halfWidth_;
    float rear_;
    float front_;
    float floor_;
    float height_;
    float cowlZ_;
    /// Across, up, and along at the tail and at the nose.
    Vector4 rounding_;
    Vector2 sweep_;
    Vector2 taper_;
    float crown_;
    float waist_;
    float bonnetBulge_;
    float wings_;
    HermiteSpline top_;
    HermiteSpline section_;
    HermiteSpline noseProfile_;
    HermiteSpline tailProfile_;
    std::vector<float> columns_;
    std::vector<float> rows_;
    std::vector<float> stations_;
};

/// The right half of the glasshouse, standing on a hull: a second rounded box, leaning in on every side.
class Cabin {
public:
    Cabin(const Json& design, const Chassis& chassis, const Hull& hull);

    Mesh Build() const;

    /// The box's half width, height and length. Its corner is at the bottom, on the middle, at the rear.
    Vector3 size() const { return size_; }
    /// Where a point on the box's faces lies on the car.
    Vector3 Bend(Vector3 point) const;

private:
    const Hull& hull_;
    /// The z of the rear window's foot, the roof's two ends and the windscreen's foot.
    Vector4 stations_;
    float roof_;
    float roofDrop_;
    float lean_;
    float shoulder_;
    float curve_;
    Vector3 size_;
    Vector3 rounding_;
};

}  // namespace Tavro::Bake
