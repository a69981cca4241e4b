/*
 * Turns gear changes and lifting off the throttle into sounds, and for bangs into a flash as well.
 * Each effect requests its clips when constructed and subscribes to the car in BindPhysic. A bang
 * passes through timers from CheckPlay to PlayWithEcho to PlaySingle, and Update then runs the
 * flash down. For the valve, Update builds up the boost that ThrottleChanged later reads and
 * spends.
 */
#include "race/effects/shift_effects.h"

#include <cmath>

#include "core/numbers.h"
#include "core/random.h"
#include "core/range.h"
#include "engine/runtime.h"
#include "engine/scene/prefab.h"
#include "framework/assets/bundle_manager.h"
#include "framework/timer.h"
#include "race/client/car_physic_view.h"

namespace Tavro {
namespace {

using Engine::AudioClip;
using Engine::Rng;

constexpr const char* kBangBundle = "bng_default";
constexpr float kLoudestBangRpm = 6500;
/// No bang below this share of that speed.
constexpr float kBangThreshold = 0.4f;
constexpr float kFlashTime = 0.25f;

struct ValveSample {
    const char* clip;
    Range<float> pressure;
    Range<float> valume;
};

// The bands adjoin and rise, because ValveSampleFor looks at the middle one alone. The row number
// also picks the clip, so Blowoff loads its clips in this order.
constexpr ValveSample kValveSamples[] = {{"sound/race/blowoff_low", {0.3f, 0.7f}, {0.5f, 0.9f}},
                                         {"sound/race/blowoff_mid", {0.7f, 0.87f}, {0.78f, 0.9f}},
                                         {"sound/race/blowoff_havy", {0.87f, 1}, {0.78f, 0.95f}}};
constexpr Range<float> kValvePitch{0.95f, 1.05f};
constexpr float kBoostPerSecond = 0.6666667f;
constexpr float kBoostDeadBand = 0.02f;
constexpr float kValveFadePerSecond = 5;

float PressureAt(float boost) {
    static const AnimationCurve curve{{0.3f, 0, 0.4200091f, 0.4200091f},
                                      {0.95f, 1, -0.09860951f, -0.09860951f}};
    return curve.Evaluate(boost);
}

// Both edges belong to the middle sample: 0.65 gives 0, 0.7 and 0.87 give 1, 0.9 gives 2.
std::size_t ValveSampleFor(float pressure) {
    if (pressure < kValveSamples[1].pressure.min) {
        return 0;
    }
    return pressure <= kValveSamples[1].pressure.max ? 1 : 2;
}

}  // namespace

Gearbox::Gearbox(Engine::Node& holder) : SoundEffect(holder) {
    BundleManager::LoadBundle(
        "sound/gearbox/gbx-default", "gbx-def",
        {this, [this](BundleDescriptor& bundle) { clips_ = bundle.GetAllObjects<AudioClip>(); }});
}

void Gearbox::BindPhysic(CarPhysicView& physicView) {
    SoundEffect::BindPhysic(physicView);
    physicView.onGearChanged.Subscribe(this, &Gearbox::GearChanged);
}

void Gearbox::GearChanged(int gear) {
    // First gear is the launch.
    if (gear != 1) {
        PlayOneOf(clips_);
    }
}

Bangs::Bangs(Engine::Node& holder)
    : SoundEffect(holder), emitters_(Require<Engine::Prefab>("misc/effect/bang/bang_1")) {
    BundleManager::LoadBundle(
        "sound/bang/bng-default", kBangBundle,
        {this, [this](BundleDescriptor& bundle) { clips_ = bundle.GetAllObjects<AudioClip>(); }});
}

void Bangs::Remove() {
    // The guard keeps a second call from unloading the bundle again.
    if (!removed()) {
        emitters_.Remove();
        BundleManager::UnloadBundle(kBangBundle);
        SoundEffect::Remove();
    }
}

void Bangs::BindPhysic(CarPhysicView& physicView) {
    SoundEffect::BindPhysic(physicView);
    physicView.onThrottleChanged.Subscribe(this, &Bangs::ThrottleChanged);
    physicView.onGearChanged.Subscribe(this, &Bangs::GearChanged);
}

void Bangs::ThrottleChanged(bool enabled) {
    if (!enabled) {
        CheckPlay();
    }
}

void Bangs::GearChanged(int gear) {
    if (gear > 1) {
        CheckPlay();
    }
}

void Bangs::CheckPlay() {
    // Puts 2600 rpm at 0 and 6500 at 1; anything lower makes no bang. At 4550 it is (0.7 - 0.4) /
    // 0.6 = 0.5.
    const float revs =
        (static_cast<float>(car().rpm()) / kLoudestBangRpm - kBangThreshold) / (1 - kBangThreshold);
    if (revs < 0) {
        return;
    }
    const float strength = Hermite::CubicSimple(1, 0, revs) * 0.5f + 0.5f + Rng().Range(-0.1f, 0.1f);
    // The strength is settled now and carried by the timer, so revs that fall during the delay do
    // not alter the bang.
    Timer::Once(Rng().Range(0.15f, 0.2f), {this, [this, strength] { PlayWithEcho(strength); }},
                "Bangs.ThrottleChanged");
}

void Bangs::PlayWithEcho(float strength) {
    // Checked after the delay, so muting in the meantime drops the bang together with its echo and
    // flash.
    if (masterValume() == 0) {
        return;
    }
    // Half of the bangs get an echo: a strength of 1 comes back as 0.7, a tenth of a second or a
    // little more later.
    if (Rng().Chance(0.5f)) {
        Timer::Once(Rng().Range(0.1f, 0.17f), {this, [this, strength] { PlaySingle(strength * 0.7f); }},
                    "Bangs.Play");
    }
    PlaySingle(strength);
}

void Bangs::PlaySingle(float strength) {
    // The call comes by way of a timer, and the effect may have been removed since the bang was
    // scheduled.
    if (removed()) {
        return;
    }
    source().volume = masterValume() * std::max(strength, 0.0f) * 1.3f;
    PlayOneOf(clips_);
    // An echo that comes while the flash is still on starts it again from dark.
    playTime_ = kFlashTime;
    emitters_.Play();
}

void Bangs::Update(float dT) {
    if (playTime_ <= 0) {
        return;
    }
    playTime_ -= dT;
    // Rises and falls as a triangle: 0 with 0.25 seconds left, 1 with 0.125 left, 0.5 with 0.0625
    // left. Equal red and green without blue make it yellow.
    const float flash = 1 - std::abs(playTime_ / kFlashTime * 2 - 1);
    emitters_.SetLight({flash, flash, 0, flash});
    if (playTime_ <= 0) {
        emitters_.Hide();
    }
}

Blowoff::Blowoff(Engine::Node& holder) : SoundEffect(holder) {
    for (const ValveSample& sample : kValveSamples) {
        clips_.push_back(Require<AudioClip>(sample.clip, clips_.empty() ? "blowoff is null" : ""));
    }
}

void Blowoff::BindPhysic(CarPhysicView& physicView) {
    SoundEffect::BindPhysic(physicView);
    physicView.onThrottleChanged.Subscribe(this, &Blowoff::ThrottleChanged);
}

void Blowoff::ThrottleChanged(bool enabled) {
    // Back on the throttle, Update fades out what is still playing. Lifting off stops the fade, so
    // that a new sound keeps its level.
    fadeOut_ = enabled;
    if (enabled || masterValume() == 0) {
        return;
    }
    const float pressure = Clamp01(PressureAt(currentRatios_) + Rng().Range(-0.05f, 0.05f));
    // Three quarters of the boost go even if the pressure proves too low to be heard, so a second
    // lift soon after is weaker: 0.8 drops to 0.2.
    currentRatios_ *= 0.25f;
    if (pressure < kValveSamples[0].pressure.min) {
        return;
    }
    const std::size_t index = ValveSampleFor(pressure);
    const ValveSample& sample = kValveSamples[index];
    // The place within the band sets both volume and pitch. A pressure of 0.785 is halfway through
    // the middle band, giving a volume of 0.84 and a pitch of 1.
    const float share = InverseLerp(sample.pressure.min, sample.pressure.max, pressure);
    source().volume = Lerp(sample.valume.min, sample.valume.max, share) * masterValume();
    source().pitch = Lerp(kValvePitch.min, kValvePitch.max, share);
    Play(clips_[index]);
}

void Blowoff::Update(float dT) {
    const float lag = static_cast<float>(car().rpm()) / static_cast<float>(car().maxRPM()) - currentRatios_;
    // The boost moves at a fixed rate, 1.5 seconds from 0 to 1. The dead band keeps it from
    // trembling around its target once it is close.
    if (std::abs(lag) > kBoostDeadBand) {
        currentRatios_ += std::copysign(dT * kBoostPerSecond, lag);
    }
    if (!fadeOut_) {
        return;
    }
    // The rate scales with the master volume, so the fade lasts equally long at any setting: from
    // 0.9 of it, 0.18 seconds.
    const float volume = source().volume - dT * kValveFadePerSecond * masterValume();
    if (volume < 0) {
        source().Stop();
    } else {
        source().volume = volume;
    }
}

}  // namespace Tavro
