/*
 * Checks that the garage shows the right car as the player changes the active car, its variant or
 * its paint, and while a car is being styled. The garage follows the player's data by itself: the
 * tests change that data and then ask it for its car. Comparing car pointers tells a repaint,
 * which keeps the Car, from a change of variant, which builds a new one.
 */
#include "race/cars/player_garage.h"

#include "engine/scene/node.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"
#include "tests/game/support/game_test.h"
#include "ui/environment.h"
#include "ui/scene/scene_components.h"

namespace Tavro {
namespace {

class Showroom final : public Environment {
public:
    // The garage needs an environment to stand in, but nothing in it has to move.
    void Update() override {}
};

class PlayerGarageTest : public GameTest {
protected:
    PlayerGarageTest() {
        RegisterSceneComponents();
        Car::AppStarted();
        Load();
        // Made here and not at its declaration, because the player's cars have to be loaded first.
        garage_ = Make<PlayerGarage>(*showroom_);
    }

    ~PlayerGarageTest() override {
        // The garage was built on the showroom, so it goes first.
        garage_->Remove();
        showroom_->Remove();
    }

    PlayerGarage& garage() { return *garage_; }

    static bool Shown(Car* car) {
        // Asks hasSkin before GetSkin, since a car that was never shown has no skin. Visibility
        // takes in the parents, so a hidden ancestor counts as hidden.
        return car && car->hasSkin() && car->GetSkin().holderTransform().activeInHierarchy();
    }

    /// An owned car with at least two variants, other than the active one if it can be.
    static PlayerCarData* CarWithTwoVariants() {
        PlayerCarData* found = nullptr;
        for (const Ref<PlayerCarData>& car : Player().Cars->carsData()) {
            // The first match is taken whatever it is, and later ones replace it just when they
            // are not active. The active car is therefore returned if nothing else fits, and null
            // if there is no match.
            if (car->opened.value() && car->variantsConfig().size() >= 2 &&
                (!found || car != Player().Cars->activeCar.value())) {
                found = car.get();
            }
        }
        return found;
    }

private:
    const Ref<Showroom> showroom_ = Make<Showroom>();
    Ref<PlayerGarage> garage_;
};

TEST_F(PlayerGarageTest, FollowsTheActiveCarAndHidesOneThatOnlyChangedItsVariant) {
    Car* first = garage().activeCar();
    ASSERT_TRUE(first);
    EXPECT_TRUE(Shown(first));
    const Engine::Node& holder = first->GetSkin().holderTransform();
    EXPECT_NEAR(holder.position().x, -9.24f, 1e-4f);
    EXPECT_NEAR(holder.position().z, -3.32f, 1e-4f);

    PlayerCarData* other = CarWithTwoVariants();
    ASSERT_TRUE(other) << "the player needs a car with two looks";
    Player().Cars->SetActiveCar(other->id());
    Car* second = garage().activeCar();
    ASSERT_NE(second, first);
    EXPECT_TRUE(Shown(second)) << "a new active car is shown at once";

    // A repaint of the active look keeps the car.
    CarVariantConfig& look = *other->activeVariant.value();
    const PaintID paint = look.paintBody() == PaintID::gloss_sky ? PaintID::gloss_white : PaintID::gloss_sky;
    look.SetPaintBody(paint);
    EXPECT_EQ(garage().activeCar(), second);
    EXPECT_EQ(second->GetSkin().mainPaint().id(), paint);

    // Switches between variants 0 and 1, which is why the car needs at least two.
    other->SetActiveVariant(other->activeVariantIndex.value() == 0 ? 1 : 0);
    Car* third = garage().activeCar();
    ASSERT_NE(third, second);
    EXPECT_FALSE(Shown(third)) << "only the variant changed";
    garage().Show();
    EXPECT_TRUE(Shown(third));
}

TEST_F(PlayerGarageTest, TheStylingCarRepaintsInPlaceAndIsRebuiltForAnotherVariant) {
    PlayerCarData* model = CarWithTwoVariants();
    ASSERT_TRUE(model);
    garage().SetStylingCarViewMode(true, model->id());
    // Styling mode puts its own car on show and hides the active one, which returns when the mode
    // ends.
    EXPECT_FALSE(Shown(garage().activeCar()));
    Car* styling = garage().stylingCar();
    ASSERT_TRUE(Shown(styling));

    CarVisual look = styling->GetSkin().visualData();
    // Takes a paint the car is not wearing, so that the repaint can be seen.
    look.paintBody = look.paintBody == PaintID::gloss_sky ? PaintID::gloss_white : PaintID::gloss_sky;
    garage().ChangeStylingCarVisual(look);
    EXPECT_EQ(garage().stylingCar(), styling);
    EXPECT_EQ(styling->GetSkin().mainPaint().id(), look.paintBody);

    look.variant = look.variant == 0 ? 1 : 0;
    garage().ChangeStylingCarVisual(look);
    ASSERT_NE(garage().stylingCar(), styling);
    EXPECT_EQ(garage().stylingCar()->GetSkin().visualData().variant, look.variant);

    garage().SetStylingCarViewMode(false, model->id());
    EXPECT_TRUE(Shown(garage().activeCar()));
}

}  // namespace
}  // namespace Tavro
