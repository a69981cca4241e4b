#pragma once

#include "core/signal.h"

namespace Tavro {

class CarPhysicView;
class PlayerControll;
class RaceClient;
class RaceState;

}  // namespace Tavro

namespace Tavro::UI::Race::Hud {

/// What a head-up display reads of its race and the one record it writes. The race client gives it whole
/// (`Of`); a test can give it from a car view and a state of its own, with no race behind them.
///
/// Everything in it outlives the display: the display keeps `keepAlive`, which holds the controls and the
/// signal, until its last finger has let go.
struct HudFeed {
    /// Throws for a race whose player has no participant yet.
    static HudFeed Of(RaceClient& race);

    Ref<CarPhysicView> player;
    /// Empty in a solo race.
    Ref<CarPhysicView> opponent;
    PlayerControll& controls;
    Signal<RaceState&>& onStateChanged;
    /// The state when the display is built: usually the countdown.
    Ref<RaceState> currentState;
    /// Metres from the start line to the finish.
    float trackLength = 0;
    /// With this gearbox the pro throttle never locks the shifter.
    bool sequentialGearbox = false;
    Ref<Object> keepAlive;
};

}  // namespace Tavro::UI::Race::Hud
