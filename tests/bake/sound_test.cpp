/*
 * Plays small scores and an engine loop, then judges the samples alone: the pitch of a note, a
 * silent end, the step where a loop wraps round, and the refusal of tracks that cannot be played.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "bake/sound/engine_note.h"
#include "bake/sound/score.h"

namespace Tavro::Bake {
namespace {

/// The jump from a loop's last sample to its first, as a share of the largest jump inside it.
float SeamJump(const Sound& sound) {
    // Needs samples that are not all equal, since the largest inner jump is the divisor.
    float largest = 0;
    for (std::size_t i = 1; i < sound.samples.size(); ++i) {
        largest = std::max(largest, std::abs(sound.samples[i] - sound.samples[i - 1]));
    }
    return std::abs(sound.samples.front() - sound.samples.back()) / largest;
}

Sound Play(std::string_view score) {
    return PlayScore(Json::Parse(score), Json::Parse(R"({"tone": [{"attack": 0.01, "release": 0.2}]})"));
}

TEST(SoundBaker, PlaysANoteAtItsPitch) {
    const Sound sound = Play(R"({"seconds": 1, "tracks": [{"play": "tone", "notes": "C#5"}]})");
    int cycles = 0;
    // Each upward crossing of zero is one cycle, so over one second the count is the frequency:
    // C#5 lies near 554 Hz.
    for (std::size_t i = 1; i < sound.samples.size(); ++i) {
        cycles += sound.samples[i - 1] < 0 && sound.samples[i] >= 0;
    }
    EXPECT_NEAR(cycles, 554, 1);
    EXPECT_EQ(sound.samples.back(), 0);
}

TEST(SoundBaker, LoopsHaveNoSeam) {
    // A ratio of at most 1 means the wrap is no rougher than the steps inside the loop.
    EXPECT_LE(
        SeamJump(Play(R"({"seconds": 0.5, "loop": "wrap", "tracks": [{"play": "tone", "step": 0.5}]})")), 1);
    EXPECT_LE(SeamJump(Play(R"({"seconds": 0.503, "loop": "fade", "tracks": [{"play": "tone"}]})")), 1);

    const Json engine = Json::Parse(R"({"cylinders": [{"strength": 1}, {"strength": 0.6}], "pulseWidth": 0.1,
        "pipeSeconds": 0.005, "pipeReflection": 0.4, "mufflerHertz": 300})");
    EXPECT_LE(SeamJump(RunEngine(engine, 3100)), 1);
}

TEST(SoundBaker, RefusesWhatItCannotPlay) {
    for (const char* track : {R"({"play": "harp"})", R"({"play": "tone", "notes": "H4"})",
                              R"({"play": "tone", "notes": "."})", R"({"play": "tone", "order": "a"})"}) {
        // The track is printed because all four cases share this line.
        EXPECT_THROW(Play(std::string(R"({"seconds": 1, "tracks": [)") + track + "]}"), std::runtime_error)
            << track;
    }
}

}  // namespace
}  // namespace Tavro::Bake
