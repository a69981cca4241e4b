/*
 * Drives a car frame by frame with made-up snapshots and checks what its effects do, both in the
 * samples the mixer puts out and in the state of the audio sources, flames and smoke. Build makes
 * the car, binds its view and enables the effects; Drive then feeds in a snapshot, updates the car
 * and steps the game, in that order. Frame and Hold return the mono sound of those steps, which
 * the free functions reduce to a level, a largest step or a pitch. A test that changes the audio
 * settings does so before Build.
 */
#include "race/effects/engine_sound.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "catalogues/cars.h"
#include "engine/audio/mixer.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "game/game.h"
#include "game/prefs/game_prefs.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"
#include "race/client/car_physic_view.h"
#include "race/effects/effect.h"
#include "race/effects/effects_system.h"
#include "race/effects/engine_nitro.h"
#include "race/effects/skid.h"
#include "rules/figures/specifications.h"
#include "tests/game/support/game_test.h"
#include "tests/rules/support/catalogues.h"
#include "ui/camera/camera3d.h"

namespace Tavro {
namespace {

using Engine::AudioDevice;
using Engine::Mixer;

constexpr float kFrame = 1.0f / 60;
constexpr int kRate = AudioDevice::kLoopbackRate;

/// Where mono sound of the mixer rose or fell the most from one sample to the next.
float LargestStep(std::span<const float> mono) {
    float largest = 0;
    // Starts at 1 because each sample is compared with the one before it; fewer than two samples
    // give 0.
    for (std::size_t i = 1; i < mono.size(); ++i) {
        largest = std::max(largest, std::abs(mono[i] - mono[i - 1]));
    }
    return largest;
}

// Root mean square, the level of the sound whatever its sign: samples of 0.5 and -0.5 give 0.5.
// The span must not be empty, as the mean divides by its size.
float Rms(std::span<const float> mono) {
    double sum = 0;
    for (const float sample : mono) {
        sum += static_cast<double>(sample) * sample;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(mono.size())));
}

// One bin of a Fourier transform: the part of the sound at this frequency adds up against the
// turning phasor, while the rest largely cancels. The sum is not divided by the length, so results
// compare only between spans of equal length.
float Magnitude(std::span<const float> mono, double hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        sum += static_cast<double>(mono[i]) *
               std::polar(1.0, 2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate);
    }
    return static_cast<float>(std::abs(sum));
}

/// The fundamental whose first three harmonics carry the most, searched in 2 Hz steps.
float Fundamental(std::span<const float> mono) {
    float best = 0;
    float bestScore = 0;
    for (int hertz = 40; hertz <= 800; hertz += 2) {
        // Adding three harmonics keeps a strong overtone from being taken for the note. With peaks
        // at 100, 200 and 300 Hz, the candidate 100 collects all three, while 200 looks at 200,
        // 400 and 600 and collects one.
        const float score = Magnitude(mono, hertz) + Magnitude(mono, 2 * hertz) + Magnitude(mono, 3 * hertz);
        // Strictly greater, so the lowest of equally good pitches wins and pure silence gives 0.
        if (score > bestScore) {
            bestScore = score;
            best = static_cast<float>(hertz);
        }
    }
    return best;
}

/// One car in an empty scene, heard from beside it, its effects enabled as at the countdown.
class EngineSoundTest : public GameTest {
protected:
    EngineSoundTest() {
        Car::AppStarted();
        Load();
        ear_->SetPosition({3, 1.2f, 0});
        ear_->Activate();
    }

    ~EngineSoundTest() override {
        for (const Ref<Car>& car : cars_) {
            car->Remove();
        }
        ear_->Remove();
    }

    // The view is bound first, then three frames pass, and only then are the effects enabled. The
    // vectors hold Refs, so the returned car stays where it is when another is built, and lives
    // until teardown.
    Car& Build(const DeckSnapshot& deck = Testing::DeckOf({}, 1)) {
        const CarPrefab& prefab = *Cars::GetPrefab(CarPrefabID::newPremCar);
        cars_.push_back(Make<Car>(CarInfo{&prefab, prefab.skinVariants.front().defaultVisual}));
        views_.push_back(Make<CarPhysicView>(0, Specifications(Testing::GameCards(), prefab, deck)));
        Car& car = *cars_.back();
        car.GetSkin();
        car.BindPhysic(*views_.back());
        StepFrames(3);
        car.GetSkin().effects().Enable();
        return car;
    }

