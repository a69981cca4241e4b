/*
 * Builds cars from the game's catalogue and checks their look, their paints, their wheels and what
 * is left after removal. A Car is made from a CarInfo, which pairs a catalogue prefab with a
 * visual description, and its CarSkin holds the paints and the scene nodes. Build configures the
 * skin before creating the model, after which the tests change the look, feed in motion or move
 * the viewer's eye and read the nodes back. A car lives until Remove is called, so the tests
 * remove what they build.
 */
#include "race/cars/car_skin.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "catalogues/cars.h"
#include "core/json.h"
#include "core/object.h"
#include "engine/scene/node.h"
#include "race/cars/car.h"
#include "race/client/car_physic_view.h"
#include "rules/figures/specifications.h"
#include "tests/game/support/game_test.h"
#include "tests/rules/support/catalogues.h"
#include "ui/scene/scene_components.h"

namespace Tavro {
namespace {

// Registers the scene components and starts up the cars before loading, so that this is done
// before a test builds anything.
class CarSkinTest : public GameTest {
protected:
    CarSkinTest() {
        RegisterSceneComponents();
        Car::AppStarted();
        Load();
    }

    static Ref<Car> Build(CarPrefabID model, bool asyncLoad = false) {
        // The prefab is dereferenced without a check, so the model must be in the catalogue. The
        // car wears the default look of its first variant.
        const CarPrefab& prefab = *Cars::GetPrefab(model);
        const Ref<Car> car = Make<Car>(CarInfo{&prefab, prefab.skinVariants.front().defaultVisual});
        car->GetSkin().Configure({.loadPilot = true, .steerEnabled = true}).InitModel(asyncLoad);
        return car;
    }
};

TEST_F(CarSkinTest, AClaimNamesACarByItsModelAndLook) {
    const CarInfo bare = CarInfo::Parse(Json::Parse(R"({"id": 11})"));
    EXPECT_EQ(bare.carPrefab, Cars::GetPrefab(CarPrefabID::Supra));
    // A claim without "vis" gives a default look. The comparisons cover the whole structure, so
    // they also show that fields left out of the text keep their defaults.
    EXPECT_EQ(bare.visualData, CarVisual{});
    const CarInfo painted =
        CarInfo::Parse(Json::Parse(R"({"id": 11, "vis": {"v": 1, "pb": 2, "a": 5, "dr": 3}})"));
    EXPECT_EQ(painted.visualData,
              (CarVisual{.variant = 1, .paintBody = PaintID::gloss_black, .aerography = 5, .discRear = 3}));
    // Parsing an unknown model does not fail but leaves the prefab null, and it is the Car's
    // constructor that refuses such an info.
    EXPECT_EQ(CarInfo::Parse(Json::Parse(R"({"id": 99, "vis": {"v": 1}})")).carPrefab, nullptr);
    EXPECT_THROW(Make<Car>(CarInfo{}), std::invalid_argument);

    // A car that was never shown has no model to let go of.
    const Ref<Car> car = Make<Car>(painted);
    car->Remove();
    // Removal must not create a skin on the way just to take it down.
    EXPECT_FALSE(car->hasSkin());
}

TEST_F(CarSkinTest, APaintUndoneToNoneIsTheVariantsOwnAgainUntilTheCarIsRemoved) {
    const Ref<Car> car = Build(CarPrefabID::newPremCar);
    CarSkin& skin = car->GetSkin();
    const CarVisual stock = skin.visualData();
    // If the variant named no paint, falling back to it could not be told apart from having none.
    ASSERT_NE(stock.paintBody, PaintID::missed);

    CarVisual repainted = stock;
    // Picks whichever of two paints the car is not wearing, so the change is visible whatever the
    // catalogue holds.
    repainted.paintBody =
        stock.paintBody == PaintID::gloss_white ? PaintID::gloss_black : PaintID::gloss_white;
    skin.ChangeVisualData(repainted);
    EXPECT_EQ(skin.mainPaint().id(), repainted.paintBody);

    repainted.paintBody = PaintID::missed;
    skin.ChangeVisualData(repainted);
    // The look now says missed, yet the skin reports the variant's paint, so the fallback is
    // resolved in the skin.
    EXPECT_EQ(skin.mainPaint().id(), stock.paintBody);
    EXPECT_TRUE(skin.mainPaint().material());

    // As at creation: a car whose look names no paint wears its variant's.
    const CarPrefab& prefab = *Cars::GetPrefab(CarPrefabID::newPremCar);
    CarVisual unpainted = prefab.skinVariants.front().defaultVisual;
    unpainted.paintBody = PaintID::missed;
    const Ref<Car> plain = Make<Car>(CarInfo{&prefab, unpainted});
    // The model is not initialised here, so the main paint must already be known before there are
    // any nodes to wear it.
    EXPECT_EQ(plain->GetSkin().mainPaint().id(), stock.paintBody);
    plain->Remove();

    // Removing the car lets go of its paints at once, whoever still holds the car.
    car->Remove();
    // The car reference still keeps the skin alive, so it can be read after removal. Its paints
    // are gone, and asking for the additional glass material gives null too.
    EXPECT_FALSE(skin.mainPaint().material());
    EXPECT_FALSE(skin.glassPaint().material());
    EXPECT_FALSE(skin.glassPaint().addMaterial());
}

TEST_F(CarSkinTest, AHundredCarsBuiltAndRemovedLeaveNoNodeMaterialOrTexture) {
    // The first cars load, either way, what all share for the life of the game: the common materials, the
    // rims and tyres, and the engine's sound set.
    const auto buildAndRemove = [&](int i) {
        // The index runs through both models and both ways of loading: 0 and 1 load directly, 2
        // and 3 asynchronously, and then the pattern repeats. The eight warm-up cars cover each
        // combination twice.
        const Ref<Car> car = Build(i % 2 ? CarPrefabID::newPremCar : CarPrefabID::H1, i % 4 >= 2);
        StepFrames(1);
        car->Remove();
    };
    for (int i = 0; i < 8; ++i) {
        buildAndRemove(i);
    }
    // The same three frames pass before both counts, so work put off to a later frame affects them
    // alike.
    StepFrames(3);
    const std::size_t objects = Object::liveCount();

    for (int i = 0; i < 100; ++i) {
        buildAndRemove(i);
    }
    StepFrames(3);
    // The match is exact, so a single object left behind by each car would show up as a difference
    // of 100.
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(CarSkinTest, RimsBlurAsTheySpinFasterAndLeftWheelsAreMirrored) {
    using Engine::Node;
    const Ref<Car> car = Build(CarPrefabID::newPremCar);
    CarSkin& skin = car->GetSkin();
    struct Mounted {
        Node* holder;
        Node* rim = nullptr;
        Node* brake = nullptr;
    };
    // The rims may arrive in a later frame than the body.
    const auto mounted = [&] {
        std::vector<Mounted> wheels;
        for (Node* child = skin.partsTransform().firstChild(); child; child = child->nextSibling()) {
            if (child->name() == "wheel") {
                Mounted& wheel = wheels.emplace_back(Mounted{child});
                for (Node* part = child->firstChild(); part; part = part->nextSibling()) {
                    // A rim is known by the "blur" node beneath it, and a brake just by a y scale
                    // of exactly 1.2, so changing that scale leaves the brake null and fails the
                    // assertion below.
                    if (part->Find("blur")) {
                        wheel.rim = part;
                    } else if (part->localScale().y == 1.2f) {
                        wheel.brake = part;
                    }
                }
            }
        }
        return wheels;
    };
    std::vector<Mounted> wheels = mounted();
    // Collects the wheels anew after each frame, since a rim that was missing has no pointer yet,
    // and gives up after 30 frames. With no wheels at all the loop ends at once and the count
    // below fails.
    for (int frame = 0; frame < 30 && std::ranges::any_of(wheels, [](const Mounted& w) { return !w.rim; });
         ++frame) {
        StepFrames(1);
        wheels = mounted();
    }
    ASSERT_EQ(wheels.size(), 4u);
    for (const Mounted& wheel : wheels) {
        ASSERT_TRUE(wheel.rim && wheel.brake);
        // Left wheels have negative x and a scale of -1, and the brake's offset changes sign with
        // them: 0.03 on the right, -0.03 on the left.
        const float side = wheel.holder->localPosition().x < 0 ? -1.0f : 1.0f;
        EXPECT_EQ(wheel.rim->localScale().x, side);
        EXPECT_EQ(wheel.brake->localScale().x, side);
        EXPECT_FLOAT_EQ(wheel.brake->localPosition().x, 0.03f * side);
    }

    // Speeds at which every wheel, front or rear, spins just short of or just past each limit.
    const CarPrefab& prefab = skin.prefab();
    const PhysicData physic = prefab.GetPhysicData(skin.visualData().variant);
    // The result refers to the values inside physic, so physic has to stay a named local.
    const auto [smallest, largest] = std::minmax(physic.wheels[0].radius, physic.wheels[1].radius);
    const Ref<CarPhysicView> view =
        Make<CarPhysicView>(0, Specifications(Testing::GameCards(), prefab, Testing::DeckOf({}, 1)));
    const auto spinAt = [&](float velocity) {
        // The view is updated first because the skin takes the speed from it.
        view->Update({.velocity = velocity});
        skin.Update(view.get(), 1.0f / 60);
        std::vector<std::pair<bool, bool>> shown;
        shown.reserve(wheels.size());
        for (const Mounted& wheel : wheels) {
            shown.emplace_back(wheel.rim->Find("hide")->activeSelf(), wheel.rim->Find("blur")->activeSelf());
        }
        return shown;
    };
    using testing::Each;
    using testing::Pair;
    // Spin is speed divided by radius. With radii of 0.30 and 0.35, the first speed is 3.57 and
    // turns the wheels at 11.9 and 10.2, both below 12. The next is 4.235 and gives 14.1 and 12.1.
    // The middle check needs the larger radius to be less than about twice the smaller, or the
    // small wheel would pass 24.
    EXPECT_THAT(spinAt(11.9f * smallest), Each(Pair(true, false))) << "at up to 12 radians a second";
    EXPECT_THAT(spinAt(12.1f * largest), Each(Pair(true, true)));
    EXPECT_THAT(spinAt(24.1f * largest), Each(Pair(false, true))) << "above 24";
    // Slowing down brings the sharp rim back, so the blur depends on the present speed and not on
    // the highest one reached.
    EXPECT_THAT(spinAt(11.9f * smallest), Each(Pair(true, false)));
    car->Remove();
}

// In a race the camera stands to one side; the body hides the far side's wheels, which are then not drawn.
TEST_F(CarSkinTest, WheelsThatTheBodyHidesAreLeftOutUntilTheyMayShow) {
    const Ref<Car> car = Build(CarPrefabID::newPremCar);
    CarSkin& skin = car->GetSkin();
    // The car stands away from the origin, so the eye has to be judged relative to it: an eye at x
    // 2 and z 18 is straight ahead.
    skin.SetTransform({2, 0, 10}, Quaternion());
    std::vector<const Engine::Node*> wheels;
    for (const Engine::Node* child = skin.partsTransform().firstChild(); child;
         child = child->nextSibling()) {
        if (child->name() == "wheel") {
            wheels.push_back(child);
        }
    }
    ASSERT_EQ(wheels.size(), 4u);
    // Which wheels are drawn, from the rear left to the front right.
    std::ranges::sort(wheels, {}, [](const Engine::Node* wheel) {
        // Sorts by side and then by length, giving rear left, front left, rear right and front
        // right. The positions are local, so moving the car does not change the order.
        return std::pair(wheel->localPosition().x, wheel->localPosition().z);
    });
    const auto drawnFrom = [&](Vector3 eye) {
        skin.HideWheelsBehindTheBodyFrom(eye);
        std::vector<bool> drawn;
        drawn.reserve(wheels.size());
        for (const Engine::Node* wheel : wheels) {
            drawn.push_back(wheel->activeSelf());
        }
        return drawn;
    };
    using Drawn = std::vector<bool>;
    // The eye is level with the car and 6 m to its right, which hides both left wheels. The next
    // call must also show again what this one hid.
    EXPECT_EQ(drawnFrom({8, 1.6f, 10}), (Drawn{false, false, true, true})) << "side on, from the right";
    EXPECT_EQ(drawnFrom({-4, 1.6f, 10}), (Drawn{true, true, false, false})) << "side on, from the left";
    // The race camera, ahead and to the right: the far front wheel may show below the bumper.
    EXPECT_EQ(drawnFrom({6.1f, 1.6f, 14}), (Drawn{false, true, true, true}));
    EXPECT_EQ(drawnFrom({2, 1.6f, 18}), (Drawn{true, true, true, true})) << "from ahead";
    EXPECT_EQ(drawnFrom({2.5f, 1.6f, 2}), (Drawn{true, true, true, true})) << "from behind";
    EXPECT_EQ(drawnFrom({8, 0.05f, 10}), (Drawn{true, true, true, true})) << "under the sill";
    car->Remove();
}

}  // namespace
}  // namespace Tavro
