#pragma once

#include <cstdint>

#include "race/effects/effect.h"
#include "race/effects/exhaust_emitters.h"

namespace Tavro {

/// Flames at the exhaust pipes, their flickering light and their hiss, for as long as the nitro is on.
class Engine_Nitro final : public SoundEffect {
public:
    explicit Engine_Nitro(Engine::Node& holder);
    void Remove() override;

    void BindPhysic(CarPhysicView& physicView) override;
    void RegisterDummy(Engine::Node& dummy) override { flames_.RegisterEmitter(dummy); }
    void Update(float dT) override;

private:
    enum class Routine : std::uint8_t { idle, flame, fadeIn, fadeOut };

    void NitroStstusChanged(bool enabled);
    void Shine(float share) { flames_.SetLight(flames_.lightColor() * share); }

    Ref<Engine::AudioClip> onClip_;
    Ref<Engine::AudioClip> loopClip_;
    Ref<Engine::AudioClip> offClip_;
    ExhaustEmitters flames_;
    Routine currentRoutine_ = Routine::idle;
    /// Seconds.
    float routineProgress_ = 0;
};

}  // namespace Tavro
