/*
 * Adds up the gyroscope's rotation rate into a two-axis offset. Init makes the one controller,
 * which registers for updates only if a gyroscope is supported; each update adds the latest turn,
 * and UpdateIdle pulls the offset back once the device has been still long enough.
 */
#include "framework/services/gyro_offset_controller.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/log.h"
#include "engine/services/gyroscope_service.h"
#include "engine/services/services.h"
#include "framework/application.h"

namespace YarroSDK::Device {
namespace {

constexpr float kSensevity = 1.7f;
constexpr float kIdleRate = 0.05f;
constexpr float kSecondsBeforeDrift = 4;
constexpr float kCentreRadius = 0.01f;

Ref<GyroOffsetController> instasne;

}  // namespace

void GyroOffsetController::Init() {
    Shutdown();
    instasne = Make<GyroOffsetController>();
}

void GyroOffsetController::Shutdown() {
    if (instasne) {
        Application::RemoveUpdatableObject(std::exchange(instasne, nullptr).get());
    }
}

Vector2 GyroOffsetController::offset() {
    return instasne ? instasne->offset_ : Vector2(0);
}

GyroOffsetController::GyroOffsetController() {
    Engine::GyroscopeService& gyroscope = Engine::Services::gyroscope();
    if (gyroscope.supported()) {
        gyroscope.SetEnabled(true);
        Application::RegisterUpdatableObject(this);
    } else {
        Engine::Log::Debug("gyro unavailable (0.0, 0.0)");
    }
}

void GyroOffsetController::BeforeUpdate(float deltaTime) {
    const Vector3 rate = Engine::Services::gyroscope().rotationRateUnbiased();
    // Turning about y moves the offset along x, and the reverse. A rate of 1 for 0.1 seconds adds
    // 0.17. Clamping the stored sum means that turning back at the limit shows at once.
    offset_ = glm::clamp(offset_ + Vector2(rate.y, rate.x) * deltaTime * kSensevity, -1.0f, 1.0f);
    if (glm::abs(rate.x) < kIdleRate && glm::abs(rate.y) < kIdleRate) {
        UpdateIdle(deltaTime);
    } else {
        // A turn on either axis restarts the whole wait before drifting.
        idleDelay_ = 0;
    }
}

void GyroOffsetController::UpdateIdle(float deltaTime) {
    idleDelay_ += deltaTime;
    const float distance = glm::length(offset_);
    // Inside the small radius the drift stops, so the offset settles near zero and not exactly on
    // it.
    if (idleDelay_ > kSecondsBeforeDrift && distance > kCentreRadius) {
        // The pull grows with distance: about 0.22 a second at distance 1, but only about 0.007 at
        // distance 0.1.
        offset_ -= offset_ * (deltaTime / 6) * (distance + 0.3f);
    }
}

}  // namespace YarroSDK::Device
