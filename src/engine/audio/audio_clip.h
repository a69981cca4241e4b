#pragma once

#include <cstdint>
#include <vector>

#include "engine/resources/asset.h"

namespace YarroSDK::Engine {

/// A recording in memory: 16-bit samples, mono or interleaved stereo. Only a mono clip can be panned.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".wav"};
    static Ref<AudioClip> Decode(const AssetFile& file);

    /// Throws std::invalid_argument unless there are one or two channels, a rate and a whole number of
    /// frames.
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);

    std::span<const std::int16_t> samples() const { return samples_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    /// In seconds, at pitch 1.
    float length() const;

private:
    std::vector<std::int16_t> samples_;
    int channels_;
    int sampleRate_;
};

}  // namespace YarroSDK::Engine
