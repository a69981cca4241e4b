/*
 * Plays a race from its countdown to its end through simulated touches. WaitUntil polls one
 * lambda, which reads the client's car and race state afresh, works the pedal and the shifter for
 * that moment, and answers true once the race has ended. What must last between polls, such as
 * whether the finger is down, lives in locals that the lambdas capture by reference.
 */
#include "tests/journeys/support/progression_journey.h"

#include <utility>

#include "engine/input/virtual_input.h"
#include "race/client/car_physic_view.h"
#include "race/client/race_client.h"
#include "race/race_env.h"
#include "rules/race/state_frame.h"
#include "ui/element.h"

namespace Tavro {
namespace {

constexpr int kThrottleFinger = 1;
/// Metres a second after which the bottle is opened.
constexpr float kNitroSpeed = 30;

}  // namespace

void ProgressionJourney::DriveInTheGreen(bool nitro) {
    const Vector2 throttle = MiddleOf(WaitFor("Throttke"));
    bool down = false;
    const auto press = [&](bool pressed) {
        if (std::exchange(down, pressed) != pressed) {
            pressed ? Press(throttle, kThrottleFinger) : Lift(throttle, kThrottleFinger);
        }
    };
    int risingIn = 0;
    bool bottleOpen = false;
    const auto drive = [&] {
        RaceClient* client = Client();
        RaceState* state = client ? client->currentState() : nullptr;
        if (!state) {
            return false;
        }
        if (IsEnded(state->id)) {
            return true;
        }
        const CarPhysicView& car = *client->player().physicView;
        if (!state->isDriving()) {
            // Below the range the pedal goes down; from its lower end upwards it is released.
            press(car.rpm() < car.shiftingData().parfectRange().min);
            return false;
        }
        press(true);
        if (nitro && !bottleOpen && car.velocity() > kNitroSpeed) {
            bottleOpen = true;
            Engine::VirtualInput::KeyDown(Engine::Key::n);
        }
        const int gear = car.gearIndex();
        if (!car.started() || gear != client->playerControll.targetGear()) {
            return false;
        }
        // A shift needs the needle seen at early or lower in this same gear first. Right after a
        // change from gear index 2 to 3, risingIn still holds 2, so a needle already at perfect
        // taps nothing until it has dropped.
        if (car.shiftingPhase() <= ShiftingPhase::early) {
            risingIn = gear;
        }
        UI::Element* shifter = Find("Shifter");
        if (shifter && risingIn == gear && car.shiftingPhase() >= ShiftingPhase::perfect) {
            Hands::Tap(*shifter);
        }
        return false;
    };
    WaitUntil(drive, "the end of the race");
    press(false);
    if (bottleOpen) {
        Engine::VirtualInput::KeyUp(Engine::Key::n);
    }
}

}  // namespace Tavro
