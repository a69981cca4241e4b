#pragma once

#include "ui/rect.h"

namespace YarroSDK::UI {
class Event;
class FingerTouchState;
using UIEvent = Event;
}  // namespace YarroSDK::UI

namespace Tavro::UI::Camera::Garage {
class CarOrbitCC;
}

namespace Tavro::UI {

/// Where a drag turns the garage's camera round the car and draws it nearer or further. One finger drives at
/// a time. The screen that holds it gives the camera to the orbit.
class OrbitDragArea final : public Rect {
public:
    /// The garage's car: the x and z of its ground point, its turn in degrees, its length in metres.
    static constexpr Vector2 kAnchor{-9.24f, -3.32f};
    static constexpr float kBaseRotation = -61.92f;
    static constexpr float kCarLength = 1.5f;
    /// A drag across this many screen heights in a second asks for one radian, or one zoom, per second.
    static constexpr float kDragScale = 2.5f;

    explicit OrbitDragArea(Camera::Garage::CarOrbitCC& orbit);

private:
    void FingerDown(Element& sender, UIEvent& event);
    void FollowFinger(FingerTouchState& finger);
    void FingerEnded(FingerTouchState& finger);

    Ref<Camera::Garage::CarOrbitCC> orbit_;
    bool locked_ = false;
};

}  // namespace Tavro::UI
