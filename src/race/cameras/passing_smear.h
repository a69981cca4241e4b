#pragma once

#include <optional>

#include "core/vectors.h"

namespace Tavro::UI::Camera {

/// How far the strip's scenery is smeared in the race camera's picture. The camera's speed along the track is
/// measured from its position frame by frame, so that the scenery blurs as the follow camera runs with the
/// cars and stands sharp when it waits at the finish. The road's shaders read it from the global `_Passing`.
/// Main thread only; one for each race.
class PassingSmear {
public:
    /// The smear covers the distance that the camera runs in this long, in seconds.
    static constexpr float kExposure = 1.0f / 60;
    /// In metres: the passing pieces' shader moves a vertex by half of this at most.
    static constexpr float kLongestSmear = 2;
    /// The road's picture is smeared from this speed, in metres a second, and wholly from the next.
    static constexpr float kRoadSmearFrom = 8;
    static constexpr float kRoadSmearFull = 36;

    /// Once a frame, after the camera has moved: `dT` is the frame's time in seconds.
    void Follow(const Vector3& cameraPosition, float dT);
    /// A still picture again, until the next `Follow`.
    void Stop();

    /// Metres a second along the track.
    float speed() const { return speed_; }

private:
    void Publish() const;

    std::optional<Vector3> last_;
    float speed_ = 0;
};

}  // namespace Tavro::UI::Camera
