/*
 * Synthesizes notes from layers described in JSON. Each layer passes through oscillator, filters
 * and loudness in that order, then fades out, and the layers are added up at their delays. The
 * caller's random generator is handed all the way down and supplies noise and starting phases, so
 * the order of the calls affects the sound. Note names are turned into frequencies separately.
 */
#include "bake/sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/enum_names.h"
#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

NAMED_ENUM(Wave, int, sine, triangle, saw, square, noise);

/// A saw whose jump is rounded over two samples, so that it does not alias.
float Saw(float phase, float step) {
    // `step` is the phase gained per sample, so the corrections reach one sample to either side of
    // the jump. Both bring the value towards 0 there: with a step of 0.1, phase 0.05 gives -0.9 +
    // 0.25 = -0.65.
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

// Rounds down, so negative phases from frequency modulation wrap as well: -0.25 becomes 0.75.
float Fraction(float value) {
    return value - std::floor(value);
}

float WaveAt(Wave wave, float phase, float step, Random& random) {
    switch (wave) {
        case Wave::sine: return std::sin(2 * kPi * phase);
        // The quarter-cycle shift makes it start at 0 and peak at phase 0.25, like the sine.
        case Wave::triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
        case Wave::saw: return Saw(phase, step);
        // Two saws half a cycle apart cancel each other's slope, leaving -1 and then 1, with both
        // jumps rounded.
        case Wave::square: return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
        case Wave::noise: break;
    }
    return random.Range(-1.0f, 1.0f);
}

// Adds to what `samples` holds, so that detuned copies can share a buffer.
void AddOscillator(Samples& samples, const Json& layer, float frequency, float phase, Random& random) {
    const std::optional<Wave> wave = EnumFromName<Wave>(layer.GetString("wave", "sine"));
    if (!wave) {
        throw std::runtime_error("unknown wave " + layer.GetString("wave"));
    }
    const Envelope bend(layer["bend"], 1);
    const Envelope fmDepth(layer["fmDepth"], 0);
    const float fmFrequency = frequency * layer.GetFloat("fmRatio");
    const float vibratoRate = layer["vibrato"].GetFloat(0);
    const float vibratoDepth = layer["vibrato"].GetFloat(1);

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * kSampleTime;
        const float vibrato = vibratoDepth > 0 ? vibratoDepth * std::sin(2 * kPi * vibratoRate * time) : 0;
        const float fm = fmFrequency > 0 ? fmDepth.At(time) * std::sin(2 * kPi * fmFrequency * time) : 0;
        const float step = frequency * bend.At(time) * (1 + vibrato) * kSampleTime;
        // Modulation shifts the phase for this reading alone. Bend and vibrato change the step
        // instead, which is summed up, so the pitch can glide without a jump in the wave.
        samples[i] += WaveAt(*wave, Fraction(phase + fm), step, random);
        phase = Fraction(phase + step);
    }
}

void ApplyFilters(Samples& samples, const Json& layer) {
    constexpr std::pair<const char*, Filter::Pass> kFilters[] = {
        {"highPass", Filter::Pass::high}, {"bandPass", Filter::Pass::band}, {"lowPass", Filter::Pass::low}};
    for (const auto& [key, pass] : kFilters) {
        if (layer.Contains(key)) {
            const Envelope frequency(layer[key], 0);
            Filter filter(pass, frequency.At(0), layer.GetFloat("resonance", 0.7f));
            for (std::size_t i = 0; i < samples.size(); ++i) {
                // Retunes before each sample so that the cutoff can sweep; the filter keeps its
                // state meanwhile.
                filter.Tune(frequency.At(static_cast<float>(i) * kSampleTime));
                samples[i] = filter.Process(samples[i]);
            }
        }
    }
}

void ApplyLoudness(Samples& samples, const Json& layer) {
    const Envelope level(layer["level"], 1);
    const float attack = layer.GetFloat("attack", 0.001f);
    const float decay = layer.GetFloat("decay");
    const float drive = layer.GetFloat("drive");
    const float tremoloRate = layer["tremolo"].GetFloat(0);
    const float tremoloDepth = layer["tremolo"].GetFloat(1);

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * kSampleTime;
        // Starts at full loudness and dips by the depth: 0.4 swings between 1 and 0.6.
        const float tremolo = 1 - tremoloDepth * (0.5f - 0.5f * std::cos(2 * kPi * tremoloRate * time));
        const float sample = samples[i] * Clamp01(time / attack) * (decay > 0 ? std::exp(-time / decay) : 1);
        // Attack and decay come before the drive, so the distortion eases as the note dies.
        // Tremolo and level come after it and change the loudness alone.
        samples[i] = (drive > 0 ? std::tanh(sample * drive) : sample) * tremolo * level.At(time);
    }
}

Samples PlayLayer(const Json& layer, float frequency, float held, Random& random) {
    // After six time constants a struck sound is 52 dB down. It rings that long however short the note is.
    const float decay = layer.GetFloat("decay");
    // A layer with a decay but no release ignores `held`: a decay of 0.5 s gives 3 s of sound.
    const bool struck = decay > 0 && !layer.Contains("release");
    const float release = struck ? decay : layer.GetFloat("release", 0.01f);
    Samples samples(SampleCount(struck ? 6 * decay : held + release));

    // A layer with its own `hertz` sounds the same pitch for every note.
    frequency = layer.GetFloat("hertz", frequency * layer.GetFloat("ratio", 1));
    if (const float detune = layer.GetFloat("detune"); detune > 0) {
        // The uneven middle offset keeps the copies from beating in one regular pattern. At 440 Hz
        // a detune of 0.01 gives about 435.6, 440.6 and 444.4 Hz.
        for (const float side : {-1.0f, 0.13f, 1.0f}) {
            AddOscillator(samples, layer, frequency * (1 + side * detune), random.Value(), random);
        }
    } else {
        AddOscillator(samples, layer, frequency, 0, random);
    }
    ApplyFilters(samples, layer);
    ApplyLoudness(samples, layer);
    FadeOut(samples, release);
    return samples;
}

}  // namespace

Samples PlayNote(const Json& instrument, float frequency, float held, Random& random) {
    Samples note;
    for (const Json& layer : instrument) {
        const Samples samples = PlayLayer(layer, frequency, held, random);
        const std::size_t start = SampleCount(layer.GetFloat("delay"));
        // `Mix` drops what lies past the end of its target, so the note has to grow first.
        note.resize(std::max(note.size(), start + samples.size()));
        Mix(note, samples, start, 1);
    }
    return note;
}

float NoteFrequency(std::string_view note) {
    // A letter's position is its number of semitones above C: D is 2, F is 5, B is 11.
    constexpr std::string_view kSemitones = "C D EF G A B";
    const std::size_t letter = note.empty() ? std::string_view::npos : kSemitones.find(note.front());
    const int accidental = note.size() < 2 ? 0 : note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const auto octave =
        letter < kSemitones.size() ? ParseNumber<int>(note.substr(accidental ? 2 : 1)) : std::nullopt;
    if (!octave) {
        throw std::runtime_error("unknown note " + std::string(note));
    }
    // A is 9 semitones above C, hence the -9. "C#5" gives 12 + 0 + 1 - 9 = 4, about 554 Hz.
    const int aboveA4 = 12 * (*octave - 4) + static_cast<int>(letter) + accidental - 9;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

}  // namespace Tavro::Bake
