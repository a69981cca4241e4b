#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "tests/engine/support/engine_test.h"

namespace YarroSDK::Engine {

/// A mono sine wave at half of the full level.
Ref<AudioClip> Tone(float hertz, float seconds);
std::string WavFile(const AudioClip& clip);

/// What came out of the mixer over some frames.
class Recording {
public:
    /// Lets two frames pass first, in which the mixer glides to what was just set.
    explicit Recording(HeadlessEngine& engine, double seconds = 0.1);

    /// The amplitude of that frequency in one ear, and in both together. A Tone from straight ahead gives
    /// about 1 in both together.
    float Left(float hertz) const { return Amplitude(hertz, 0); }
    float Right(float hertz) const { return Amplitude(hertz, 1); }
    float Level(float hertz) const;
    bool silent() const;

private:
    float Amplitude(float hertz, std::size_t channel) const;

    std::vector<float> samples_;
};

}  // namespace YarroSDK::Engine
