/*
 * Adds the light sweeps to the band and the button, and starts, shows or hides them. The
 * preprocessor chooses between two sets of the same four functions by whether the effect's header
 * can be found, so callers need no condition of their own.
 */
#include "screens/common/card_window/sweeps.h"

#include "ui/sprites/atlas.h"

#if __has_include("game_ui/effects/light_sweep_effect.h")
#include "game_ui/effects/light_sweep_effect.h"
#define TAVRO_LIGHT_SWEEP 1
#else
#define TAVRO_LIGHT_SWEEP 0
#endif

namespace Tavro::UI {
#if TAVRO_LIGHT_SWEEP

namespace {

constexpr float kFlareAngle = -45;
constexpr float kLoopDelay = 3;
constexpr Rgba kFlareColor{1, 1, 1, 0.9f};

}  // namespace

Ref<LightSweepEffect> AddBandSweep(Element& band) {
    // The band's sweep is made visible at once.
    const Ref<LightSweepEffect> sweep = band.Add<LightSweepEffect>({"lightSweep", "z-index:3;"}, 1.1f,
                                                                   0.0426f, kFlareAngle, 0.8f, kLoopDelay);
    sweep->SetFlareParams(Atlas::Get("main")["lightsweep.flare"], kFlareColor, 0.1f);
    sweep->Appear();
    return sweep;
}

// Unlike the band's sweep, this one is returned without a call to Appear, so showing it is left to
// the caller through SetSweepShown.
Ref<LightSweepEffect> AddButtonSweep(Element& button) {
    const Ref<LightSweepEffect> sweep = button.Add<LightSweepEffect>(
        {"lightSweep", "m:-0.006sh;z-index:20;"}, Atlas::Get("buttons")["button.lightsweep.mask"],
        kFlareAngle, 0.38f, kLoopDelay);
    sweep->SetFlareParams(Atlas::Get("main")["lightsweep.flare"], kFlareColor, 0.08f);
    return sweep;
}

void PlaySweep(LightSweepEffect* sweep) {
    if (sweep) {
        sweep->StartAnimation(false);
    }
}

void SetSweepShown(LightSweepEffect* sweep, bool shown) {
    if (sweep) {
        shown ? sweep->Appear() : sweep->Desappear();
    }
}

#else

// The empty Ref can be handed on to the two functions below, which ignore it.
Ref<LightSweepEffect> AddBandSweep(Element& /*band*/) {
    return {};
}

Ref<LightSweepEffect> AddButtonSweep(Element& /*button*/) {
    return {};
}

void PlaySweep(LightSweepEffect* /*sweep*/) {}

void SetSweepShown(LightSweepEffect* /*sweep*/, bool /*shown*/) {}

#endif

}  // namespace Tavro::UI
