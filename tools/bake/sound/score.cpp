/*
 * Plays a whole score into a finished clip. Each track's steps become notes on a timeline, which
 * gets its echo and is then added to the output channels and to a shared mono send for the room.
 * After the last track the room is reverberated into each channel, and the channels are cut to the
 * clip's length. Interleaving and normalizing come last, so both sides get the same gain and the
 * balance holds.
 */
#include "bake/sound/score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "bake/sound/instrument.h"
#include "core/text.h"

namespace Tavro::Bake {
namespace {

using Steps = std::vector<std::string>;

// Bars and repeated spaces are there for the reader of a score and take up no step.
Steps Words(std::string_view text) {
    Steps words;
    for (const std::string_view word : Split(text, ' ')) {
        if (!word.empty() && word != "|") {
            words.emplace_back(word);
        }
    }
    return words;
}

/// A track's own notes, or its patterns laid end to end, each repeated to fill a section.
Steps StepsOf(const Json& track, std::size_t stepsInSection) {
    if (!track.Contains("order")) {
        return Words(track.GetString("notes", "x"));
    }
    Steps steps;
    for (const std::string& name : Words(track.GetString("order"))) {
        const Steps pattern = name == "." ? Steps{"."} : Words(track["patterns"].GetString(name));
        // The test for an empty pattern must come first, since the remainder would divide by zero.
        // In a section of 16 steps a pattern of 4 is played four times, while one of 6 throws.
        if (pattern.empty() || stepsInSection % pattern.size() != 0) {
            throw std::runtime_error("the pattern " + name + " does not fill a section evenly");
        }
        for (std::size_t step = 0; step < stepsInSection; ++step) {
            steps.push_back(pattern[step % pattern.size()]);
        }
    }
    return steps;
}

// Adds up the notes joined by "+". The drum marks "x" and "o" are struck at the pitch of A4, "o"
// at less than half the strength.
Samples PlayChord(const Json& instrument, std::string_view chord, float held, Random& random) {
    Samples samples;
    for (const std::string_view name : Split(chord, '+')) {
        const bool drumHit = name == "x" || name == "o";
        const Samples note = PlayNote(instrument, NoteFrequency(drumHit ? "A4" : name), held, random);
        samples.resize(std::max(samples.size(), note.size()));
        Mix(samples, note, 0, name == "o" ? 0.45f : 1);
    }
    return samples;
}

// Keeps references to both JSON values, which must outlive it.
class Performance {
public:
    // The order of the members matters: `Overhang` reads `loop_`, and the buffers need `length_`
    // and then `channels_`. A wrapped clip of 10 s gets buffers of 14 s.
    Performance(const Json& score, const Json& instruments)
        : score_(score),
          instruments_(instruments),
          loop_(score.GetString("loop")),
          length_(SampleCount(score.GetFloat("seconds"))),
          channels_(score.GetBool("stereo") ? 2 : 1, Samples(length_ + SampleCount(Overhang()))),
          room_(channels_.front().size()) {}

    Sound Play() {
        for (const Json& track : score_["tracks"]) {
            Samples samples = PlayNotes(track);
            AddEcho(samples, track["echo"]);
            Place(samples, track);
        }
        for (std::size_t side = 0; side < channels_.size(); ++side) {
            // The second side's room is slightly larger, so its echoes fall at other times and the
            // reverberation sounds wide.
            const float size = side == 0 ? 1 : 1.07f;
            Mix(channels_[side], Reverberate(room_, score_.GetFloat("roomSeconds", 0.8f), size), 0, 1);
            CutToLength(channels_[side]);
        }
        Sound sound{kSampleRate, static_cast<int>(channels_.size()), Interleaved()};
        Normalize(sound.samples, score_.GetFloat("peak", 0.5f), score_.GetFloat("drive"));
        return sound;
    }

private:
    /// How long the playing goes on after the clip's end, to be folded back onto its start.
    float Overhang() const { return loop_ == "wrap" ? 4 : loop_ == "fade" ? 0.25f : 0; }

