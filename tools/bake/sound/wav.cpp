/*
 * Builds a WAV file in memory from nested chunks: ToWav writes the format fields and the samples,
 * and Chunk puts a tag and a length before a body.
 */
#include "bake/sound/wav.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <fmt/core.h>

namespace Tavro::Bake {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kIntegerFormat = 1;

// Takes the lowest byte first: 44100 in 4 bytes is 44 AC 00 00 in hexadecimal.
std::string LittleEndian(int64_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(value >> 8 * i);
    }
    return bytes;
}

// The length counts the body alone. Bodies here have an even size, so the padding byte that RIFF
// wants after an odd one does not arise.
std::string Chunk(const std::string& tag, const std::string& body) {
    return tag + LittleEndian(std::ssize(body), 4) + body;
}

}  // namespace

std::string ToWav(const Sound& sound) {
    const int64_t frameSize = int64_t{sound.channels} * kBytesPerSample;
    const std::string format = LittleEndian(kIntegerFormat, 2) + LittleEndian(sound.channels, 2) +
                               LittleEndian(sound.sampleRate, 4) +
                               LittleEndian(sound.sampleRate * frameSize, 4) + LittleEndian(frameSize, 2) +
                               LittleEndian(8L * kBytesPerSample, 2);
    std::string data;
    for (const float sample : sound.samples) {
        // Written as a negation so that NaN, which fails the comparison, throws too.
        if (!(std::abs(sample) <= 1)) {
            throw std::runtime_error(
                fmt::format("sample {} clips: {}", data.size() / kBytesPerSample, sample));
        }
        data += LittleEndian(std::lround(sample * INT16_MAX), kBytesPerSample);
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace Tavro::Bake
