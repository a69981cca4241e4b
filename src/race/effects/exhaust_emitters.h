#pragma once

#include <vector>

#include "core/object.h"
#include "core/vectors.h"

namespace YarroSDK::Engine {
class Material;
class Node;
class ParticleSystem;
class Prefab;
}  // namespace YarroSDK::Engine

namespace Tavro {

/// A copy of one template at each exhaust pipe of a car: particles, and a child "SpotLight" that lights the
/// road. The lights of one car share a material.
class ExhaustEmitters {
public:
    explicit ExhaustEmitters(Ref<Engine::Prefab> emitterTemplate) : template_(std::move(emitterTemplate)) {}

    /// Ignores a mount point that is not an exhaust. The new emitter is hidden.
    void RegisterEmitter(Engine::Node& dummy);
    void Remove();
    bool empty() const { return emitters_.empty(); }

    /// Shows them too.
    void Play();
    /// The particles that are out live on.
    void StopEmitting();
    void Hide();

    /// As the template has it.
    Rgba lightColor() const { return lightColor_; }
    void SetLight(Rgba color);

private:
    struct Emitter {
        Ref<Engine::Node> node;
        Ref<Engine::ParticleSystem> particles;
    };

    Ref<Engine::Prefab> template_;
    std::vector<Emitter> emitters_;
    Ref<Engine::Material> lightMaterial_;
    Rgba lightColor_ = kTransparent;
};

}  // namespace Tavro
