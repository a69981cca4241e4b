#pragma once

#include "core/object.h"
#include "core/vectors.h"
#include "framework/updatable_object.h"

namespace YarroSDK::Device {

/// Turns the device's tilting into a small offset for camera parallax, which drifts back to the centre while
/// the device is held still.
class GyroOffsetController final : public Object, public IUpdatableObject {
public:
    static void Init();
    static void Shutdown();

    /// Each axis from -1 to 1. Zero without a gyroscope, and before Init.
    static Vector2 offset();

    /// For Init.
    GyroOffsetController();

private:
    void BeforeUpdate(float deltaTime) override;
    void UpdateIdle(float deltaTime);

    Vector2 offset_{0};
    float idleDelay_ = 0;
};

}  // namespace YarroSDK::Device
