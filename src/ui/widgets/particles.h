#pragma once

#include "ui/element.h"

namespace YarroSDK::Engine {
class ParticleSystem;
}

namespace YarroSDK::UI {

/// A particle effect that is laid out, sized and removed like any element. An effect made for a unit square
/// fills the element. It takes no touches.
class Particles : public Element {
public:
    /// Takes over an instance of an effect's template: `Particles(prefab->Instantiate())`. Throws if it is
    /// empty or has no particle system.
    explicit Particles(Ref<Engine::Node> instance);

    /// Also the effect's renderer. Its settings are in pixels.
    Engine::ParticleSystem& particles() const { return *particles_; }

    /// A length that needs a parent is ignored by the first form of each, and counts as 0 in the others.
    Particles& SetParticleSize(Unit size);
    Particles& SetParticleSize(Unit min, Unit max);
    Particles& SetParticleSpeed(Unit speed);
    Particles& SetParticleSpeed(Unit min, Unit max);
    Particles& SetEmmiterSize(Unit width, Unit height);
    Particles& SetParticleNoise(Unit strength, Unit period);

    Particles& Prewarm(float seconds);
    Particles& Play();
    Particles& Stop();
    Particles& Emit(int count);
    /// Lets the effect outlive the element for that long.
    Particles& DetachParticles(float seconds);

    void SetSize(Vector2 size) override;
    void Update() override;

    /// In the first update, when the element knows its size.
    Signal<Particles&> onEmitterInited;

private:
    Ref<Engine::ParticleSystem> particles_;
    bool emitterInited_ = false;
};

}  // namespace YarroSDK::UI
