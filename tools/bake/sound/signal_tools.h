#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/json.h"

namespace Tavro::Bake {

constexpr int kSampleRate = 44100;
constexpr float kSampleTime = 1.0f / kSampleRate;

/// One channel of sound.
using Samples = std::vector<float>;

std::size_t SampleCount(float seconds);

/// A value over time, written as a number or as [[seconds, value], ...] with straight lines between.
class Envelope {
public:
    Envelope(const Json& points, float otherwise);
    float At(float seconds) const;

private:
    struct Point {
        float seconds;
        float value;
    };
    std::vector<Point> points_;
};

/// A two-pole filter that stays stable while its frequency is swept.
class Filter {
public:
    enum class Pass { low, band, high };

    Filter(Pass pass, float frequency, float resonance);
    void Tune(float frequency);
    float Process(float input);

private:
    Pass pass_;
    float damping_;
    float frequency_ = 0;
    float gain_ = 0;
    float band_ = 0;
    float low_ = 0;
};

/// Sound that comes back after a while, duller each time: an echo, a pipe, one wall of a room.
class Echo {
public:
    Echo(float seconds, float feedback, float dullness);
    /// Returns only what comes back.
    float Process(float input);

private:
    Samples line_;
    std::size_t position_ = 0;
    float feedback_;
    float dullness_;
    float dulled_ = 0;
};

/// The reverberation of `dry` alone, which dies away in about `seconds`. Two rooms of slightly different
/// `size` make a stereo pair.
Samples Reverberate(std::span<const float> dry, float seconds, float size);

/// Adds `source` into `target` from a position on, as far as it fits.
void Mix(Samples& target, std::span<const float> source, std::size_t at, float level);

/// Adds what lies beyond `length` onto the start, so that tails ring on across a loop's seam.
void WrapAround(Samples& samples, std::size_t length);

/// Fades what lies beyond `length` into the start, so that a steady sound loops.
void CrossFadeAround(Samples& samples, std::size_t length);

void FadeOut(Samples& samples, float seconds);

/// Scales the sound so that its loudest sample is `peak`. `drive` above 0 rounds the peaks off first.
void Normalize(Samples& samples, float peak, float drive = 0);

}  // namespace Tavro::Bake
