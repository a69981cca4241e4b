/*
 * Signal processing on plain sample buffers. Envelopes, filters and echoes are objects, and the
 * latter two carry state from sample to sample, so a sound must pass through them in order and
 * each signal needs its own. The free functions work on whole buffers: they add reverberation,
 * mix, close loops, fade and set the final loudness. Except for the loop functions, which cut to
 * the given length, they leave buffer sizes alone.
 */
#include "bake/sound/signal_tools.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

/// Smears echoes in time without colouring them.
void Diffuse(Samples& samples, float seconds) {
    constexpr float kFeedback = 0.6f;
    Samples line(SampleCount(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& stored = line[i % line.size()];
        const float delayed = stored;
        stored = samples[i] + delayed * kFeedback;
        // Subtracts the value just stored, so the two lines cannot change places. A single 1 comes
        // out as -0.6, then 0.64 and 0.384, one delay apart.
        samples[i] = delayed - stored * kFeedback;
    }
}

void ScaleToPeak(Samples& samples, float peak) {
    float loudest = 0;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Silence would otherwise be divided by zero or blown up into noise.
    if (loudest < 1e-6f) {
        throw std::runtime_error("the sound is silent");
    }
    for (float& sample : samples) {
        sample *= peak / loudest;
    }
}

}  // namespace

// Rounds to the nearest sample. The time must not be negative, as the result is unsigned.
std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(double{seconds} * kSampleRate));
}

// Takes a list of time and value pairs in rising order of time, or a plain number as a constant.
// At least one point exists afterwards, which `At` relies on.
Envelope::Envelope(const Json& points, float otherwise) {
    for (const Json& point : points) {
        points_.push_back({point.GetFloat(0), point.GetFloat(1)});
    }
    if (points_.empty()) {
        points_.push_back({0, points.AsFloat(otherwise)});
    }
}

float Envelope::At(float seconds) const {
    const auto next =
        std::ranges::find_if(points_, [&](const Point& point) { return point.seconds > seconds; });
    // Before the first point its value holds, as the last one's does after the end. Points at 0 s
    // and 2 s with values 1 and 0 give 0.75 at 0.5 s. Two points at the same time make a jump.
    if (next == points_.begin()) {
        return next->value;
    }
    const Point& last = next[-1];
    return next == points_.end()
               ? last.value
               : Lerp(last.value, next->value, InverseLerp(last.seconds, next->seconds, seconds));
}

Filter::Filter(Pass pass, float frequency, float resonance) : pass_(pass), damping_(1 / resonance) {
    Tune(frequency);
}

void Filter::Tune(float frequency) {
    if (frequency != frequency_) {
        frequency_ = frequency;
        // The tangent runs to infinity at half the sample rate, so the frequency stops at 0.45 of
        // it.
        gain_ = std::tan(kPi * std::min(frequency * kSampleTime, 0.45f));
    }
}

// A state-variable filter with trapezoidal integrators.
float Filter::Process(float input) {
    // Solves the feedback loop for this sample directly, since `high` depends on the very outputs
    // computed from it below.
    const float high = (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
    const float band = gain_ * high + band_;
    const float low = gain_ * band + low_;
    band_ = band + gain_ * high;
    low_ = low + gain_ * band;
    // The damping factor keeps the band's peak at 1, however sharp the resonance.
    return pass_ == Pass::low ? low : pass_ == Pass::high ? high : band * damping_;
}

// At least one sample long, or `position_` would have nothing to wrap around.
Echo::Echo(float seconds, float feedback, float dullness)
    : line_(std::max<std::size_t>(SampleCount(seconds), 1)), feedback_(feedback), dullness_(dullness) {}

float Echo::Process(float input) {
    const float returned = line_[position_];
    // Blends in the previous value, so each trip round the loop loses treble. What is returned has
    // not yet been dulled on this trip.
    dulled_ = LerpUnclamped(returned, dulled_, dullness_);
    // The speck keeps a dying echo out of the denormal range, where arithmetic crawls.
    line_[position_] = input + dulled_ * feedback_ + 1e-20f;
    position_ = (position_ + 1) % line_.size();
    return returned;
}

Samples Reverberate(std::span<const float> dry, float seconds, float size) {
    constexpr float kWallDelays[] = {0.0233f, 0.0277f, 0.0311f, 0.0359f, 0.0401f, 0.0443f, 0.0499f, 0.0541f};
    Samples wet(dry.size());
    for (const float delay : kWallDelays) {
        // The feedback makes each echo fall to a thousandth after `seconds`, leaving the dulling
        // aside: a 0.04 s delay makes 20 trips in 0.8 s, at about 0.71 each.
        Echo wall(delay * size, std::pow(0.001f, delay * size / seconds), 0.35f);
        for (std::size_t i = 0; i < dry.size(); ++i) {
            wet[i] += wall.Process(dry[i]) / std::size(kWallDelays);
        }
    }
    for (const float delay : {0.0113f, 0.0071f, 0.0037f}) {
        Diffuse(wet, delay * size);
    }
    return wet;
}

void Mix(Samples& target, std::span<const float> source, std::size_t at, float level) {
    for (std::size_t i = 0; i < source.size() && at + i < target.size(); ++i) {
        target[at + i] += source[i] * level;
    }
}

void WrapAround(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) {
        // The remainder lets an overhang longer than the clip go round several times: with a
        // length of 100, sample 250 lands on 50.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void CrossFadeAround(Samples& samples, std::size_t length) {
    const std::size_t overlap = samples.size() - length;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(overlap);
        // The first sample becomes the one that followed the cut, so the end runs on into the
        // start. The square roots keep the power even: a quarter of the way in, the weights are
        // 0.5 and 0.87. `samples` must be at least `length` long.
        samples[i] = samples[i] * std::sqrt(progress) + samples[length + i] * std::sqrt(1 - progress);
    }
    samples.resize(length);
}

void FadeOut(Samples& samples, float seconds) {
    const std::size_t count = std::min(SampleCount(seconds), samples.size());
    for (std::size_t left = 0; left < count; ++left) {
        // Counts from the end, so the last sample becomes 0.
        samples[samples.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(count);
    }
}

void Normalize(Samples& samples, float peak, float drive) {
    if (drive > 0) {
        // The drive is the peak before `tanh`. At 3, a sample of half the peak still reaches 0.91
        // against 0.995, so quiet parts come up.
        ScaleToPeak(samples, drive);
        std::ranges::transform(samples, samples.begin(), [](float sample) { return std::tanh(sample); });
    }
    ScaleToPeak(samples, peak);
}

}  // namespace Tavro::Bake