    Samples PlayNotes(const Json& track) {
        const Json& instrument =
            track.Contains("layers") ? track["layers"] : instruments_[track.GetString("play")];
        if (instrument.empty()) {
            throw std::runtime_error("unknown instrument " + track.GetString("play"));
        }
        // Without any step length, one step spans the clip and its overhang, which suits a single
        // sound.
        const float stepTime =
            track.GetFloat("step", score_.GetFloat("step", score_.GetFloat("seconds") + Overhang()));
        const Steps steps = StepsOf(track, std::lround(score_.GetFloat("section") / stepTime));

        // A piece repeats few notes many times.
        std::map<std::pair<std::string, int>, Samples> played;
        Samples samples(room_.size());
        for (std::size_t step = 0; step < steps.size(); ++step) {
            // Dashes were already counted into the note before them.
            if (steps[step] == "." || steps[step] == "-") {
                continue;
            }
            // "A4 - - ." is held for three steps.
            int held = 1;
            while (step + held < steps.size() && steps[step + held] == "-") {
                ++held;
            }
            // Keyed by length as well, because a held chord has different samples. Repeats are
            // exact copies, including any random part.
            Samples& chord = played[{steps[step], held}];
            if (chord.empty()) {
                chord = PlayChord(instrument, steps[step], static_cast<float>(held) * stepTime, random_);
            }
            // The start is worked out from the step's number, so rounding errors do not add up
            // over a long piece.
            Mix(samples, chord, SampleCount(track.GetFloat("at") + static_cast<float>(step) * stepTime), 1);
        }
        return samples;
    }

    static void AddEcho(Samples& samples, const Json& secondsAndLevel) {
        if (secondsAndLevel.empty()) {
            return;
        }
        const float level = secondsAndLevel.GetFloat(1);
        Echo echo(secondsAndLevel.GetFloat(0), level, 0.5f);
        for (float& sample : samples) {
            // The level sets both the first repeat and the feedback: 0.5 gives repeats of 0.5,
            // 0.25 and 0.125, before dulling.
            sample += echo.Process(sample) * level;
        }
    }

    void Place(const Samples& samples, const Json& track) {
        const float level = track.GetFloat("level", 1);
        for (std::size_t side = 0; side < channels_.size(); ++side) {
            const float pan = side == 0 ? -track.GetFloat("pan") : track.GetFloat("pan");
            // The squares of the two sides add up to the same power at any pan from -1 to 1. A pan
            // of 0.5 gives about 0.71 and 1.22.
            Mix(channels_[side], samples, 0, level * std::sqrt(1 + pan));
        }
        Mix(room_, samples, 0, level * track.GetFloat("room", score_.GetFloat("room")));
    }

    // Every branch leaves `length_` samples, which `Interleaved` relies on. Without a loop there
    // is no overhang to remove, and the last quarter fades out.
    void CutToLength(Samples& channel) const {
        if (loop_ == "wrap") {
            WrapAround(channel, length_);
        } else if (loop_ == "fade") {
            CrossFadeAround(channel, length_);
        } else {
            FadeOut(channel, score_.GetFloat("seconds") / 4);
        }
    }

    Samples Interleaved() const {
        Samples samples;
        for (std::size_t i = 0; i < length_; ++i) {
            for (const Samples& channel : channels_) {
                samples.push_back(channel[i]);
            }
        }
        return samples;
    }

    const Json& score_;
    const Json& instruments_;
    std::string loop_;
    std::size_t length_;
    std::vector<Samples> channels_;
    Samples room_;
    // Shared by the tracks in turn, so a change to one can alter the random parts of those after
    // it.
    Random random_;
};

}  // namespace

Sound PlayScore(const Json& score, const Json& instruments) {
    return Performance(score, instruments).Play();
}

}  // namespace Tavro::Bake
