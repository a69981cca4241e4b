/*
 * Drives the race's camera controllers and effects one frame at a time and compares the resulting
 * position, direction and field of view with worked numbers. The cars stay where the last snapshot
 * put them, so a test places them with Drive, announces a new race state through the
 * onStateChanged signal, and then lets Run pass the time. The following controller starts beside
 * the cars during the countdown, blends into the race view and cuts to the finish line near the
 * end. The shift and shake effects are built on a controller's current state but updated directly,
 * with their own CameraData, so that their offsets can be measured alone.
 */
#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "engine/scene/camera.h"
#include "race/cameras/car_fallow_cc.h"
#include "race/cameras/effect_camera.h"
#include "race/cameras/state_modifers.h"
#include "race/client/car_physic_view.h"
#include "race/client/race_state.h"
#include "rules/figures/specifications.h"
#include "tests/framework/support/framework_test.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro::UI::Camera::Race {
namespace {

constexpr float kQuarterMile = 402.33f;
constexpr float kFrame = 1.0f / 60;

// Compares by the length of the difference, so the tolerance bounds the error of the whole vector
// and not that of one component.
MATCHER_P2(Near, expected, tolerance, "") {
    return glm::length(arg - expected) <= tolerance;
}

class RaceCameras : public FrameworkTest {
protected:
    // The controller refuses to be built outside the starting state, so the state is brought there
    // before a test calls Follow.
    RaceCameras() { starting->ApplySnapshot({.stateID = RaceStateID::starting}, 0); }
    ~RaceCameras() override { camera->Remove(); }

    Ref<CarFallowCC> Follow(CarPhysicView* opponent = nullptr) {
        auto controller = Make<CarFallowCC>(FollowedRace{.player = *player,
                                                         .opponent = opponent,
                                                         .trackLength = kQuarterMile,
                                                         .currentState = starting.get(),
                                                         .onStateChanged = onStateChanged});
        controller->SetCamera(camera);
        return controller;
    }

    /// Frames of the usual length, each followed by the camera.
    void Run(CameraController& controller, float seconds) {
        // The small margin keeps rounding in the summed frame times from adding a frame: half a
        // second gives 30 steps, and a run of kFrame gives exactly one.
        for (float passed = 0; passed < seconds - 1e-4f; passed += kFrame) {
            Step(kFrame);
            controller.Update();
        }
    }

    // Builds a whole new snapshot, so an argument left out goes back to zero rather than keeping
    // the car's last value.
    void Drive(CarPhysicView& car, float position, float velocity = 0, int gear = 0) {
        car.Update(
            {.position = position, .velocity = velocity, .activeGear = static_cast<std::uint8_t>(gear)});
    }

    // Changes the count inside the same state object and raises no state change, so the controller
    // has to notice the new count by itself.
    void Count(StartingCountdown countdown) {
        starting->ApplySnapshot({.stateID = RaceStateID::starting, .countdown = countdown}, 0);
    }

    Vector3 Position() const { return camera->position(); }
    float Fov() const { return camera->engineCamera().fieldOfView; }

    const Ref<RaceCamera> camera = Make<RaceCamera>();
    const Ref<CarPhysicView> player =
        Make<CarPhysicView>(0, Specifications(Testing::GameCards(), {}, Testing::DeckOf({}, 1)));
    const Ref<CarPhysicView> opponent =
        Make<CarPhysicView>(1, Specifications(Testing::GameCards(), {}, Testing::DeckOf({}, 1)));
    const Ref<State_Starting> starting = Make<State_Starting>();
    const Ref<RaceState> driving = Make<RaceState>(RaceStateID::dragProcess);
    Signal<RaceState&> onStateChanged;
};

TEST_F(RaceCameras, SeeOnlyTheSceneAndTheCars) {
    // 1025 is 1024 + 1, so bits 0 and 10 of the mask are set and the other layers are left out.
    EXPECT_EQ(camera->engineCamera().cullingMask, 1025u);
    const auto garage = Make<GarageCamera>();
    EXPECT_EQ(garage->engineCamera().cullingMask, 1025u);
    // The fixture's destructor removes just the shared camera, so this one has to be removed here.
    garage->Remove();
}

TEST_F(RaceCameras, TheLobbyLooksDownTheStartFromTheSide) {
    const auto lobby = Make<WaitPlayersCC>();
    lobby->SetCamera(camera);
    lobby->Update();
    EXPECT_THAT(Position(), Near(Vector3(3.3f, 2.94f, 36.6f), 1e-5f));
    // Forward and up are at right angles: the camera faces negative x and is pitched down by about
    // 24.8 degrees, whose sine is 0.4195.
    EXPECT_THAT(camera->forward(), Near(Vector3(-0.9078f, -0.4195f, 0), 1e-3f));
    EXPECT_THAT(camera->up(), Near(Vector3(-0.4195f, 0.9078f, 0), 1e-3f));
    EXPECT_EQ(Fov(), 60);
}

TEST_F(RaceCameras, FollowOnlyFromTheCountdown) {
    const Ref<RaceState> waiting = Make<RaceState>(RaceStateID::waitPlayers);
    const auto build = [&](RaceState* state) {
        Make<CarFallowCC>(FollowedRace{.player = *player,
                                       .trackLength = kQuarterMile,
                                       .currentState = state,
                                       .onStateChanged = onStateChanged});
    };
    // The inner catch checks the message and throws again, because EXPECT_THROW sees the type of
    // an exception but not its text.
    EXPECT_THROW(
        try { build(waiting.get()); } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "State need be State_Starting but is waitPlayers");
            throw;
        },
        std::logic_error);
    EXPECT_THROW(build(nullptr), std::logic_error);
}

