/*
 * Links effects to a car's physic view and gives a sound effect its one audio source, reused from
 * clip to clip.
 */
#include "race/effects/effect.h"

#include "core/random.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "race/client/car_physic_view.h"

namespace Tavro {

void Effect::BindPhysic(CarPhysicView& physicView) {
    physicView_ = physicView;
}

SoundEffect::SoundEffect(Engine::Node& holder) : source_(holder.AddComponent<Engine::AudioSource>()) {
    source_->spatialBlend = 1;
    source_->spread = 30;
    source_->minDistance = 5;
    source_->maxDistance = 25;
}

void SoundEffect::SetVolume(float volume) {
    // The base keeps the level for masterValume(), and the source takes it at once.
    Effect::SetVolume(volume);
    source_->volume = volume;
}

void SoundEffect::Play(const Ref<Engine::AudioClip>& clip, bool loop) {
    source_->SetClip(clip);
    source_->loop = loop;
    source_->Play();
}

void SoundEffect::PlayOneOf(const std::vector<Ref<Engine::AudioClip>>& clips) {
    // Checked first, so that Pick is not given an empty list.
    if (!clips.empty()) {
        Play(Engine::Rng().Pick(clips));
    }
}

}  // namespace Tavro
