#pragma once

#include <cstdint>
#include <optional>

#include "core/animation_curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace YarroSDK::Engine {

/// Plays one clip at a time from its node's place. What is set during a frame is heard from the frame's end.
/// It stops when it is removed or disabled, or its node becomes inactive.
class AudioSource final : public Component {
public:
    /// From 0 to 1; more counts as 1.
    float volume = 1;
    /// A factor on the speed.
    float pitch = 1;
    bool loop = false;
    /// From 0, the most important, to 255. When too many sources play, the least important fall silent.
    int priority = 128;

    /// 0 ignores where the source is; 1 pans it and fades it with distance.
    float spatialBlend = 0;
    /// The blend by distance from the listener, in place of `spatialBlend`.
    std::optional<AnimationCurve> spatialBlendCurve;
    /// The sound halves with each doubling of its distance between these two.
    float minDistance = 1;
    float maxDistance = 500;
    /// Degrees. At 0 the sound comes from one point; at 180, from both sides alike.
    float spread = 0;

    const Ref<AudioClip>& clip() const { return clip_; }
    /// Another clip stops the source.
    void SetClip(Ref<AudioClip> clip);

    /// From the clip's beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_ && !removed(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

private:
    friend class Mixer;

    Ref<AudioClip> clip_;
    bool enabled_ = true;
    bool playing_ = false;
    bool restart_ = false;
};

/// The ear. Sources are heard from the newest listener that is enabled and active, or else from the origin.
class AudioListener final : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    /// A factor on everything that is heard.
    static float volume();
    static void SetVolume(float volume);
    /// While paused every source holds its place.
    static bool paused();
    static void SetPaused(bool paused);

private:
    void Attached() override;

    bool enabled_ = true;
};

}  // namespace YarroSDK::Engine
