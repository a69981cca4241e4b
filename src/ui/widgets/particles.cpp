/*
 * Wraps the node of a particle effect as an element. The constructor reparents the node, hands it
 * to the base class and then looks up its particle system, on which the chained setters and
 * playback calls act. Lengths become pixels when a setter is called, so they have to be set again
 * to follow a change of the screen.
 */
#include "ui/widgets/particles.h"

#include <stdexcept>

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "ui/cashed_object.h"
#include "ui/element_pool.h"

namespace YarroSDK::UI {
namespace {

// Runs before the base class is built, so an empty instance has to be refused here, ahead of its
// first use.
std::unique_ptr<CashedObject> InitGO(Ref<Engine::Node> instance) {
    if (!instance) {
        throw std::invalid_argument("Particles element must create game objects");
    }
    instance->SetParent(&ElementPool::guiCashRoot());
    return std::make_unique<CashedObject>(std::move(instance));
}

float PixelsOrZero(Unit length) {
    return length.ToPixels().value_or(0);
}

}  // namespace

Particles::Particles(Ref<Engine::Node> instance)
    : Element(InitGO(std::move(instance))), particles_(gameObject().FindComponent<Engine::ParticleSystem>()) {
    if (!particles_) {
        throw std::invalid_argument("Particle element have not particle system");
    }
    gameObject().SetName("Particles " + std::to_string(iUID()));
    SetSharedMaterial(particles_->material());
    IgnoreEvents();
}

Particles& Particles::SetParticleSize(Unit size) {
    // `Percent(50)` leaves the old sizes in place here, but as the `min` of the other form it is
    // stored as 0.
    return size.ToPixels() ? SetParticleSize(size, size) : *this;
}

Particles& Particles::SetParticleSize(Unit min, Unit max) {
    particles_->settings.size = {PixelsOrZero(min), PixelsOrZero(max)};
    return *this;
}

Particles& Particles::SetParticleSpeed(Unit speed) {
    return speed.ToPixels() ? SetParticleSpeed(speed, speed) : *this;
}

Particles& Particles::SetParticleSpeed(Unit min, Unit max) {
    particles_->settings.speed = {PixelsOrZero(min), PixelsOrZero(max)};
    return *this;
}

Particles& Particles::SetEmmiterSize(Unit width, Unit height) {
    particles_->settings.shape.scale = {PixelsOrZero(width), PixelsOrZero(height), 0};
    return *this;
}

Particles& Particles::SetParticleNoise(Unit strength, Unit period) {
    Engine::ParticleNoise& noise = particles_->settings.noise;
    noise.strength = {Vector2(PixelsOrZero(strength)), 0};
    // The frequency is the inverse of the period: 50 pixels give 0.02. A period of 0 has no
    // inverse and keeps the former frequency, though the strength is still applied.
    if (const float pixels = PixelsOrZero(period); pixels != 0) {
        noise.frequency = 1 / pixels;
    }
    return *this;
}

Particles& Particles::Prewarm(float seconds) {
    particles_->Simulate(seconds);
    return *this;
}

Particles& Particles::Play() {
    particles_->Play();
    return *this;
}

Particles& Particles::Stop() {
    particles_->Stop();
    return *this;
}

Particles& Particles::Emit(int count) {
    particles_->Emit(count);
    return *this;
}

Particles& Particles::DetachParticles(float seconds) {
    if (!removed()) {
        cashedObject().DetachObject();
        gameObject().RemoveAfter(seconds);
    }
    return *this;
}

void Particles::SetSize(Vector2 size) {
    if (SizeDiffers(size)) {
        gameObject().SetLocalScale({size, 0});
        Element::SetSize(size);
    }
}

void Particles::Update() {
    Element::Update();
    // The flag is set before the signal is raised, so a handler that updates the element again
    // does not raise it twice.
    if (!std::exchange(emitterInited_, true)) {
        onEmitterInited.Raise(*this);
    }
}

}  // namespace YarroSDK::UI