    /// Runs a frame in which the race server reports the car so.
    void Drive(Car& car, const CarSnapshot& snapshot) {
        // The newest view gets the snapshot, so the car passed in must be the one built last.
        views_.back()->Update(snapshot);
        car.Update(kFrame);
        Step(kFrame);
    }

    // Runs whole frames until the time is reached, so it rounds up: 0.18 seconds takes 11 frames,
    // as ten cover only about 0.167.
    void DriveFor(Car& car, const CarSnapshot& snapshot, float seconds) {
        for (float driven = 0; driven < seconds; driven += kFrame) {
            Drive(car, snapshot);
        }
    }

    /// Runs a frame at that engine speed, and gives what the mixer made of it, left and right mixed.
    std::vector<float> Frame(Car& car, float rpm, bool throttle = true) {
        Drive(car, {.rpm = static_cast<std::int16_t>(std::lround(rpm)),
                    .activeGear = 3,
                    .throttleEnabled = throttle,
                    .started = true});
        const std::span<const float> output = Mixer::instance().output();
        // The output interleaves left and right, so entries 2 * i and 2 * i + 1 belong to one
        // moment.
        std::vector<float> mono(output.size() / 2);
        for (std::size_t i = 0; i < mono.size(); ++i) {
            mono[i] = (output[2 * i] + output[2 * i + 1]) / 2;
        }
        return mono;
    }

    // Joins the frames end to end into one unbroken sound, long enough to measure a pitch in.
    std::vector<float> Hold(Car& car, float rpm, int frames) {
        std::vector<float> sound;
        for (int i = 0; i < frames; ++i) {
            const std::vector<float> frame = Frame(car, rpm);
            sound.insert(sound.end(), frame.begin(), frame.end());
        }
        return sound;
    }

    // Gives the first effect of the car that is a T. A missing one throws, which fails the test at
    // once instead of handing back a null.
    template <class T>
    static const T& EffectOf(Car& car) {
        for (const Ref<Effect>& effect : car.GetSkin().effects().effects()) {
            if (const auto* found = dynamic_cast<const T*>(effect.get())) {
                return *found;
            }
        }
        throw std::logic_error("no such effect");
    }

    static const EngineSound& EngineOf(Car& car) { return EffectOf<EngineSound>(car); }

private:
    const Ref<MainGameCamera> ear_ = Make<MainGameCamera>();
    std::vector<Ref<Car>> cars_;
    std::vector<Ref<CarPhysicView>> views_;
};

TEST_F(EngineSoundTest, ARisingEngineRisesInPitchWithoutAGapOrAClickAtABandChange) {
    Car& car = Build();
    Hold(car, 1000, 20);

    // Held engine speeds, one in each band: the note follows them up.
    std::vector<float> notes;
    for (const float rpm : {1300.0f, 2200.0f, 3400.0f, 5000.0f, 7000.0f}) {
        // The sound of these six frames is dropped, which keeps the jump in engine speed out of
        // the measured note.
        Hold(car, rpm, 6);
        // Fifteen frames are a quarter of a second, which tells pitches about 4 Hz apart; a single
        // frame could tell only some 60 Hz.
        notes.push_back(Fundamental(Hold(car, rpm, 15)));
        fmt::print("{} rpm: {} Hz\n", rpm, notes.back());
    }
    // With less_equal the order has to be strict: a note equal to the one before it fails as well
    // as a lower one.
    EXPECT_TRUE(std::ranges::is_sorted(notes, std::less_equal<>()))
        << fmt::format("{}", fmt::join(notes, " "));

    // A sweep from 1000 rpm to the limiter over four seconds crosses every band below it: around each change
    // the level holds and no sample jumps further than the note itself makes it.
    Hold(car, 1000, 30);
    const EngineSound& engine = EngineOf(car);
    std::vector<float> levels;
    std::vector<float> steps;
    std::vector<std::size_t> changes;
    // The speed asked for climbs by about 29 rpm a frame, 7000 rpm spread over 240 steps.
    for (int i = 0; i <= 240; ++i) {
        const Engine::AudioClip* before = engine.lowSource().clip().get();
        const std::vector<float> frame = Frame(car, 1000 + 7000 * static_cast<float>(i) / 240);
        // A swapped clip marks a new band. The index is taken before this frame's values are
        // pushed, so it points at the first frame with the new clip in both levels and steps.
        if (engine.lowSource().clip().get() != before) {
            changes.push_back(levels.size());
        }
        levels.push_back(Rms(frame));
        steps.push_back(LargestStep(frame));
    }
    // The physic view holds the engine below its limiter, short of the top band.
    EXPECT_EQ(changes.size(), 4u);
    // The range is not checked, so a change needs at least six frames before it and one more after
    // it.
    const auto window = [](const std::vector<float>& values, std::size_t from, std::size_t to) {
        return std::span(values).subspan(from, to - from);
    };
    for (const std::size_t change : changes) {
        const float levelBefore = std::ranges::min(window(levels, change - 6, change));
        const float levelAcross = std::ranges::min(window(levels, change, change + 2));
        const float stepBefore = std::ranges::max(window(steps, change - 6, change));
        const float stepAcross = std::ranges::max(window(steps, change, change + 2));
        fmt::print("band change at {:.0f} rpm: level {} after at least {}, largest step {} after {}\n",
                   1000 + 7000 * static_cast<float>(change) / 240, levelAcross, levelBefore, stepAcross,
                   stepBefore);
        // With a level of 0.1 before the change, its two frames must stay above 0.08; with a
        // largest step of 0.05 before it, they must stay below 0.065.
        EXPECT_GT(levelAcross, 0.8f * levelBefore) << change;
        EXPECT_LT(stepAcross, 1.3f * stepBefore) << change;
    }
    // Catches a silent frame anywhere in the sweep, not just around the changes.
    EXPECT_GT(std::ranges::min(levels), 0.02f);
}

