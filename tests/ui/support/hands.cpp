/*
 * Turns points in interface pixels into events of the virtual input, and runs a frame after each
 * event so that the interface sees it before the next. Tap and Drag are built from Press, MoveTo
 * and Lift, so a fixture that overrides StepFrame changes their frames too.
 */
#include "tests/ui/support/hands.h"

#include "core/numbers.h"
#include "engine/input/virtual_input.h"
#include "engine/screen.h"
#include "ui/element.h"

namespace YarroSDK::UI {
namespace {

// The interface counts y from the top and the input from the bottom: on a screen 720 high, y 100
// becomes 620.
Vector2 FromBottom(Vector2 point) {
    return {point.x, static_cast<float>(Engine::Screen::height()) - point.y};
}

}  // namespace

Vector2 Hands::MiddleOf(const Element& element) {
    return element.v2Position() + element.v2Size() / 2.0f;
}

void Hands::Press(Vector2 point, int finger) {
    Engine::VirtualInput::FingerDown(finger, FromBottom(point));
    StepFrame();
}

void Hands::MoveTo(Vector2 point, int finger) {
    Engine::VirtualInput::FingerMove(finger, FromBottom(point));
    StepFrame();
}

void Hands::Lift(Vector2 point, int finger) {
    Engine::VirtualInput::FingerUp(finger, FromBottom(point));
    StepFrame();
}

void Hands::Tap(Vector2 point) {
    Press(point);
    Lift(point);
}

void Hands::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    // Starts at 1 because Press has already touched the start, and ends exactly on the target, so
    // Lift adds no movement. With 10 steps over 100 pixels, each move covers 10.
    for (int step = 1; step <= steps; ++step) {
        MoveTo(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    Lift(to);
}

}  // namespace YarroSDK::UI
