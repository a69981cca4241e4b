#pragma once

#include <string>
#include <vector>

namespace Tavro::Bake {

struct Sound {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;  ///< From -1 to 1, the channels taking turns.
};

/// The sound as a 16-bit WAV file. Throws if a sample would clip or is not a number.
std::string ToWav(const Sound& sound);

}  // namespace Tavro::Bake
