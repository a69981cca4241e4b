/*
 * Loops a squeal and puffs out smoke at two rear contact points while the car reports a skid.
 * Update advances the shared clock and runs both parts. Each keeps its own fade, which rises
 * during the skid and falls somewhat faster after it, so a brief break cuts off neither.
 */
#include "race/effects/skid.h"

#include <cmath>

#include "core/numbers.h"
#include "core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime.h"
#include "engine/scene/prefab.h"
#include "race/client/car_physic_view.h"
#include "rules/cars/car_prefab.h"

namespace Tavro {
namespace {

constexpr Rgba kLightSmoke = RgbaFromBytes(160, 160, 160, 127);
constexpr Rgba kDarkSmoke = RgbaFromBytes(120, 120, 120, 160);
// Seconds.
constexpr float kPuffInterval = 0.033f;
constexpr float kPuffLifetime = 2;
/// Metres above the road.
constexpr float kPuffHeight = 0.15f;
/// Thinner smoke than this makes no puffs.
constexpr float kFaintest = 0.01f;

float SizeBySkid(float strength) {
    static const AnimationCurve curve{{0, 0.4000218f, 1.31337f, 1.31337f}, {1, 1, 0.08099306f, 0.08099306f}};
    return curve.Evaluate(strength);
}

}  // namespace

Skid::Skid(const PhysicData& physicData, Engine::Node& holder) : SoundEffect(holder) {
    source().SetClip(Require<Engine::AudioClip>("sound/race/tire_skid", "tire is null"));
    source().loop = true;
    source().priority = 150;

    emmiterTransform_ = Require<Engine::Prefab>("misc/effect/burnout/skid")->Instantiate(&holder);
    // Cancels the holder's own offset, so that the contact points count from the holder's parent,
    // provided the holder is neither turned nor scaled.
    emmiterTransform_->SetLocalPosition(-holder.localPosition());
    smokeParticles_ = emmiterTransform_->GetComponent<Engine::ParticleSystem>();

    const WheelAxis& rear = physicData.axis[PhysicData::kRear];
    const float side = rear.width / 2 + 0.13f;
    contactPoint_ = {Vector3(side, 0, rear.posX + 0.1f), Vector3(-side, 0, rear.posX + 0.1f)};
}

void Skid::Update(float dT) {
    timer_ += dT;
    UpdateSound(dT);
    UpdateSmoke(dT);
}

void Skid::UpdateSound(float dT) {
    // Full after a quarter of a second, silent a sixth of a second after the skid ends.
    soundFade_ = Clamp01(soundFade_ + dT * (car().skid() ? 4 : -6));
    if (soundFade_ == 0) {
        return source().Stop();
    }
    // Volume sways by 15 percent and pitch by 5, at different rates, so the loop sounds less even.
    source().volume = masterValume() * (std::sin(10 * timer_) * 0.15f + 1) * soundFade_ * skidValume;
    source().pitch = std::sin(12 * timer_) * 0.05f + 1;
    if (!source().isPlaying()) {
        source().Play();
    }
}

void Skid::UpdateSmoke(float dT) {
    smokeFade_ = Clamp01(smokeFade_ + dT * (car().skid() ? 3 : -4));
    if (smokeFade_ <= kFaintest) {
        return;
    }
    delay_ += dT;
    if (delay_ < kPuffInterval) {
        return;
    }
    // Time left over is dropped, so a long frame still makes just one puff per tyre.
    delay_ = 0;
    for (const Vector3& contact : contactPoint_) {
        const Vector3 world = emmiterTransform_->TransformPoint(contact);
        // Height is fixed in the world, whatever the tilt of the car. At full smoke a slip of 1
        // gives size 0.4, and 1.5 gives size 1.
        smokeParticles_->Emit({.position = Vector3(world.x, kPuffHeight, world.z),
                               .lifetime = kPuffLifetime,
                               .size = SizeBySkid(smokeFade_ * 2 * (car().slip() - 1)),
                               .color = Lerp(kLightSmoke, kDarkSmoke, Engine::Rng().Value())});
    }
}

}  // namespace Tavro
