/*
 * Plays tones through the engine's audio sources and measures the strength of a frequency in what
 * the mixer puts out. The tests in the fixture start a source with Play, change something, and use
 * Listen to record the result, as a whole or for the left and right ear. They cover volume, pitch,
 * looping, distance, pausing and the sharing of voices. The last test stands apart from the
 * fixture and runs a mixer in a child process without a sound device.
 */
#include <cstdio>
#include <cstdlib>

#include "engine/audio/mixer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "tests/engine/support/sound.h"

namespace YarroSDK::Engine {
namespace {

class AudioTest : public EngineTest {
protected:
    // Puts the source on a new node of its own, so a test can move, disable or remove it without
    // touching another. It loops unless told otherwise, which keeps a short tone sounding for as
    // long as a test listens.
    static Ref<AudioSource> Play(Ref<AudioClip> clip, bool loop = true) {
        auto source = Make<Node>()->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->loop = loop;
        source->Play();
        return source;
    }

    Recording Listen() { return Recording(*this); }
};

TEST_F(AudioTest, PlaysAFileAtItsVolumeAndPitchUntilItEnds) {
    AddAsset("beep.wav", WavFile(*Tone(500, 1)));
    const auto source = Play(Resources::Load<AudioClip>("beep"), false);
    EXPECT_NEAR(Listen().Level(500), 1, 0.03);

    source->volume = 0.25f;
    // Double pitch turns the 500 tone into one of 1000, which is why the next check listens there.
    source->pitch = 2;
    EXPECT_NEAR(Listen().Level(1000), 0.25, 0.02);

    RunFor(0.35);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Listen().silent());
    source->Play();
    EXPECT_FALSE(Listen().silent());
}

TEST_F(AudioTest, LoopGoesOnUntilSomethingStopsIt) {
    // Member functions and lambdas share one signature here, so the loop can treat stopping,
    // removing, disabling, a new clip and an inactive or removed node alike.
    const std::function<void(AudioSource&)> endings[] = {
        &AudioSource::Stop,
        &AudioSource::Remove,
        [](AudioSource& source) { source.SetEnabled(false); },
        [](AudioSource& source) { source.SetClip(Tone(300, 1)); },
        [](AudioSource& source) { source.node().SetActive(false); },
        [](AudioSource& source) { source.node().Remove(); },
    };
    for (const auto& end : endings) {
        const auto source = Play(Tone(500, 0.02f));
        EXPECT_NEAR(Listen().Level(500), 1, 0.03);
        end(*source);
        StepFrames(3);
        EXPECT_TRUE(Listen().silent());
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(AudioTest, PlaceCountsAsMuchAsTheBlendSays) {
    const auto ear = Make<Node>();
    ear->AddComponent<AudioListener>();
    const auto source = Play(Tone(500, 1));
    source->minDistance = 5;
    source->maxDistance = 20;

    struct Case {
        float distance, blend, level;
    };
    // Full level holds up to minDistance, then falls as minDistance / distance: 5 / 10 gives 0.5.
    // Half a blend mixes that with the unplaced level, (1 + 0.5) / 2 = 0.75. Beyond maxDistance
    // the fall stops, so 90 m counts as 20 and gives 5 / 20 = 0.25.
    for (const auto [distance, blend, level] :
         {Case{10, 0, 1}, {3, 1, 1}, {10, 1, 0.5f}, {10, 0.5f, 0.75f}, {90, 1, 0.25f}}) {
        source->node().SetPosition({0, 0, distance});
        source->spatialBlend = blend;
        EXPECT_NEAR(Listen().Level(500), level, 0.03) << distance << " m, blend " << blend;
    }

    // The curve takes over from spatialBlend, which the last case left at 1. It runs from 0 at 2 m
    // to 1 at 5 m, so the same side position sounds centred when near and one-sided when farther
    // off.
    source->spatialBlendCurve = AnimationCurve::Linear(2, 0, 5, 1);
    source->node().SetPosition({2, 0, 0});
    const Recording near = Listen();
    EXPECT_NEAR(near.Left(500), near.Right(500), 0.01);

    source->node().SetPosition({5, 0, 0});
    const Recording right = Listen();
    EXPECT_GT(right.Right(500), 4 * right.Left(500));

    // With the listener turned half round, the unmoved source is on its left.
    ear->SetRotation(AngleAxis(180, kUp));
    const Recording left = Listen();
    EXPECT_GT(left.Left(500), 4 * left.Right(500));
}

TEST_F(AudioTest, PauseHoldsEverySourceInItsPlace) {
    const auto source = Play(Tone(500, 0.3f), false);
    Step();
    AudioListener::SetPaused(true);
    // The wait is longer than the whole 0.3 s clip, so hearing it afterwards shows that its
    // position stood still.
    RunFor(1);
    EXPECT_TRUE(Listen().silent());

    AudioListener::SetPaused(false);
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(Listen().Level(500), 0.5, 0.03);
}

TEST_F(AudioTest, LeastImportantLoopWaitsForAVoice) {
    Play(Tone(500, 1))->priority = 200;
    // These sources fill the mixer's voices while silent themselves, so silence means that the
    // loop of priority 200 got none. It is heard as soon as one of them stops.
    std::vector<Ref<AudioSource>> crowd;
    for (std::size_t voice = 0; voice < Mixer::kVoiceCount; ++voice) {
        crowd.push_back(Play(Tone(1000, 0.1f)));
        crowd.back()->volume = 0;
    }
    EXPECT_TRUE(Listen().silent());
    crowd.front()->Stop();
    EXPECT_NEAR(Listen().Level(500), 1, 0.03);
}

// OpenAL chooses its drivers once for the whole process, so the mixer starts in a process of its own, where
// it finds none that can play.
TEST(SoundCard, WhenNoneAnswersTheGameMixesInSilenceAndSaysSoOnce) {
    // This style starts the test program anew for the child instead of going on from a fork, so
    // OpenAL has not yet chosen its drivers when the variable is set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern is anchored at both ends and allows a single line before the count, so a message
    // repeated in a later update would fail.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "none", 1);
            std::size_t mixed = 0;
            {
                Mixer mixer(false);
                for (int frame = 0; frame < 3; ++frame) {
                    mixer.Update(0.1f);
                }
                mixed = mixer.output().size();
            }
            std::fprintf(stderr, "mixed %zu\n", mixed);
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        "^[^\n]*No sound device answers, so the game runs silent[^\n]*\nmixed 8820\n$");
}

}  // namespace
}  // namespace YarroSDK::Engine
