/*
 * Draws the game's places with cars parked in them and examines the pictures: how much of the view
 * a car fills, how much a turn of the camera changes, and how many draw calls an arena takes. Open
 * stands a place in the scene and activates the race camera, Park adds cars, and Shot draws,
 * counts the calls and saves the picture. The arena test also moves two cars by snapshots and
 * updates the following camera itself, from the start to just past the finish.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include "catalogues/cars.h"
#include "engine/render/graphics.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "race/cameras/car_fallow_cc.h"
#include "race/cameras/effect_camera.h"
#include "race/cameras/garage_controllers.h"
#include "race/cameras/passing_smear.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"
#include "race/client/car_physic_view.h"
#include "race/client/race_state.h"
#include "race/effects/effects_system.h"
#include "rules/figures/specifications.h"
#include "tests/engine/support/pictures.h"
#include "tests/game/support/game_test.h"
#include "tests/rules/support/catalogues.h"
#include "ui/scene/scene_components.h"

namespace Tavro {
namespace {

using Engine::Graphics;
using Engine::Image;
using Engine::Node;
using Engine::Prefab;
using Engine::Resources;
using namespace UI::Camera;

constexpr float kFrame = 1.0f / 60;

/// Where two pictures of one size differ by more than a tenth in some channel.
struct Change {
    int pixels = 0;
    // These starting values let min and max take the first differing pixel without a special case;
    // if nothing differs, they stay as they are.
    int left = std::numeric_limits<int>::max();
    int right = -1;

    float share(const Image& picture) const {
        return static_cast<float>(pixels) / static_cast<float>(picture.width * picture.height);
    }
};

// Both pictures must have the same size, since the loops run over the second and read the same
// places in the first.
Change Compare(const Image& before, const Image& after) {
    Change change;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            const Rgba one = before.Pixel(x, y);
            const Rgba other = after.Pixel(x, y);
            if (std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) >
                0.1f) {
                ++change.pixels;
                change.left = std::min(change.left, x);
                change.right = std::max(change.right, x);
            }
        }
    }
    return change;
}

/// The game's places, each with cars in it, through the game's own cameras.
class Places : public GameTest {
protected:
    Places() {
        RegisterSceneComponents();
        Car::AppStarted();
        Load();
    }

    ~Places() override {
        for (const Ref<Car>& car : cars_) {
            car->Remove();
        }
        // Stays null in a test that fails before a place is opened.
        if (place_) {
            place_->Remove();
        }
        camera->Remove();
    }

    /// Stands the place in the scene with its reflections, light and fog, as an environment would.
    Node& Open(const std::string& bundle) {
        place_ = Resources::Load<Prefab>("bundles/" + bundle + "/_main")->Instantiate();
        // Must come before the scene is loaded below, so that the place outlives that change of
        // scene.
        place_->KeepAcrossScenes();
        place_->FindComponent<EnvironmentMapController>()->ApplyEnvironment();
        place_->FindComponent<LightConfig>()->ApplyLight();
        Engine::Scene::Load(place_->GetComponent<SceneParams>()->configScenePath);
        camera->Activate();
        return *place_;
    }

    // The model is the number of a CarPrefabID and must be in the catalogue, as the prefab is used
    // at once. The car is kept in cars_ for removal at teardown.
    Car& Park(int model, Vector3 position, const Quaternion& rotation) {
        const CarPrefab& prefab = *Cars::GetPrefab(static_cast<CarPrefabID>(model));
        cars_.push_back(Make<Car>(CarInfo{&prefab, prefab.skinVariants.back().defaultVisual}));
        cars_.back()
            ->GetSkin()
            .Configure({.loadPilot = true})
            .SetTransform(position, rotation)
            .InitModel(false);
        return *cars_.back();
    }

    Image Shot(std::string_view step) {
        // The counter is a running total, so the difference is the cost of this one Draw. It stays
        // in draws until the next Shot, for the test to check.
        const std::uint64_t before = Graphics::drawCalls();
        Draw();
        draws = Graphics::drawCalls() - before;
        fmt::print("{}: {} draw calls\n", step, draws);
        Image picture = Graphics::ReadScreen();
        Engine::SavePicture(picture, step, "Cars");
        return picture;
    }

    const Ref<RaceCamera> camera = Make<RaceCamera>();
    std::uint64_t draws = 0;

private:
    Ref<Node> place_;
    std::vector<Ref<Car>> cars_;
};

TEST_F(Places, TheGarageShowsTheParkedCar) {
    Open("locations/garage_player");
    Car& car = Park(11, {-9.24f, 0, -3.32f}, glm::angleAxis(glm::radians(-62.0f), kUp));
    const auto view = Make<GarageCamera>();
    // Open has activated the race camera, which gives way here to the garage's own.
    camera->Deactivate();
    view->Activate();
    const auto fixed = Make<Garage::GarageFixedCC>();
    fixed->SetCamera(view);
    StepFrames(3);
    fixed->Update();
    const Image shown = Shot("garage");
    // The view stays the same and only the car goes, so whatever differs between the two pictures
    // comes from the car.
    car.GetSkin().Hide();
    Draw();
    const Image empty = Graphics::ReadScreen();
    // The car fills a good part of the view, and stands in it whole.
    const Change withCar = Compare(empty, shown);
    EXPECT_GT(withCar.share(shown), 0.08f);
    // Two equal pictures would pass these edge checks too, with left at its huge starting value
    // and right at -1; the share above rules that out.
    EXPECT_GT(withCar.left, 0);
    EXPECT_LT(withCar.right, shown.width - 1);

    car.GetSkin().Show();
    // The centre is the x and z at which the car was parked, so the two must be changed together.
    const auto orbit = Make<Garage::CarOrbitCC>(Vector2(-9.24f, -3.32f), -61.92f, 1.5f);
    orbit->SetCamera(view);
    // The orbit places the view on its own circle at once, so the turn is measured from there.
    orbit->Update();
    Draw();
    const Image unturned = Graphics::ReadScreen();
    orbit->RotateTo(2.2f, 0.8f, 0.1f, nullptr);
    Step(0.2f);
    orbit->Update();
    const Image orbited = Shot("garage-orbit");
    EXPECT_GT(Compare(unturned, orbited).share(orbited), 0.2f) << "the view has turned about the car";
    view->Remove();
}

TEST_F(Places, TheShowroomHasFourCarPlaces) {
    Node& place = Open("locations/car_choose");
    const std::array<int, 4> models{3, 6, 8, 2};
    for (int i = 0; i < 4; ++i) {
        // The slots are nodes named 0 to 3 under "cars", and each gives its car both position and
        // rotation.
        const Node* slot = place.Find("cars")->Find(std::to_string(i));
        ASSERT_TRUE(slot) << i;
        Park(models[i], slot->position(), slot->rotation());
    }
    StepFrames(3);
    camera->SetPosition({2.24f, 1.04f, -0.02f});
    // LookRotation takes a direction, so the camera's position is subtracted from the point it
    // looks at; the position appears twice and must match.
    camera->SetRotation(
        LookRotation(Vector3(-0.3345611f, 0.5422539f, -0.6199865f) - Vector3(2.24f, 1.04f, -0.02f)));
    camera->engineCamera().fieldOfView = 50;
    Shot("car-choose");

    // The first car, as the player first sees it.
    camera->SetPosition({2.88f, 1.03f, -4.86f});
    camera->SetRotation(
        LookRotation(Vector3(1.202901f, 0.5526071f, -6.761536f) - Vector3(2.88f, 1.03f, -4.86f)));
    Shot("car-choose-first");
}

class Arenas : public Places, public testing::WithParamInterface<int> {};

TEST_P(Arenas, FromTheStartToTheFinish) {
    const int map = GetParam();
    // Where each map's own finish line stands.
    constexpr std::array<float, 5> kFinishes{402.33f, 402.33f, 1608.3f, 201.165f, 804.66f};
    // Maps count from 1 and the array from 0: map 3 takes entry 2, which is 1608.3. A map without
    // an entry makes at throw.
    const float finish = kFinishes.at(static_cast<std::size_t>(map - 1));
    Open("arena/arena_" + std::to_string(map));
    Car& player = Park(map == 2 ? 20 : 11, {}, {});
    Car& rival = Park(map == 2 ? 26 : 5, {}, {});
    const Specifications specifications(Testing::GameCards(), {}, Testing::DeckOf({}, 1));
    const auto playerView = Make<CarPhysicView>(0, specifications);
    const auto rivalView = Make<CarPhysicView>(1, specifications);
    rivalView->SetTrack(1);
    player.BindPhysic(*playerView);
    rival.BindPhysic(*rivalView);

    const auto starting = Make<State_Starting>();
    starting->ApplySnapshot({.stateID = RaceStateID::starting}, 0);
    Signal<RaceState&> onStateChanged;
    // The camera controller gets bare pointers to the rival's view and the starting state, so both
    // Refs have to live for as long as it is updated.
    const auto follow = Make<Race::CarFallowCC>(Race::FollowedRace{.player = *playerView,
                                                                   .opponent = rivalView.get(),
                                                                   .trackLength = finish,
                                                                   .currentState = starting.get(),
                                                                   .onStateChanged = onStateChanged});
    follow->SetCamera(camera);
    // As the race does once its camera has moved.
    PassingSmear passing;
    const auto hideWheelsBehindTheBodies = [&] {
        player.GetSkin().HideWheelsBehindTheBodyFrom(camera->position());
        rival.GetSkin().HideWheelsBehindTheBodyFrom(camera->position());
        passing.Follow(camera->position(), kFrame);
    };
    // One frame of the race. Snapshots go in first, then time passes, the cars update and the
    // camera follows them; the wheels and the smear come last because they need the camera's new
    // position. A positive gap puts the rival behind: position 120 with a gap of 2 leaves it at
    // 118.
    const auto frame = [&](float position, float gap, bool nitro, float slip) {
        playerView->Update({.position = position,
                            .velocity = 60,
                            .slip = slip,
                            .rpm = 7000,
                            .activeGear = 4,
                            .throttleEnabled = true,
                            .nitroEnabled = nitro,
                            .started = true});
        rivalView->Update({.position = position - gap,
                           .velocity = 58,
                           .rpm = 6500,
                           .activeGear = 4,
                           .throttleEnabled = true,
                           .started = true});
        Step(kFrame);
        player.Update(kFrame);
        rival.Update(kFrame);
        follow->Update();
        hideWheelsBehindTheBodies();
    };
    playerView->Update({.rpm = 3000});
    rivalView->Update({.rpm = 3000});
    // Half a second at the start line, with the same order of steps as in a racing frame but no
    // new snapshots.
    for (int i = 0; i < 30; ++i) {
        Step(kFrame);
        player.Update(kFrame);
        rival.Update(kFrame);
        follow->Update();
        hideWheelsBehindTheBodies();
    }
    Shot(fmt::format("arena_{}-start", map));
    EXPECT_LE(draws, 100u);

    // No race runs here, so the change of state that the camera listens for is raised by hand.
    onStateChanged.Raise(*Make<RaceState>(RaceStateID::dragProcess));
    for (int i = 0; i < 150; ++i) {
        // A metre a frame matches the reported velocity of 60. The run starts at 120 metres, or
        // 160 before a nearer finish: map 4 starts at 41.165 and ends at 190.165, still short of
        // its line. The tyres slip during the last 49 frames.
        frame(std::min(120.0f, finish - 160) + i * 1.0f, 2, true, i > 100 ? 1.4f : 0);
    }
    Shot(fmt::format("arena_{}-speed", map));
    EXPECT_LE(draws, 100u);

    // The player's car a metre over the line, under the finish's gantry, its rival a few metres behind.
    for (int i = 0; i < 66; ++i) {
        // The last i is 65, which puts the player at finish + 1 and the rival at finish - 4.
        // Positions are set afresh, so the cars jump from where the previous run left them.
        frame(finish - 64 + i * 1.0f, 5, false, 0);
    }
    Shot(fmt::format("arena_{}-finish", map));
    EXPECT_LE(draws, 100u);
    passing.Stop();
}

// The end of Range is left out, so the maps are 1 to 5, one for each entry of kFinishes; another
// map needs both extended.
INSTANTIATE_TEST_SUITE_P(EachMap, Arenas, testing::Range(1, 6));

}  // namespace
}  // namespace Tavro
