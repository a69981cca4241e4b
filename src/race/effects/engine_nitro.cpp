/*
 * Runs the nitro's light and sound as a small state machine. A nitro event picks a fade and
 * restarts its clock; Update then moves fadeIn on to flame, or fadeOut on to idle, and changes the
 * sound and the flames at those points.
 */
#include "race/effects/engine_nitro.h"

#include "core/numbers.h"
#include "core/random.h"
#include "engine/runtime.h"
#include "engine/scene/prefab.h"
#include "race/client/car_physic_view.h"

namespace Tavro {
namespace {

constexpr float kFadeTime = 0.2f;
/// The share of its light at which a fade meets the flicker.
constexpr float kFadeLevel = 0.8f;

}  // namespace

Engine_Nitro::Engine_Nitro(Engine::Node& holder)
    : SoundEffect(holder),
      onClip_(Require<Engine::AudioClip>("sound/race/nos_on")),
      loopClip_(Require<Engine::AudioClip>("sound/race/nos_loop")),
      offClip_(Require<Engine::AudioClip>("sound/race/nos_off")),
      flames_(Require<Engine::Prefab>("misc/effect/nitro/nitro_1")) {}

void Engine_Nitro::Remove() {
    flames_.Remove();
    SoundEffect::Remove();
}

void Engine_Nitro::BindPhysic(CarPhysicView& physicView) {
    SoundEffect::BindPhysic(physicView);
    physicView.onNitroEnableChanged.Subscribe(this, &Engine_Nitro::NitroStstusChanged);
}

void Engine_Nitro::NitroStstusChanged(bool enabled) {
    currentRoutine_ = enabled ? Routine::fadeIn : Routine::fadeOut;
    // The clock also runs between fades, so without the reset a new fade could be over at once.
    routineProgress_ = 0;
    if (enabled) {
        flames_.Play();
    } else {
        flames_.StopEmitting();
    }
    Play(enabled ? onClip_ : offClip_);
}

void Engine_Nitro::Update(float dT) {
    // While there are no flames the routine stands still, and only the on and off clips are
    // started.
    if (flames_.empty()) {
        return;
    }
    routineProgress_ += dT;
    const float fade = Clamp01(routineProgress_ / kFadeTime);
    switch (currentRoutine_) {
        case Routine::idle: break;
        case Routine::flame: Shine(Engine::Rng().Range(0.5f, 1.0f)); break;
        case Routine::fadeIn:
            // After 0.05 s the fade is 0.05 / 0.2 = 0.25, and the light's share 0.25 * 0.8 = 0.2.
            Shine(fade * kFadeLevel);
            // Clamp01 holds the fade at exactly 1 past its end, so a long frame cannot step over
            // the comparison.
            if (fade == 1) {
                currentRoutine_ = Routine::flame;
                Play(loopClip_, true);
            }
            break;
        case Routine::fadeOut:
            Shine((1 - fade) * kFadeLevel);
            if (fade == 1) {
                currentRoutine_ = Routine::idle;
                flames_.Hide();
                source().Stop();
            }
            break;
    }
}

}  // namespace Tavro
