/*
 * Hangs a copy of the template on each mount point named "exhaust" and drives the copies as one
 * group. Play, StopEmitting and Hide loop over them, while SetLight reaches their lights through
 * one shared material.
 */
#include "race/effects/exhaust_emitters.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/prefab.h"

namespace Tavro {

void ExhaustEmitters::RegisterEmitter(Engine::Node& dummy) {
    if (dummy.name() != "exhaust") {
        return;
    }
    const Ref<Engine::Node> node = template_->Instantiate(&dummy);
    const Ref<Engine::Node> spotLight = node->Find("SpotLight");
    const Ref<Engine::Renderer> light = spotLight->renderer();
    if (lightMaterial_) {
        light->SetMaterial(lightMaterial_);
    } else {
        // The first light makes the material that later ones are given. The template's colour has
        // to be read before black overwrites it.
        lightMaterial_ = light->InstantiateMaterial();
        lightColor_ = lightMaterial_->color();
        SetLight(kBlack);
    }
    node->SetActive(false);
    emitters_.push_back({node, node->GetComponent<Engine::ParticleSystem>()});
}

void ExhaustEmitters::Remove() {
    for (const Emitter& emitter : std::exchange(emitters_, {})) {
        emitter.node->Remove();
    }
    // With the material gone, the next registration makes a new one and reads the colour afresh.
    lightMaterial_ = nullptr;
}

void ExhaustEmitters::Play() {
    for (const Emitter& emitter : emitters_) {
        emitter.node->SetActive(true);
        emitter.particles->Play();
    }
}

void ExhaustEmitters::StopEmitting() {
    for (const Emitter& emitter : emitters_) {
        emitter.particles->Stop();
    }
}

void ExhaustEmitters::Hide() {
    for (const Emitter& emitter : emitters_) {
        emitter.node->SetActive(false);
    }
}

void ExhaustEmitters::SetLight(Rgba color) {
    if (lightMaterial_) {
        lightMaterial_->SetColor(color);
    }
}

}  // namespace Tavro
