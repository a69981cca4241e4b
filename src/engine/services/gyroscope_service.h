#pragma once

#include "core/vectors.h"

namespace YarroSDK::Engine {

class GyroscopeService {
public:
    virtual ~GyroscopeService() = default;

    virtual bool supported() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    /// Radians a second about the device's axes; zero while switched off.
    virtual Vector3 rotationRateUnbiased() const = 0;
};

/// Absent, as on any desktop, unless it is told otherwise.
class LocalGyroscope final : public GyroscopeService {
public:
    bool present = false;
    Vector3 rotationRate{0};

    bool supported() const override { return present; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    Vector3 rotationRateUnbiased() const override { return enabled_ ? rotationRate : Vector3(0); }

private:
    bool enabled_ = false;
};

}  // namespace YarroSDK::Engine
