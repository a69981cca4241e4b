#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace YarroSDK::Engine {

/// Gives the playing sources the device's voices. The runtime owns the one instance.
class Mixer {
public:
    static constexpr std::size_t kVoiceCount = 32;

    /// Throws std::logic_error while the engine is not running.
    static Mixer& instance();

    explicit Mixer(bool loopback);
    ~Mixer();

    float volume = 1;
    bool paused = false;

    void Add(AudioSource& source);
    void Add(AudioListener& listener);

    /// Makes what the game set in this frame heard.
    void Update(float deltaTime);
    /// The last frame's sound, left and right in turn. Empty when it went to a sound card.
    std::span<const float> output() const { return device_.rendered(); }

private:
    /// A playing source. Its voice is 0 while more important ones have them all.
    struct Channel {
        Ref<AudioSource> source;
        /// Keeps the voice's buffer, whatever clip the source has moved on to.
        Ref<AudioClip> clip;
        unsigned voice = 0;
    };

    struct Buffer {
        Weak<AudioClip> clip;
        unsigned id = 0;
    };

    const Node* FindEar();
    void DropFinished();
    void Sound(Channel& channel, const Node* ear);
    static void Silence(Channel& channel);
    unsigned BufferOf(AudioClip& clip);
    void FreeUnusedBuffers();

    AudioDevice device_;
    /// The most important first.
    std::vector<Channel> channels_;
    std::vector<Buffer> buffers_;
    std::vector<Weak<AudioListener>> listeners_;
};

}  // namespace YarroSDK::Engine