TEST_F(RaceCameras, TheCountdownBreathesBesideTheCarsAndPulsesOnEachNewCount) {
    const auto follow = Follow();
    Run(*follow, 0.5f);
    // The tolerance leaves room for the camera's slow sway around its resting place.
    EXPECT_THAT(Position(), Near(Vector3(5, 1, 3.5f), 0.071f));
    EXPECT_EQ(Fov(), 50) << "the count that was showing gives no pulse";
    EXPECT_EQ(follow->finishThreshold(), kQuarterMile - 50);

    Count(StartingCountdown::countdown_3);
    Run(*follow, 0.15f);
    // The pulse narrows the view from 50 to about 48.7 degrees after 0.15 s. The next count comes
    // while it is still running, and 0.45 s after that count the view is back at exactly 50.
    EXPECT_NEAR(Fov(), 50 - 1.3f, 0.02f);
    Count(StartingCountdown::countdown_2);
    Run(*follow, 0.1f);
    EXPECT_LT(Fov(), 49.4f) << "a new count restarts the pulse";
    Run(*follow, 0.35f);
    EXPECT_EQ(Fov(), 50);

    // Neither the state already followed nor the finishing one starts a blend, so no target state
    // appears.
    onStateChanged.Raise(*starting);
    onStateChanged.Raise(*Make<RaceState>(RaceStateID::finisging));
    EXPECT_FALSE(follow->targetState());
}

TEST_F(RaceCameras, TheStartBlendsIntoTheRaceAndWaitsForTheLaunch) {
    const auto follow = Follow();
    Run(*follow, 0.5f);
    const Vector3 start = Position();
    onStateChanged.Raise(*driving);
    ASSERT_TRUE(follow->targetState());
    Run(*follow, 0.5f);
    // 0.75 after half a second fits a rate of 1.5 a second, which reaches 1 at about 0.67 s, so
    // the further 0.2 s completes the blend and clears the target.
    EXPECT_NEAR(follow->transitionProgress(), 0.75f, 1e-3f);
    Run(*follow, 0.2f);
    EXPECT_FALSE(follow->targetState());
    EXPECT_TRUE(dynamic_cast<ProgressState*>(follow->currentState()));

    // However long the car stands, the camera keeps its side and height; only the aim moves on.
    Run(*follow, 5);
    // The car still stands at zero, and 0.1307 is the setback that applies without an opponent. It
    // moves the aim here and the camera's own z after the launch.
    EXPECT_NEAR(Position().x, start.x, 0.02f);
    EXPECT_THAT(camera->forward(),
                Near(glm::normalize(Vector3(0, 0.4f, 0.7f - 0.1307f) - Position()), 0.05f));

    Drive(*player, 1.5f, 5);
    Run(*follow, 2.1f);
    EXPECT_NEAR(Position().x, 6.1f, 1e-3f);
    EXPECT_NEAR(Position().y, 1.6f, 0.16f) << "floating";
    EXPECT_NEAR(Position().z, 1.5f + 4 - 0.1307f, 0.36f) << "floating";
}

TEST_F(RaceCameras, FallBackWhenThePlayerTrails) {
    const auto follow = Follow(opponent.get());
    onStateChanged.Raise(*driving);
    Drive(*player, 100, 30);
    Drive(*opponent, 107.935f, 30);
    Run(*follow, 3);
    // The setback grows as the player trails: 7.935 m behind puts the camera at z 97.5, and 9.97 m
    // ahead puts it at 102.5. The second value is reached in a single frame, so the setback
    // follows the gap without easing.
    EXPECT_NEAR(Position().z, 100 + 4 - 6.4979f, 0.4f);
    Drive(*opponent, 90.03f, 30);
    Run(*follow, kFrame);
    EXPECT_NEAR(Position().z, 100 + 4 - 1.4601f, 0.4f);
}

