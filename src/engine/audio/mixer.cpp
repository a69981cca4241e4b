/*
 * Gives OpenAL voices to the first kVoiceCount playing sources by priority. Play marks a source
 * and adds a channel; each Update then drops what ended, sorts the rest, starts or adjusts the
 * voices, silences the surplus and lets the device render. The flags playing_ and restart_ on the
 * source are shared by both sides. Clips are uploaded once and found again in buffers_ until
 * nobody holds them.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <AL/al.h>
#include <glm/geometric.hpp>

#include "core/numbers.h"
#include "engine/scene/node.h"

namespace YarroSDK::Engine {
namespace {

constexpr float kLowestPitch = 0.01f;

Mixer* running = nullptr;

struct Placement {
    float gain = 1;
    /// From -1, at the left, to 1.
    float pan = 0;
};

// OpenAL has no blend between flat and positional sound, so it is told only the outcome.
Placement Place(const AudioSource& source, const Node* ear) {
    const Vector3 offset = source.node().position() - (ear ? ear->position() : Vector3());
    const float distance = glm::length(offset);
    const float blend = Clamp01(source.spatialBlendCurve ? source.spatialBlendCurve->Evaluate(distance)
                                                         : source.spatialBlend);
    // Flat sound keeps full gain and no pan. A distance of 0 must stop here too, as it divides
    // below.
    if (!(blend > 0 && distance > 0)) {
        return {};
    }
    const float fadingDistance = std::min(distance, source.maxDistance);
    // With minDistance 1, a distance of 4 fades to 0.25, and a blend of 0.5 makes the gain 0.625.
    // Beyond maxDistance the fade stays where it was there.
    const float fade = fadingDistance > source.minDistance ? source.minDistance / fadingDistance : 1;
    const float side = glm::dot(offset, ear ? ear->right() : kRight) / distance;
    return {Lerp(1.0f, fade, blend), side * blend * Clamp01(1 - source.spread / 180)};
}

ALint StateOf(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

Mixer& Mixer::instance() {
    if (!running) {
        throw std::logic_error("Sound is used while the engine is not running");
    }
    return *running;
}

Mixer::Mixer(bool loopback) : device_(loopback) {
    running = this;
}

Mixer::~Mixer() {
    running = nullptr;
    // Voices go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // The device closes after this body, as a member.
    std::ranges::for_each(channels_, Silence);
    for (const Buffer& buffer : buffers_) {
        alDeleteBuffers(1, &buffer.id);
    }
}

void Mixer::Add(AudioSource& source) {
    // One channel for each source: a second Play only sets restart_.
    if (std::ranges::none_of(channels_, [&](const Channel& channel) { return channel.source == &source; })) {
        channels_.push_back({source});
    }
}

void Mixer::Add(AudioListener& listener) {
    listeners_.emplace_back(listener);
}

void Mixer::Update(float deltaTime) {
    DropFinished();
    const auto priority = [](const Channel& channel) { return channel.source->priority; };
    if (!std::ranges::is_sorted(channels_, {}, priority)) {
        // Stable, so that sources of equal priority keep their order and do not take voices from
        // each other from frame to frame.
        std::ranges::stable_sort(channels_, {}, priority);
    }

    alListenerf(AL_GAIN, Clamp01(volume));
    const Node* ear = FindEar();
    for (std::size_t index = 0; index < channels_.size(); ++index) {
        Channel& channel = channels_[index];
        if (index < kVoiceCount) {
            Sound(channel, ear);
        } else {
            // A loop waits for a voice; a single sound would come too late.
            Silence(channel);
            // A single sound is thereby dropped by the next Update. A loop keeps its channel and,
            // having lost its voice, starts from the beginning when it gets one.
            channel.source->playing_ = channel.source->loop;
        }
    }
    FreeUnusedBuffers();
    device_.Render(deltaTime);
}

const Node* Mixer::FindEar() {
    std::erase_if(listeners_, [](const Weak<AudioListener>& listener) { return !listener.inPlay(); });
    const auto newest = std::find_if(listeners_.rbegin(), listeners_.rend(), [](const auto& listener) {
        return listener->enabled() && listener->node().activeInHierarchy();
    });
    return newest == listeners_.rend() ? nullptr : &(*newest)->node();
}

void Mixer::DropFinished() {
    for (Channel& channel : channels_) {
        AudioSource& source = *channel.source;
        // A stopped voice does not count as ended if Play was called since, or the new sound would
        // be dropped before it began. A channel without a voice has not started yet.
        const bool ended = channel.voice != 0 && !source.restart_ && StateOf(channel.voice) == AL_STOPPED;
        if (ended || !source.isPlaying() || !source.node().activeInHierarchy()) {
            source.Stop();
            Silence(channel);
        }
    }
    std::erase_if(channels_, [](const Channel& channel) { return !channel.source->isPlaying(); });
}

void Mixer::Sound(Channel& channel, const Node* ear) {
    AudioSource& source = *channel.source;
    if (std::exchange(source.restart_, false)) {
        // Deleting the voice makes the block below build a new one, from the start and with the
        // source's present clip.
        Silence(channel);
    }
    if (channel.voice == 0) {
        channel.clip = source.clip();
        alGenSources(1, &channel.voice);
        alSourcei(channel.voice, AL_BUFFER, static_cast<ALint>(BufferOf(*channel.clip)));
        // Positions are relative to the listener, as Place has already worked out the direction.
        alSourcei(channel.voice, AL_SOURCE_RELATIVE, AL_TRUE);
    }

    const auto [gain, pan] = Place(source, ear);
    alSourcef(channel.voice, AL_GAIN, Clamp01(source.volume) * gain);
    // Zero and negative pitches are raised to the lowest, so a sound that does not loop still
    // reaches its end.
    alSourcef(channel.voice, AL_PITCH, std::max(source.pitch, kLowestPitch));
    alSourcei(channel.voice, AL_LOOPING, source.loop);
    // A point on the half circle in front of the listener, at distance 1: a pan of 0.6 gives (0.6,
    // 0, -0.8). The clamp keeps rounding from putting a negative number under the root.
    alSource3f(channel.voice, AL_POSITION, pan, 0, -std::sqrt(Clamp01(1 - pan * pan)));

    const ALint state = StateOf(channel.voice);
    if (paused && state == AL_PLAYING) {
        alSourcePause(channel.voice);
    } else if (!paused && (state == AL_INITIAL || state == AL_PAUSED)) {
        alSourcePlay(channel.voice);
    }
}

void Mixer::Silence(Channel& channel) {
    if (channel.voice != 0) {
        alDeleteSources(1, &channel.voice);
        channel.voice = 0;
        channel.clip = nullptr;
    }
}

unsigned Mixer::BufferOf(AudioClip& clip) {
    const auto known =
        std::ranges::find_if(buffers_, [&](const Buffer& buffer) { return buffer.clip == &clip; });
    if (known != buffers_.end()) {
        return known->id;
    }
    Buffer& buffer = buffers_.emplace_back(Buffer{clip});
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 clip.samples().data(), static_cast<ALsizei>(clip.samples().size_bytes()), clip.sampleRate());
    return buffer.id;
}

void Mixer::FreeUnusedBuffers() {
    // Deleting inside the condition works because erase_if tests each element once. A clip that a
    // voice plays is held by its channel, so its buffer is not freed here.
    std::erase_if(buffers_, [](const Buffer& buffer) {
        if (!buffer.clip) {
            alDeleteBuffers(1, &buffer.id);
        }
        return !buffer.clip;
    });
}

}  // namespace YarroSDK::Engine
