/*
 * Checks which effects a car has once a physic view is bound to it, and what a zero audio setting
 * and a repeated removal do to them. Each test gets its EffectsSystem from BoundTo, which builds a
 * car and a view for one deck; the fixture keeps both in members and removes the car at teardown.
 */
#include "race/effects/effects_system.h"

#include "catalogues/cars.h"
#include "game/game.h"
#include "game/prefs/game_prefs.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"
#include "race/client/car_physic_view.h"
#include "race/effects/effect.h"
#include "race/effects/shift_effects.h"
#include "rules/figures/specifications.h"
#include "tests/game/support/game_test.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro {
namespace {

/// A car bound to a deck, to see which effects it is given and how loud they are.
class EffectsSystemTest : public GameTest {
protected:
    EffectsSystemTest() {
        Car::AppStarted();
        Load();
    }

    ~EffectsSystemTest() override {
        if (car_) {
            car_->Remove();
        }
    }

    EffectsSystem& BoundTo(const DeckSnapshot& deck) {
        const CarPrefab& prefab = *Cars::GetPrefab(CarPrefabID::newPremCar);
        car_ = Make<Car>(CarInfo{&prefab, prefab.skinVariants.front().defaultVisual});
        view_ = Make<CarPhysicView>(0, Specifications(Testing::GameCards(), prefab, deck));
        car_->GetSkin();
        car_->BindPhysic(*view_);
        return car_->GetSkin().effects();
    }

    Ref<Car> car_;
    Ref<CarPhysicView> view_;
};

TEST_F(EffectsSystemTest, OnlyACarWithACompressorGetsTheBlowOffLast) {
    DeckSnapshot withoutCompressor = Testing::BestDeck();
    withoutCompressor.compressor = {};
    EXPECT_EQ(BoundTo(withoutCompressor).effects().size(), 5U);
    // The next BoundTo replaces car_, and the destructor removes only the car held by then, so
    // this one has to be removed here.
    car_->Remove();

    const auto effects = BoundTo(Testing::BestDeck()).effects();
    ASSERT_EQ(effects.size(), 6U);
    EXPECT_NE(dynamic_cast<Blowoff*>(effects.back().get()), nullptr);
}

TEST_F(EffectsSystemTest, AMutedSettingSilencesEveryEffectAndRemovingTwiceIsHarmless) {
    // Set before BoundTo, so the effects are created with the setting already at zero.
    Game::prefs().config.ChangeAudio(0);
    EffectsSystem& system = BoundTo(Testing::BestDeck());
    for (const Ref<Effect>& effect : system.effects()) {
        if (const auto* sound = dynamic_cast<const SoundEffect*>(effect.get())) {
            EXPECT_EQ(sound->source().volume, 0.0f);
        }
    }
    // The loop passes over effects that make no sound, so this shows that at least the last one
    // went through the check.
    ASSERT_NE(dynamic_cast<SoundEffect*>(system.effects().back().get()), nullptr);

    system.Remove();
    EXPECT_TRUE(system.removed());
    system.Remove();
    EXPECT_TRUE(system.effects().back()->removed());
}

}  // namespace
}  // namespace Tavro
