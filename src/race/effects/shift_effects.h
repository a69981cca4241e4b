#pragma once

#include "race/effects/effect.h"
#include "race/effects/exhaust_emitters.h"

// What is heard and seen when the driver shifts or lifts off.
namespace Tavro {

/// The clunk of a gear going in.
class Gearbox final : public SoundEffect {
public:
    explicit Gearbox(Engine::Node& holder);

    void BindPhysic(CarPhysicView& physicView) override;

private:
    void GearChanged(int gear);

    std::vector<Ref<Engine::AudioClip>> clips_;
};

/// Unburnt fuel going off in the exhaust: a bang, sometimes an echo, and a flash at each pipe.
class Bangs final : public SoundEffect {
public:
    explicit Bangs(Engine::Node& holder);
    void Remove() override;

    void BindPhysic(CarPhysicView& physicView) override;
    void RegisterDummy(Engine::Node& dummy) override { emitters_.RegisterEmitter(dummy); }
    void Update(float dT) override;

private:
    void ThrottleChanged(bool enabled);
    void GearChanged(int gear);
    void CheckPlay();
    void PlayWithEcho(float strength);
    void PlaySingle(float strength);

    std::vector<Ref<Engine::AudioClip>> clips_;
    ExhaustEmitters emitters_;
    /// Seconds left of the flash.
    float playTime_ = 0;
};

/// The valve of a turbocharged car. The boost chases the engine speed, and is let out on lifting off.
class Blowoff final : public SoundEffect {
public:
    explicit Blowoff(Engine::Node& holder);

    void BindPhysic(CarPhysicView& physicView) override;
    void Update(float dT) override;

private:
    void ThrottleChanged(bool enabled);

    /// From the lightest to the heaviest.
    std::vector<Ref<Engine::AudioClip>> clips_;
    /// The boost, from 0 to about 1.
    float currentRatios_ = 0;
    bool fadeOut_ = false;
};

}  // namespace Tavro
