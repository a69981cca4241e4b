#include "screens/home/car_view_screen.h"

#include "engine/time.h"
#include "race/cameras/garage_controllers.h"
#include "ui/event.h"
#include "ui/gui.h"
#include "ui/input/finger_touch_state.h"

namespace Tavro::UI {

CarViewScreen::CarViewScreen()
    : Screen("CarViewScreen"),
      orbitController_(Make<Camera::Garage::CarOrbitCC>(kAnchor, kBaseRotation, kCarLength)) {
    container()
        .Add<Rect>({"carDragArea", "width:100%;height:100%;pixel-correction:0.1,0,0,0#sh;"})
        ->OnFingerDown({this, &CarViewScreen::FingerDown});
}

void CarViewScreen::Activation(Action onComplited) {
    Screen::Activation({});
    PushCameraController(orbitController_);
    onComplited();
}

void CarViewScreen::Deactivation(Action onComplited) {
    Screen::Deactivation({});
    PopCameraController();
    onComplited();
}

void CarViewScreen::FingerDown(Element& /*sender*/, UIEvent& event) {
    FingerTouchState* finger = event.touchState();
    if (controllLocked_ || !finger) {
        return;
    }
    controllLocked_ = true;
    finger->onUpdate.Subscribe(this, &CarViewScreen::FingerMoved);
    finger->onEnded.Subscribe(this, &CarViewScreen::FingerLifted);
}

void CarViewScreen::FingerMoved(FingerTouchState& finger) {
    const float dT = Engine::Time::deltaTime();
    if (dT <= 0) {
        return;
    }
    const float scale = kDragScale * GUI::screenHeight();
    orbitController_->Accelerate(finger.deltaPosition / scale / dT);
}

void CarViewScreen::FingerLifted(FingerTouchState& /*finger*/) {
    controllLocked_ = false;
}

}  // namespace Tavro::UI
