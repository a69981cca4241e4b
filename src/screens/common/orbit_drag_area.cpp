/*
 * Turns one finger's drag into acceleration of the garage camera's orbit: the first touch takes
 * the lock and follows that finger, and the finger's end frees the lock for the next.
 */
#include "screens/common/orbit_drag_area.h"

#include "engine/time.h"
#include "race/cameras/garage_controllers.h"
#include "ui/event.h"
#include "ui/gui.h"
#include "ui/input/finger_touch_state.h"

namespace Tavro::UI {

OrbitDragArea::OrbitDragArea(Camera::Garage::CarOrbitCC& orbit) : orbit_(&orbit) {
    OnFingerDown({this, &OrbitDragArea::FingerDown});
}

void OrbitDragArea::FingerDown(Element& /*sender*/, UIEvent& event) {
    FingerTouchState* finger = event.touchState();
    if (locked_ || !finger) {
        return;
    }
    locked_ = true;
    finger->onUpdate.Subscribe(this, &OrbitDragArea::FollowFinger);
    finger->onEnded.Subscribe(this, &OrbitDragArea::FingerEnded);
}

void OrbitDragArea::FollowFinger(FingerTouchState& finger) {
    const float deltaTime = Engine::Time::deltaTime();
    const float height = GUI::screenHeight();
    if (deltaTime <= 0 || height <= 0 || removed()) {
        return;
    }
    // At a height of 1080, a move of 27 in 0.01 s gives 27 / 2700 / 0.01 = 1; the guard above
    // keeps both divisors positive.
    orbit_->Accelerate(finger.deltaPosition / (kDragScale * height) / deltaTime);
}

void OrbitDragArea::FingerEnded(FingerTouchState& /*finger*/) {
    locked_ = false;
}

}  // namespace Tavro::UI