TEST_F(EngineSoundTest, WithTheSoundSwitchedOffNoEffectIsHeard) {
    Game::prefs().config.OffAudio();
    Car& car = Build(Testing::BestDeck());
    ASSERT_EQ(car.GetSkin().effects().effects().size(), 6u) << "a compressor adds its blow-off";
    std::vector<float> sound;
    for (int i = 0; i < 60; ++i) {
        // The throttle is held for ten frames and lifted for ten, which gives three lifts in the
        // sixty frames while the speed climbs, so effects that answer to a lift have their chance
        // to be heard.
        const std::vector<float> frame = Frame(car, 3000 + 80.0f * static_cast<float>(i), i % 20 < 10);
        sound.insert(sound.end(), frame.begin(), frame.end());
    }
    EXPECT_FLOAT_EQ(EngineOf(car).lowSource().volume, 0);
    EXPECT_LT(Rms(sound), 1e-4f);
}

TEST_F(EngineSoundTest, ACarWithoutACompressorHasFiveEffectsAndSoundsAtTheSetVolume) {
    Game::prefs().config.ChangeAudio(50);
    Car& car = Build();
    EXPECT_EQ(car.GetSkin().effects().effects().size(), 5u);
    Hold(car, 3000, 20);
    const EngineSound& engine = EngineOf(car);
    EXPECT_TRUE(engine.lowSource().isPlaying());
    EXPECT_GT(engine.lowSource().volume, 0);
    // The ceiling is 0.6: half for the setting of 50, and up to a fifth above that.
    EXPECT_LE(engine.lowSource().volume, 0.5f * 1.2f);
}