TEST_F(RaceCameras, CutToTheFinishLineEvenDuringTheBlend) {
    const auto follow = Follow();
    onStateChanged.Raise(*driving);
    // Stops well inside the blend, so the cut has to drop the pending target as well as replace
    // the current state.
    Run(*follow, 0.2f);
    Drive(*player, kQuarterMile - 50, 40);
    Run(*follow, kFrame);
    EXPECT_TRUE(follow->finishing());
    EXPECT_FALSE(follow->targetState());
    EXPECT_THAT(Position(), Near(Vector3(6.1f, 1.2f, kQuarterMile), 1e-4f));
    // The aim lies at x 0, height 0.4 and 5.61 m before the line, although the car is still 50 m
    // short of it.
    EXPECT_THAT(camera->forward(), Near(glm::normalize(Vector3(-6.1f, -0.8f, -5.614212f)), 1e-4f));

    // The aim swings past the line with the car; the camera rises a little and stays.
    Drive(*player, kQuarterMile + 10, 40);
    Run(*follow, kFrame);
    EXPECT_NEAR(Position().y, 1.2f + 0.3247f, 1e-3f);
    EXPECT_GT(camera->forward().z, 0.4f);
    const FallowState* finish = follow->currentState();
    Drive(*player, kQuarterMile + 20, 40);
    Run(*follow, 1);
    EXPECT_EQ(follow->currentState(), finish) << "only once";
}

TEST_F(RaceCameras, EachGearChangeSurgesForwardAndBack) {
    const auto follow = Follow();
    const auto shifting = Make<Shifting>(*follow->currentState(), *player);
    CameraData data;
    const auto step = [&](float seconds) {
        // The data is cleared for each step, so what remains afterwards is the offset of the last
        // step alone.
        for (float passed = 0; passed < seconds - 1e-4f; passed += 0.05f) {
            data = {};
            shifting->Update(0.05f, data);
        }
    };
    Drive(*player, 0, 0, 1);
    step(0.35f);
    // Power grows by 0.072 in a step of 0.05 s, and seven steps give 0.504. Smoothed, that is
    // 0.506, which moves the camera 0.35 * 0.506 = 0.177 m forward and the aim 1.1 times as far.
    EXPECT_NEAR(shifting->power(), 0.504f, 1e-3f);
    EXPECT_NEAR(data.position.z, 0.35f * 0.504f * 0.504f * (3 - 2 * 0.504f), 1e-3f);
    EXPECT_NEAR(data.target.z, 1.1f * data.position.z, 1e-5f);
    EXPECT_NEAR(data.target.y, -0.1f * data.position.z, 1e-5f);
    Drive(*player, 0, 0, 2);
    step(0.35f);
    // Fourteen steps bring the sum to 1.008, past full power, so fading has begun. Had the second
    // gear restarted the surge, it would still be building at 0.504.
    EXPECT_EQ(shifting->currentRoutine(), Shifting::Routine::fadeOut)
        << "a change while it builds is ignored";

    step(0.5f);
    const float left = shifting->power();
    Drive(*player, 0, 0, 3);
    step(0.05f);
    // A change during the fade builds on from the power that is left instead of starting at zero.
    EXPECT_NEAR(shifting->power(), left + 0.072f, 1e-4f);
    step(2);
    step(1.3f);
    EXPECT_EQ(shifting->currentRoutine(), Shifting::Routine::idle);
    EXPECT_EQ(data.position.z, 0);
}

TEST_F(RaceCameras, ShakeGrowsWithSpeedAndSkid) {
    const auto follow = Follow();
    const auto vibration = Make<Vibration>(*follow->currentState(), *player);
    const auto reach = [&](float seconds) {
        float widest = 0;
        for (float passed = 0; passed < seconds; passed += kFrame) {
            // Starts each frame from the same pose, so the distance measured is that frame's shake
            // and not a drift added up over time.
            CameraData data{.position = {6, 1.6f, 0}, .target = {0, 0.4f, 1}, .up = kUp, .fov = 50};
            vibration->Update(kFrame, data);
            widest = std::max(widest, glm::length(data.position - Vector3(6, 1.6f, 0)));
        }
        return widest;
    };
    EXPECT_EQ(reach(1), 0) << "standing";
    Drive(*player, 10, 80);
    const float fast = reach(1);
    EXPECT_NEAR(fast, 0.2f * 0.0504f * 1.5f, 0.004f);
    // Keeps the speed at 80, so the wider shake can come from the slip alone.
    player->Update({.position = 12, .velocity = 80, .slip = 2});
    EXPECT_GT(reach(1), 2 * fast);
}

}  // namespace
}  // namespace Tavro::UI::Camera::Race
