#include "race/cameras/passing_smear.h"

#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "engine/render/shader.h"

namespace Tavro::UI::Camera {
namespace {

/// A camera that moves further than this in one frame has been cut to another place, not driven there.
constexpr float kCut = 5;
/// The measured speed settles within about this many seconds, so that the camera's shake does not flicker it.
constexpr float kSettle = 0.08f;

}  // namespace

void PassingSmear::Follow(const Vector3& cameraPosition, float dT) {
    const std::optional<Vector3> last = std::exchange(last_, cameraPosition);
    if (!last || dT <= 0) {
        return Publish();
    }
    const float along = std::abs(cameraPosition.z - last->z);
    if (along <= kCut) {
        speed_ += (along / dT - speed_) * glm::min(dT / kSettle, 1.0f);
    }
    Publish();
}

void PassingSmear::Stop() {
    last_.reset();
    speed_ = 0;
    Publish();
}

void PassingSmear::Publish() const {
    static const Engine::PropertyId passing("_Passing");
    const float smear = glm::min(speed_ * kExposure, kLongestSmear);
    const float road = glm::clamp((speed_ - kRoadSmearFrom) / (kRoadSmearFull - kRoadSmearFrom), 0.0f, 1.0f);
    Engine::Shader::SetGlobalVector(passing, {smear, road, 0, 0});
}

}  // namespace Tavro::UI::Camera
