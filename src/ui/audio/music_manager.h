#pragma once

#include <string>

#include "core/callback.h"

namespace YarroSDK::Engine {
class AudioClip;
}

namespace YarroSDK::UI {

/// Plays one looping track at a time, and fades between tracks. Its level is globalVolume times
/// correntVolume. Nothing can be played before Init.
class MusicManager {
public:
    enum class PlayerState { fadeIn = 0, fadeOut = 1, switchTrack = 2, loop = 3, mute = 4 };

    static void Init();
    static void RemoveManager();

    /// Fades in from silence, or across from the current track. Does nothing if this is the current track,
    /// even one that is fading out.
    static void Play(const Ref<Engine::AudioClip>& clip);
    /// The main asset of the bundle "music/music-" + `name`. `readyToPlay` runs once it has started.
    static void Play(const std::string& name, Action readyToPlay);
    /// Fades out; when forced, within one frame.
    static void Disable(bool forced);

    static PlayerState playerState();
    static float correntVolume();
    static void SetCorrentVolume(float volume);
    /// The player's setting.
    static void SetGlobalVolume(float volume);
};

}  // namespace YarroSDK::UI