TEST_F(EngineSoundTest, NitroHissesOnThenLoopsUntilItIsOffAndItsFlamesHaveFaded) {
    Car& car = Build();
    car.GetSkin().InitModel(false);
    // Waits at most ten frames for the model; the flames are looked up in it afterwards.
    for (int frame = 0; frame < 10 && !car.GetSkin().modelReady(); ++frame) {
        StepFrames(1);
    }
    const Engine::AudioSource& hiss = EffectOf<Engine_Nitro>(car).source();
    std::vector<Engine::Node*> flames;
    car.GetSkin().holderTransform().ForEach([&](Engine::Node& node) {
        if (node.name() == "nitro") {
            flames.push_back(&node);
        }
    });
    ASSERT_FALSE(flames.empty()) << "the model has exhaust pipes";
    // Both all_of and none_of are true for an empty list, so the checks on the flames mean
    // something only because the list was asserted not to be empty.
    const auto burning = [&] {
        return std::ranges::all_of(flames, [](const Engine::Node* flame) { return flame->activeSelf(); });
    };
    const auto clip = [](std::string_view path) { return Engine::Resources::Load<Engine::AudioClip>(path); };
    const CarSnapshot cruising{.rpm = 4000, .activeGear = 3, .throttleEnabled = true, .started = true};
    CarSnapshot boosted = cruising;
    boosted.nitroEnabled = true;

    Drive(car, boosted);
    EXPECT_EQ(hiss.clip(), clip("sound/race/nos_on"));
    EXPECT_TRUE(hiss.isPlaying() && !hiss.loop && burning());
    // After roughly 0.17 seconds of nitro the first clip is still set, and after roughly 0.27 the
    // loop has replaced it, so the change must fall between the two.
    DriveFor(car, boosted, 0.15f);
    EXPECT_EQ(hiss.clip(), clip("sound/race/nos_on")) << "the loop waits for the flames to have grown";
    DriveFor(car, boosted, 0.1f);
    EXPECT_EQ(hiss.clip(), clip("sound/race/nos_loop"));
    EXPECT_TRUE(hiss.isPlaying() && hiss.loop);

    Drive(car, cruising);
    EXPECT_EQ(hiss.clip(), clip("sound/race/nos_off"));
    EXPECT_TRUE(hiss.isPlaying() && burning());
    DriveFor(car, cruising, 0.25f);
    EXPECT_FALSE(hiss.isPlaying());
    EXPECT_TRUE(std::ranges::none_of(flames, [](const Engine::Node* flame) { return flame->activeSelf(); }));
}

TEST_F(EngineSoundTest, SpinningTyresSquealAndSmokeUntilAQuarterSecondAfterTheyGrip) {
    Game::prefs().config.ChangeAudio(50);
    Car& car = Build();
    const Engine::AudioSource& squeal = EffectOf<Skid>(car).source();
    const Engine::ParticleSystem* smoke = nullptr;
    car.GetSkin().holderTransform().ForEach([&](Engine::Node& node) {
        if (node.name() == "skid") {
            // If several nodes have this name, the last one visited is kept.
            smoke = node.GetComponent<Engine::ParticleSystem>();
        }
    });
    ASSERT_TRUE(smoke);
    const CarSnapshot gripping{.rpm = 4000, .activeGear = 1, .throttleEnabled = true, .started = true};
    CarSnapshot spinning = gripping;
    spinning.slip = 1.5f;

    // A second of wheelspin: the squeal fades in over a quarter of a second, wobbles in level and pitch,
    // and each rear tyre puffs about thirty times.
    float loudest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Drive(car, spinning);
        ASSERT_TRUE(squeal.isPlaying()) << frame;
        // Half for the setting, and up to 15 percent of wobble above the nominal level; the last
        // term allows for rounding.
        EXPECT_LE(squeal.volume, 0.5f * Skid::skidValume * 1.15f + 1e-6f) << frame;
        EXPECT_THAT(squeal.pitch, testing::AllOf(testing::Ge(0.95f), testing::Le(1.05f))) << frame;
        // The fifth frame is about 0.08 seconds in, a third of the fade, so even with the wobble
        // on top the level is below half.
        if (frame == 4) {
            EXPECT_LT(squeal.volume, 0.5f * Skid::skidValume * 0.5f) << "still fading in";
        }
        loudest = std::max(loudest, squeal.volume);
    }
    // Lies above the nominal level, so a squeal that never wobbled upwards would fail.
    EXPECT_GT(loudest, 0.5f * Skid::skidValume);
    EXPECT_THAT(smoke->particles().size(), testing::AllOf(testing::Ge(50u), testing::Le(64u)));

    // Once the tyres grip, the squeal is gone in a sixth of a second; the smoke thins out over a quarter.
    const std::size_t puffs = smoke->particles().size();
    DriveFor(car, gripping, 0.18f);
    EXPECT_FALSE(squeal.isPlaying());
    // More puffs than when the tyres gripped: the smoke goes on after the squeal has stopped.
    EXPECT_GT(smoke->particles().size(), puffs);
    DriveFor(car, gripping, 0.1f);
    const std::size_t thinned = smoke->particles().size();
    DriveFor(car, gripping, 0.2f);
    // The count no longer grows, so the puffing has ended; the window is kept short, as puffs that
    // expired within it would change the count too.
    EXPECT_EQ(smoke->particles().size(), thinned);
}

}  // namespace
}  // namespace Tavro
