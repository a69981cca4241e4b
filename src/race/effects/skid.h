#pragma once

#include <array>

#include "core/vectors.h"
#include "race/effects/effect.h"

namespace YarroSDK::Engine {
class ParticleSystem;
}

namespace Tavro {

struct PhysicData;

/// The squeal and the smoke of the rear tyres while they spin.
class Skid final : public SoundEffect {
public:
    /// The squeal's share of the effect volume.
    static constexpr float skidValume = 0.3f;

    Skid(const PhysicData& physicData, Engine::Node& holder);

    void Update(float dT) override;

private:
    void UpdateSound(float dT);
    void UpdateSmoke(float dT);

    Ref<Engine::Node> emmiterTransform_;
    Ref<Engine::ParticleSystem> smokeParticles_;
    /// At each rear tyre, in the emitter's space.
    std::array<Vector3, 2> contactPoint_;
    // From 0 to 1.
    float soundFade_ = 0;
    float smokeFade_ = 0;
    // Seconds: since it was bound, and since the last puff.
    float timer_ = 0;
    float delay_ = 0;
};

}  // namespace Tavro
