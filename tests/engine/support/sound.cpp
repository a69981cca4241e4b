/*
 * Makes test tones, writes clips as WAV files and measures how strongly a frequency sounds in what
 * the mixer puts out. `Tone` and `Recording` take their angles from the same `Phase` at the same
 * rate, so a tone played at normal pitch is found at its own frequency.
 */
#include "tests/engine/support/sound.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/audio/mixer.h"

namespace YarroSDK::Engine {
namespace {

constexpr int kRate = AudioDevice::kLoopbackRate;
/// What one ear hears of a Tone from straight ahead.
constexpr double kCentredTone = 0.298;

double Phase(float hertz, std::size_t frame) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(frame) / kRate;
}

template <class Number>
std::string BytesOf(Number number) {
    // The type decides how many bytes are written, hence the explicit 16-bit and 32-bit types in
    // the headers.
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

std::string Chunk(const std::string& name, const std::string& content) {
    return name + BytesOf(static_cast<std::uint32_t>(content.size())) + content;
}

}  // namespace

Ref<AudioClip> Tone(float hertz, float seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::lround(seconds * kRate)));
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        // Half of 32768, so the peaks stay well inside 16 bits.
        samples[frame] = static_cast<std::int16_t>(16384 * std::sin(Phase(hertz, frame)));
    }
    return Make<AudioClip>(std::move(samples), 1, kRate);
}

std::string WavFile(const AudioClip& clip) {
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    // Two bytes for each channel's sample: a mono clip at 48000 Hz has 96000 bytes a second.
    const auto frameSize = static_cast<std::uint16_t>(2 * channels);
    const std::string format = BytesOf<std::uint16_t>(1) + BytesOf(channels) + BytesOf(clip.sampleRate()) +
                               BytesOf(clip.sampleRate() * frameSize) + BytesOf(frameSize) +
                               BytesOf<std::uint16_t>(16);
    const std::string data(reinterpret_cast<const char*>(clip.samples().data()), clip.samples().size_bytes());
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

Recording::Recording(HeadlessEngine& engine, double seconds) {
    engine.StepFrames(2);
    // Two samples, left and right, make one frame of sound. Half a step is taken off so that
    // rounding adds no extra one: 0.1 s asks for 0.0917 s, which the sixth step passes.
    while (static_cast<double>(samples_.size()) < 2 * kRate * (seconds - HeadlessEngine::kFrameSeconds / 2)) {
        engine.Step();
        const std::span<const float> output = Mixer::instance().output();
        samples_.insert(samples_.end(), output.begin(), output.end());
    }
}

float Recording::Level(float hertz) const {
    // Equal ears of 1 give 1, and a single ear of 1 gives about 0.71.
    return std::hypot(Left(hertz), Right(hertz)) / std::numbers::sqrt2_v<float>;
}

bool Recording::silent() const {
    return std::ranges::all_of(samples_, [](float sample) { return std::abs(sample) < 0.001f; });
}

float Recording::Amplitude(float hertz, std::size_t channel) const {
    const std::size_t frames = samples_.size() / 2;
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Turning each sample by the angle of the wanted frequency lets that frequency add up,
        // whatever its phase, while others largely cancel out.
        sum += static_cast<double>(samples_[2 * frame + channel]) * std::polar(1.0, Phase(hertz, frame));
    }
    // Twice the mean is the sine's amplitude, then scaled so that a centred Tone gives about 1.
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(frames) / kCentredTone);
}

}  // namespace YarroSDK::Engine
