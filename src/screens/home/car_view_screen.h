#pragma once

#include "game_ui/stack/screen.h"

namespace Tavro::UI::Camera::Garage {
class CarOrbitCC;
}

namespace Tavro::UI {

/// The garage with nothing over it but the top bar: the player drags to turn the camera round the car and
/// to draw it nearer or further. One finger drives at a time. The back key returns to the hub.
class CarViewScreen final : public Screen {
public:
    CarViewScreen();

    void Activation(Action onComplited) override;
    void Deactivation(Action onComplited) override;
    bool StopRendering() const override { return false; }

    Camera::Garage::CarOrbitCC& orbitController() const { return *orbitController_; }

private:
    Ref<Camera::Garage::CarOrbitCC> orbitController_;
};

}  // namespace Tavro::UI
