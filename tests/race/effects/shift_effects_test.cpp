#include "race/effects/shift_effects.h"

#include "catalogues/cars.h"
#include "engine/resources/resources.h"
#include "game/game.h"
#include "game/prefs/game_prefs.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"
#include "race/client/car_physic_view.h"
#include "race/effects/effects_system.h"
#include "rules/figures/specifications.h"
#include "tests/game/support/game_test.h"
#include "tests/rules/support/catalogues.h"
#include "ui/camera/camera3d.h"

namespace Tavro {
namespace {

constexpr float kFrame = 1.0f / 60;

/// A turbocharged car, heard from beside it, driven through its gears and lifts.
class ShiftEffectsTest : public GameTest {
protected:
    ShiftEffectsTest() {
        Car::AppStarted();
        Load();
        ear_->SetPosition({3, 1.2f, 0});
        ear_->Activate();
        const CarPrefab& prefab = *Cars::GetPrefab(CarPrefabID::newPremCar);
        car_ = Make<Car>(CarInfo{&prefab, prefab.skinVariants.front().defaultVisual});
        view_ = Make<CarPhysicView>(0, Specifications(Testing::GameCards(), prefab, Testing::BestDeck()));
        car_->GetSkin();
        car_->BindPhysic(*view_);
        StepFrames(3);
        car_->GetSkin().effects().Enable();
    }

    ~ShiftEffectsTest() override {
        car_->Remove();
        ear_->Remove();
    }

    template <class T>
    T& EffectOf() {
        for (const Ref<Effect>& effect : car_->GetSkin().effects().effects()) {
            if (auto* found = dynamic_cast<T*>(effect.get())) {
                return *found;
            }
        }
        throw std::logic_error("no such effect");
    }

    void Drive(int rpm, int gear, bool throttle, float seconds = kFrame) {
        for (float passed = 0; passed < seconds; passed += kFrame) {
            view_->Update({.rpm = static_cast<std::int16_t>(rpm),
                           .activeGear = static_cast<std::uint8_t>(gear),
                           .throttleEnabled = throttle,
                           .started = true});
            car_->Update(kFrame);
            Step(kFrame);
        }
    }

    int maxRpm() const { return view_->maxRPM(); }

private:
    const Ref<MainGameCamera> ear_ = Make<MainGameCamera>();
    Ref<Car> car_;
    Ref<CarPhysicView> view_;
};

TEST_F(ShiftEffectsTest, FirstGearIsSilentAndAnUpshiftClunksThenBangs) {
    const Engine::AudioSource& gearbox = EffectOf<Gearbox>().source();
    const Engine::AudioSource& bangs = EffectOf<Bangs>().source();
    // Lifting off below 2600 rpm is quiet.
    Drive(2000, 0, true, 1);
    Drive(2000, 0, false, 0.5f);
    ASSERT_FALSE(gearbox.isPlaying());
    EXPECT_FALSE(bangs.isPlaying());

    // The launch gear goes in without a sound, and brings no bang.
    Drive(4000, 1, true);
    EXPECT_FALSE(gearbox.isPlaying());
    Drive(4000, 1, true, 0.3f);
    EXPECT_FALSE(bangs.isPlaying());

    // An upshift at the top of the range: the clunk at once, the bang a moment later, loud.
    ASSERT_GE(maxRpm(), 6500);
    Drive(6500, 2, true);
    EXPECT_TRUE(gearbox.isPlaying());
    Drive(6500, 2, true, 0.13f);
    EXPECT_FALSE(bangs.isPlaying());
    Drive(6500, 2, true, 0.1f);
    EXPECT_TRUE(bangs.isPlaying());
    const float master = Game::prefs().config.audioValume() / 100.0f;
    EXPECT_GE(bangs.volume, 0.8f * 1.3f * master * 0.7f);
    EXPECT_LE(bangs.volume, 1.1f * 1.3f * master + 1e-4f);
}

TEST_F(ShiftEffectsTest, TheBlowOffFollowsTheBoostAndFadesWhenThrottleReturns) {
    const Engine::AudioSource& valve = EffectOf<Blowoff>().source();
    const float master = Game::prefs().config.audioValume() / 100.0f;

    // Long enough at the limiter for the boost to build fully: the heavy sample, near its top.
    Drive(maxRpm(), 3, true, 3);
    Drive(maxRpm(), 3, false);
    ASSERT_TRUE(valve.isPlaying());
    EXPECT_EQ(valve.clip().get(),
              Engine::Resources::Load<Engine::AudioClip>("sound/race/blowoff_havy").get());
    EXPECT_GE(valve.volume, 0.78f * master);
    EXPECT_LE(valve.volume, 0.95f * master + 1e-4f);

    // Back on the throttle, it is gone within a fifth of a second.
    Drive(maxRpm(), 3, true, 0.2f);
    EXPECT_FALSE(valve.isPlaying());

    // A second lift at once finds a quarter of the boost, too little to open the valve.
    Drive(maxRpm(), 3, false);
    EXPECT_FALSE(valve.isPlaying());
}

}  // namespace
}  // namespace Tavro
