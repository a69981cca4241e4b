#pragma once

#include <span>
#include <vector>

namespace YarroSDK::Engine {

/// OpenAL's current context, over the sound card or over memory.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Without a sound card it warns and mixes into memory, so that the game runs the same, in silence.
    explicit AudioDevice(bool loopback);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Mixes that much sound into memory. A sound card keeps its own time, and this does nothing.
    void Render(float seconds);
    /// What the last Render made: left and right in turn.
    std::span<const float> rendered() const { return rendered_; }

private:
    bool loopback_;
    double framesOwed_ = 0;
    std::vector<float> rendered_;
};

}  // namespace YarroSDK::Engine
