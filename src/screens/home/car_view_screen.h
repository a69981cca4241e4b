#pragma once

#include "game_ui/stack/screen.h"

namespace Tavro::UI::Camera::Garage {
class CarOrbitCC;
}

namespace YarroSDK::UI {
class Event;
class FingerTouchState;
using UIEvent = Event;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

/// The garage with nothing over it but the top bar: the player drags to turn the camera round the car and
/// to draw it nearer or further. One finger drives at a time. The back key returns to the hub.
class CarViewScreen final : public Screen {
public:
    /// Where the garage's car stands, and how the orbit is turned and sized for it.
    static constexpr Vector2 kAnchor{-9.24f, -3.32f};
    static constexpr float kBaseRotation = -61.92f;
    static constexpr float kCarLength = 1.5f;
    /// A drag across this many screen heights in a second asks for one radian, or one zoom, per second.
    static constexpr float kDragScale = 2.5f;

    CarViewScreen();

    void Activation(Action onComplited) override;
    void Deactivation(Action onComplited) override;
    bool StopRendering() const override { return false; }

    Camera::Garage::CarOrbitCC& orbitController() const { return *orbitController_; }

private:
    void FingerDown(Element& sender, UIEvent& event);
    void FingerMoved(FingerTouchState& finger);
    void FingerLifted(FingerTouchState& finger);

    Ref<Camera::Garage::CarOrbitCC> orbitController_;
    bool controllLocked_ = false;
};

}  // namespace Tavro::UI
