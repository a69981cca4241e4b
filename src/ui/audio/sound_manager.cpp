/*
 * Plays short interface sounds, each on an emitter node of its own, so they can overlap.
 * PlayIntarface sets up the source and wraps it in a ClipState, which enters itself in the active
 * list and the frame cycle, counts its time and removes itself when that is up. The volumes, the
 * active sounds and the shared listener sit in one file-wide state, which Shutdown resets as a
 * whole.
 */
#include "ui/audio/sound_manager.h"

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "framework/application.h"
#include "framework/assets/cach_manager.h"
#include "framework/dev_tools.h"

namespace YarroSDK::UI {
namespace {

using Engine::AudioListener;
using Engine::Node;

constexpr int kPriority = 255;

struct State {
    float masterVolume = 1;
    float interfaceVolume = 1;
    std::vector<Ref<SoundManager::ClipState>> activeClips;
    // Weak, so the node may be gone by the time of release; hence the `inPlay` check there.
    Weak<Node> sharedListener;
} state;

}  // namespace

float SoundManager::masterVolume() {
    return state.masterVolume;
}

void SoundManager::SetMasterVolume(float volume) {
    state.masterVolume = volume;
}

float SoundManager::interfaceVolume() {
    return state.interfaceVolume;
}

void SoundManager::SetInterfaceVolume(float volume) {
    state.interfaceVolume = volume;
}

Ref<SoundManager::ClipState> SoundManager::PlayIntarface(const Ref<Engine::AudioClip>& clip, float volume,
                                                         bool loop, float length, float pitch) {
    const float level = state.masterVolume * state.interfaceVolume;
    if (level == 0 || !clip) {
        return nullptr;
    }
    const auto emitter = Make<Node>("shotAudio");
    emitter->KeepAcrossScenes();
    const auto source = emitter->AddComponent<Engine::AudioSource>();
    source->SetClip(clip);
    source->pitch = pitch;
    // A clip of 1 second asked to last 3 has to loop. The ClipState's time, not the source, ends
    // the sound.
    source->loop = loop || length > clip->length();
    source->priority = kPriority;
    source->Play();

    auto sound = Make<ClipState>(source, length != 0 ? length : clip->length());
    sound->SetVolumeData(volume, level);
    return sound;
}

Ref<SoundManager::ClipState> SoundManager::PlayIntarface(const std::string& clip, float volume, bool loop,
                                                         float length, float pitch) {
    if (CachManager::ContainsSound(clip)) {
        return PlayIntarface(CachManager::GetSound(clip), volume, loop, length, pitch);
    }
    // The part before the first dot names the bundle: "ui.click" is reported as ui:click and loads
    // "ui". Without a dot, the whole key serves as both.
    const std::string bundle = clip.substr(0, clip.find('.'));
    DevTools::Report(fmt::format("Unknown bundle {}:{}", bundle, clip.substr(clip.find('.') + 1)), "",
                     ReportLevel::warning);
    CachManager::LoadSoundAsset(bundle);
    return nullptr;
}

void SoundManager::SetApplicaionFocusState(bool state) {
    // The parameter hides the file-wide `state` in this method.
    if (state) {
        AudioListener::SetVolume(1);
    }
    AudioListener::SetPaused(!state);
}

void SoundManager::CreateSharedListener() {
    // Removes an earlier listener, so calling this twice does not leave two.
    ReleaseSharedListener();
    state.sharedListener = Make<Node>("sharedListener");
    state.sharedListener->AddComponent<AudioListener>();
}

void SoundManager::ReleaseSharedListener() {
    if (state.sharedListener.inPlay()) {
        state.sharedListener->Remove();
    }
}

void SoundManager::Shutdown() {
    ReleaseSharedListener();
    // The list is moved out before the loop, so the erase in each Remove works on the fresh, empty
    // one and does not disturb the iteration. The listener has to be released before this, because
    // the exchange also clears its handle.
    for (const Ref<ClipState>& sound : std::exchange(state, {}).activeClips) {
        sound->Remove();
    }
}

SoundManager::ClipState::ClipState(Ref<Engine::AudioSource> source, float length)
    : source_(std::move(source)), length_(length) {
    // The list and the frame cycle both learn of the sound here, and Remove undoes both.
    state.activeClips.emplace_back(this);
    Application::RegisterUpdatableObject(this);
}

void SoundManager::ClipState::Remove() {
    if (source_.inPlay()) {
        // The node was made for this sound alone, so it goes as a whole, along with the source.
        source_->node().Remove();
    }
    std::erase(state.activeClips, this);
    Application::RemoveUpdatableObject(this);
    Object::Remove();
}

void SoundManager::ClipState::SetVolumeData(float volume, float masterVolume) {
    // Remembered for the overload that takes only a volume: at a level of 0.8, a volume of 0.5
    // sets the source to 0.4.
    masterVolume_ = masterVolume;
    source_->volume = volume * masterVolume;
}

void SoundManager::ClipState::BeforeUpdate(float deltaTime) {
    // Tested before the time is added, so removal comes one update after the length is reached:
    // with a length of 1 and steps of 0.5, on the third.
    if (progress_ >= length_) {
        Remove();
    } else {
        progress_ += deltaTime;
    }
}

}  // namespace YarroSDK::UI
