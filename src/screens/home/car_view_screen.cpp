/*
 * Puts a full-screen drag area over the garage and lets it steer an orbit camera controller that
 * the constructor makes once and the screen keeps. The controller drives the camera only between
 * activation and deactivation.
 */
#include "screens/home/car_view_screen.h"

#include "race/cameras/garage_controllers.h"
#include "screens/common/orbit_drag_area.h"

namespace Tavro::UI {

CarViewScreen::CarViewScreen()
    : Screen("CarViewScreen"),
      orbitController_(Make<Camera::Garage::CarOrbitCC>(OrbitDragArea::kAnchor, OrbitDragArea::kBaseRotation,
                                                        OrbitDragArea::kCarLength)) {
    container().Add<OrbitDragArea>({"carDragArea", "width:100%;height:100%;pixel-correction:0.1,0,0,0#sh;"},
                                   *orbitController_);
}

void CarViewScreen::Activation(Action onComplited) {
    Screen::Activation({});
    // The pop in Deactivation names no controller, so each push here needs its matching pop.
    PushCameraController(orbitController_);
    onComplited();
}

void CarViewScreen::Deactivation(Action onComplited) {
    Screen::Deactivation({});
    PopCameraController();
    onComplited();
}

}  // namespace Tavro::UI
