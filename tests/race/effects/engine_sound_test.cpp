#include "race/effects/engine_sound.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/audio/mixer.h"
#include "game/game.h"
#include "game/prefs/game_prefs.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"
#include "race/cars/cars.h"
#include "race/client/car_physic_view.h"
#include "race/effects/effect.h"
#include "race/effects/effects_system.h"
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
    for (std::size_t i = 1; i < mono.size(); ++i) {
        largest = std::max(largest, std::abs(mono[i] - mono[i - 1]));
    }
    return largest;
}

float Rms(std::span<const float> mono) {
    double sum = 0;
    for (const float sample : mono) {
        sum += static_cast<double>(sample) * sample;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(mono.size())));
}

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
    for (float hertz = 40; hertz <= 800; hertz += 2) {
        const float score = Magnitude(mono, hertz) + Magnitude(mono, 2 * hertz) + Magnitude(mono, 3 * hertz);
        if (score > bestScore) {
            bestScore = score;
            best = hertz;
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

    /// Runs a frame at that engine speed, and gives what the mixer made of it, left and right mixed.
    std::vector<float> Frame(Car& car, float rpm, bool throttle = true) {
        views_.back()->Update({.rpm = static_cast<std::int16_t>(std::lround(rpm)),
                               .activeGear = 3,
                               .throttleEnabled = throttle,
                               .started = true});
        car.Update(kFrame);
        Step(kFrame);
        const std::span<const float> output = Mixer::instance().output();
        std::vector<float> mono(output.size() / 2);
        for (std::size_t i = 0; i < mono.size(); ++i) {
            mono[i] = (output[2 * i] + output[2 * i + 1]) / 2;
        }
        return mono;
    }

    std::vector<float> Hold(Car& car, float rpm, int frames) {
        std::vector<float> sound;
        for (int i = 0; i < frames; ++i) {
            const std::vector<float> frame = Frame(car, rpm);
            sound.insert(sound.end(), frame.begin(), frame.end());
        }
        return sound;
    }

    static const EngineSound& EngineOf(Car& car) {
        for (const Ref<Effect>& effect : car.GetSkin().effects().effects()) {
            if (const auto* engine = dynamic_cast<const EngineSound*>(effect.get())) {
                return *engine;
            }
        }
        throw std::logic_error("no engine sound");
    }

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
        Hold(car, rpm, 6);
        notes.push_back(Fundamental(Hold(car, rpm, 15)));
        fmt::print("{} rpm: {} Hz\n", rpm, notes.back());
    }
    EXPECT_TRUE(std::ranges::is_sorted(notes, std::less_equal<>()))
        << fmt::format("{}", fmt::join(notes, " "));

    // A sweep from 1000 rpm to the limiter over four seconds crosses every band below it: around each change
    // the level holds and no sample jumps further than the note itself makes it.
    Hold(car, 1000, 30);
    const EngineSound& engine = EngineOf(car);
    std::vector<float> levels;
    std::vector<float> steps;
    std::vector<std::size_t> changes;
    for (int i = 0; i <= 240; ++i) {
        const Engine::AudioClip* before = engine.lowSource().clip().get();
        const std::vector<float> frame = Frame(car, 1000 + 7000 * static_cast<float>(i) / 240);
        if (engine.lowSource().clip().get() != before) {
            changes.push_back(levels.size());
        }
        levels.push_back(Rms(frame));
        steps.push_back(LargestStep(frame));
    }
    // The physic view holds the engine below its limiter, short of the top band.
    EXPECT_EQ(changes.size(), 4u);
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
        EXPECT_GT(levelAcross, 0.8f * levelBefore) << change;
        EXPECT_LT(stepAcross, 1.3f * stepBefore) << change;
    }
    EXPECT_GT(std::ranges::min(levels), 0.02f);
}

TEST_F(EngineSoundTest, WithTheSoundSwitchedOffNoEffectIsHeard) {
    Game::prefs().config.OffAudio();
    Car& car = Build(Testing::BestDeck());
    ASSERT_EQ(car.GetSkin().effects().effects().size(), 6u) << "a compressor adds its blow-off";
    std::vector<float> sound;
    for (int i = 0; i < 60; ++i) {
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
    EXPECT_LE(engine.lowSource().volume, 0.5f * 1.2f);
}

}  // namespace
}  // namespace Tavro
