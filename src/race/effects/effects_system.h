#pragma once

#include <span>
#include <vector>

#include "core/object.h"

namespace YarroSDK::Engine {
class Node;
}

namespace Tavro {

class CarPhysicView;
class Effect;
struct PhysicData;

/// The sounds, flames and smoke of one car model. They follow its physic view, so a car that is never bound
/// stays still and silent. The sound setting is read once, here.
class EffectsSystem final : public Object {
public:
    /// Hangs below the car's root. Throws if one of the effects' resources is missing.
    EffectsSystem(const PhysicData& physicData, Engine::Node& carHolder);
    void Remove() override;

    void BindPhyisic(CarPhysicView& physicView);
    /// A mount point of the body. Each "exhaust" gets its flames.
    void RegisterDummy(Engine::Node& dummy);
    /// The engine is heard only while enabled.
    void Enable();
    void Disable();
    void Update(float dT);

    std::span<const Ref<Effect>> effects() const { return effects_; }

private:
    void Add(Ref<Effect> effect);

    Ref<Engine::Node> effectHolder_;
    float volume_;
    std::vector<Ref<Effect>> effects_;
};

}  // namespace Tavro
