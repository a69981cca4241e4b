#pragma once

#include "race/client/car_physic_view.h"
#include "race/client/player_controll.h"
#include "race/client/race_state.h"
#include "screens/race/hud/hud_feed.h"
#include "tests/ui/support/ui_test.h"

namespace Tavro::UI::Race {

/// The race's screens on a screen 1080 pixels high, with the game's fonts, texts and sprites, fed by car
/// views and states of the test's own: what a race client would give them, with no race behind it.
class RaceScreenTest : public YarroSDK::UI::UiTest {
protected:
    RaceScreenTest();
    ~RaceScreenTest() override;

    /// Each call makes another car: an engine limit of about 7 000 rpm and shift zones of its own.
    static Ref<CarPhysicView> MakeCar(int index = 0);
    Hud::HudFeed Feed(bool withOpponent = true);

    /// Makes it the current state, and tells the display.
    void Enter(Ref<RaceState> state);
    void Countdown(StartingCountdown value);
    /// The drag, `seconds` in.
    void Drive(RaceStateID id, float seconds);

    /// The car at that engine speed, gear and speed, halfway down a quarter mile unless told otherwise.
    static void Run(CarPhysicView& car, int rpm, int gear, float velocity, float position = 200,
                    float nitro = 0.6f, bool nitroOn = false);

    /// A dark blue ground that grows lighter towards the bottom, behind everything.
    void AddGround();
    /// Forgives, until the test ends, the reports of shared sprites ("atlas/sprite") that other parts of the
    /// game have yet to draw. Once a sprite is drawn, its reports count again.
    void ForgiveMissingSharedSprites(std::initializer_list<std::string_view> sprites);
    void TearDown() override;

    Ref<CarPhysicView> player = MakeCar(0);
    Ref<CarPhysicView> opponent = MakeCar(1);
    PlayerControll controls;
    Signal<RaceState&> onStateChanged;
    Ref<State_Starting> starting = Make<State_Starting>();
    Ref<RaceState> current;
    Ref<Object> race = Make<Object>();

private:
    std::vector<std::string> missingShared_;
};

}  // namespace Tavro::UI::Race
