/*
 * Records what the game wants of its sounds; the mixer acts on a source's flags at its next
 * Update, while volume and pause are the mixer's own fields.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace YarroSDK::Engine {

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip != clip_) {
        Stop();
        clip_ = std::move(clip);
    }
}

void AudioSource::Play() {
    if (clip_ && enabled_) {
        playing_ = true;
        // Makes the mixer begin anew even if the source is already playing.
        restart_ = true;
        Mixer::instance().Add(*this);
    }
}

void AudioSource::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        // Enabling it later does not resume the sound; that takes another Play.
        Stop();
    }
}

float AudioListener::volume() {
    return Mixer::instance().volume;
}

void AudioListener::SetVolume(float volume) {
    Mixer::instance().volume = volume;
}

bool AudioListener::paused() {
    return Mixer::instance().paused;
}

void AudioListener::SetPaused(bool paused) {
    Mixer::instance().paused = paused;
}

void AudioListener::Attached() {
    Mixer::instance().Add(*this);
}

}  // namespace YarroSDK::Engine
