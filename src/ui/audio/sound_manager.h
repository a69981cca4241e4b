#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "framework/updatable_object.h"

namespace YarroSDK::Engine {
class AudioSource;
}

namespace YarroSDK::UI {

/// Plays the interface's short sounds, which overlap freely.
///
///     SoundManager::PlayIntarface(Engine::Resources::Load<Engine::AudioClip>("sound/ui/click"));
class SoundManager {
public:
    class ClipState;

    /// A change of either counts for the sounds started after it.
    static float masterVolume();
    static void SetMasterVolume(float volume);
    static float interfaceVolume();
    static void SetInterfaceVolume(float volume);

    /// Plays for `length` seconds, looping a shorter clip, or for the clip's own length if that is 0. Empty,
    /// and silent, when the clip is missing or sound is off.
    static Ref<ClipState> PlayIntarface(const Ref<Engine::AudioClip>& clip, float volume = 1,
                                        bool loop = false, float length = 0, float pitch = 1);
    /// By its key in CachManager. A sound that is not there yet is reported, loaded for next time, and not
    /// played.
    static Ref<ClipState> PlayIntarface(const std::string& clip, float volume = 1, bool loop = false,
                                        float length = 0, float pitch = 1);

    /// All audio pauses while the game has no focus.
    static void SetApplicaionFocusState(bool state);

    /// Hears for the game until an environment brings a camera.
    static void CreateSharedListener();
    static void ReleaseSharedListener();

    /// Ends every sound and restores the volumes.
    static void Shutdown();
};

/// One playing sound. The frame cycle holds it until its time is over; `Remove()` ends it sooner.
class SoundManager::ClipState final : public Object, public IUpdatableObject {
public:
    ClipState(Ref<Engine::AudioSource> source, float length);

    void Remove() override;
    void SetVolumeData(float volume, float masterVolume);
    void SetVolumeData(float volume) { SetVolumeData(volume, masterVolume_); }

private:
    void BeforeUpdate(float deltaTime) override;

    Ref<Engine::AudioSource> source_;
    float length_;
    float progress_ = 0;
    float masterVolume_ = 1;
};

}  // namespace YarroSDK::UI
