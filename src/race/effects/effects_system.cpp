/*
 * Builds a car's effects on one node above its root and passes calls on to them in the order in
 * which they were added. The constructor makes the fixed set; binding the physic view adds one
 * more for a car with a compressor. Updates reach an effect only once it is bound.
 */
#include "race/effects/effects_system.h"

#include "engine/scene/node.h"
#include "game/game.h"
#include "game/prefs/game_prefs.h"
#include "race/client/car_physic_view.h"
#include "race/effects/engine_nitro.h"
#include "race/effects/engine_sound.h"
#include "race/effects/shift_effects.h"
#include "race/effects/skid.h"
#include "rules/figures/specifications.h"

namespace Tavro {
namespace {

/// Metres above the ground.
constexpr float kHolderHeight = 0.6f;

float VolumeSetting() {
    const auto& config = Game::prefs().config;
    // A setting of 80 gives a volume of 0.8, and sound switched off gives 0.
    return config.audioOff() ? 0 : static_cast<float>(config.audioValume()) * 0.01f;
}

}  // namespace

EffectsSystem::EffectsSystem(const PhysicData& physicData, Engine::Node& carHolder)
    : effectHolder_(Make<Engine::Node>("EffectSystem", carHolder)), volume_(VolumeSetting()) {
    effectHolder_->SetLocalPosition({0, kHolderHeight, 0});
    Add(Make<Gearbox>(*effectHolder_));
    Add(Make<Skid>(physicData, *effectHolder_));
    Add(Make<EngineSound>(*effectHolder_));
    Add(Make<Bangs>(*effectHolder_));
    Add(Make<Engine_Nitro>(*effectHolder_));
}

void EffectsSystem::Remove() {
    if (removed()) {
        return;
    }
    // The effects go before the node that they were made on.
    for (const Ref<Effect>& effect : effects_) {
        effect->Remove();
    }
    effectHolder_->Remove();
    Object::Remove();
}

void EffectsSystem::Add(Ref<Effect> effect) {
    effect->SetVolume(volume_);
    effects_.push_back(std::move(effect));
}

void EffectsSystem::BindPhyisic(CarPhysicView& physicView) {
    if (!physicView.specifications().deck.compressor.empty()) {
        // Added ahead of the loop below, so that the new effect is bound with the rest; Add gives
        // it the volume.
        Add(Make<Blowoff>(*effectHolder_));
    }
    for (const Ref<Effect>& effect : effects_) {
        effect->BindPhysic(physicView);
    }
}

void EffectsSystem::RegisterDummy(Engine::Node& dummy) {
    for (const Ref<Effect>& effect : effects_) {
        effect->RegisterDummy(dummy);
    }
}

void EffectsSystem::Enable() {
    for (const Ref<Effect>& effect : effects_) {
        effect->SetEnabled(true);
    }
}

void EffectsSystem::Disable() {
    for (const Ref<Effect>& effect : effects_) {
        effect->SetEnabled(false);
    }
}

void EffectsSystem::Update(float dT) {
    for (const Ref<Effect>& effect : effects_) {
        // An unbound effect has no view for car() to dereference.
        if (effect->isBound()) {
            effect->Update(dT);
        }
    }
}

}  // namespace Tavro
