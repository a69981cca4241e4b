/*
 * Turns the bytes of a WAV file into a clip. Decode lets SDL parse them, copies the samples out of
 * SDL's buffer and hands them to the constructor, which checks the numbers that length() later
 * divides by.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_audio.h>

namespace YarroSDK::Engine {

Ref<AudioClip> AudioClip::Decode(const AssetFile& file) {
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    // SDL_TRUE makes SDL close the stream, on failure too.
    if (!SDL_LoadWAV_RW(stream, SDL_TRUE, &spec, &bytes, &size)) {
        throw std::runtime_error(SDL_GetError());
    }
    // Frees SDL's buffer on each way out, the throws below included.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (spec.format != AUDIO_S16SYS || size < sizeof(std::int16_t)) {
        throw std::runtime_error("it holds no 16-bit samples");
    }

    // An odd last byte is dropped: 5 bytes give 2 samples.
    std::vector<std::int16_t> samples(size / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes, samples.size() * sizeof(std::int16_t));
    return Make<AudioClip>(std::move(samples), spec.channels, spec.freq);
}

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {
    if (channels < 1 || channels > 2 || sampleRate <= 0 || samples_.size() % channels != 0) {
        throw std::invalid_argument("a clip is mono or stereo, at a positive rate");
    }
}

float AudioClip::length() const {
    const std::size_t frames = samples_.size() / channels_;
    return static_cast<float>(frames) / static_cast<float>(sampleRate_);
}

}  // namespace YarroSDK::Engine
