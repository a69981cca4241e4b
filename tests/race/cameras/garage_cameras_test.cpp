/*
 * Steps the garage's camera controllers frame by frame and compares the camera's place, view and
 * speed with worked numbers. The fixture owns one GarageCamera; Orbit() attaches a fresh orbit
 * controller to it, and Run() advances time, feeds in a drag if asked and updates the controller.
 * Freezing is checked on the camera itself, without a controller.
 */
#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "engine/scene/camera.h"
#include "race/cameras/effect_camera.h"
#include "race/cameras/garage_controllers.h"
#include "tests/ui/support/ui_test.h"
#include "ui/camera_gui.h"

namespace Tavro::UI::Camera::Garage {
namespace {

constexpr float kFrame = 1.0f / 60;
const Vector2 kCarPlace{-9.24f, -3.32f};

// Compares by the length of the difference, so the tolerance bounds the whole vector and not each
// component.
MATCHER_P2(Near, expected, tolerance, "") {
    return glm::length(arg - expected) <= tolerance;
}

class GarageCameras : public YarroSDK::UI::UiTest {
protected:
    ~GarageCameras() override { camera->Remove(); }

    Ref<CarOrbitCC> Orbit() {
        auto orbit = Make<CarOrbitCC>(kCarPlace, -61.92f, 1.5f);
        orbit->SetCamera(camera);
        return orbit;
    }

    // The small slack keeps rounding in the summed frames from adding one more: half a second is
    // 30 frames. Dragging casts to CarOrbitCC unchecked, so pass true only with an orbit.
    void Run(CameraController& controller, float seconds, Vector2 drag = Vector2(0), bool dragging = false) {
        for (float passed = 0; passed < seconds - 1e-4f; passed += kFrame) {
            Step(kFrame);
            if (dragging) {
                static_cast<CarOrbitCC&>(controller).Accelerate(drag);
            }
            controller.Update();
        }
    }

    /// The camera's distance from its focus along the ground, and its height over it.
    static Vector2 Offset(const CarOrbitCC& orbit, const Camera3D& camera) {
        const Vector3 away = camera.position() - orbit.Focus();
        return {glm::length(Vector2(away.x, away.z)), away.y};
    }

    const Ref<GarageCamera> camera = Make<GarageCamera>();
};

TEST_F(GarageCameras, TheHomeViewHoldsStillWithoutATilt) {
    const auto fixed = Make<GarageFixedCC>();
    fixed->SetCamera(camera);
    fixed->Update();
    EXPECT_THAT(camera->position(), Near(Vector3(-14.146f, 1.31f, -3.578f), 1e-5f));
    EXPECT_THAT(camera->forward(), Near(glm::normalize(Vector3(2.641f, -0.38f, 1.538f)), 1e-4f));
    EXPECT_EQ(camera->engineCamera().fieldOfView, 60);
}

TEST_F(GarageCameras, AFrozenGarageLeavesTheScreenToTheInterface) {
    camera->CaptureScreenAndStopRendering(0);
    EXPECT_FALSE(YarroSDK::UI::CameraGUI::CameraComp().overlay);
    camera->CaptureScreenAndStopRendering(0);
    // Captures are counted: after two of them the first ContinueRendering brings the overlay back
    // but leaves the camera frozen, and only the second ends that.
    camera->ContinueRendering();
    EXPECT_TRUE(YarroSDK::UI::CameraGUI::CameraComp().overlay);
    EXPECT_TRUE(camera->renderingFrized());
    camera->ContinueRendering();
    EXPECT_FALSE(camera->renderingFrized());

    camera->FreezeRendering();
    EXPECT_FALSE(YarroSDK::UI::CameraGUI::CameraComp().overlay);
    camera->ContinueRendering();
    EXPECT_TRUE(YarroSDK::UI::CameraGUI::CameraComp().overlay);
}

TEST_F(GarageCameras, TheOrbitRisesAndBacksAwayAsItZooms) {
    const auto orbit = Orbit();
    EXPECT_EQ(camera->engineCamera().fieldOfView, 50);
    Run(*orbit, kFrame);
    EXPECT_EQ(orbit->zoom(), 0.3f);
    EXPECT_NEAR(orbit->rotationAngle(), 6.2831855f - 0.8f, 1e-5f) << "wrapped";
    EXPECT_NEAR(orbit->Focus().y, 0.6f, 1e-6f);
    // The path between the ends is curved. A straight line from 2.7 to 4 and from 0 to 2.3 would
    // give 3.09 and 0.69 at a zoom of 0.3.
    EXPECT_THAT(Offset(*orbit, *camera), Near(Vector2(3.279f, 0.417f), 1e-3f));

    // Dragging past either end stops the zoom at once; the turn goes on.
    Run(*orbit, 1, {0.5f, -3}, true);
    EXPECT_EQ(orbit->zoom(), 0);
    EXPECT_EQ(orbit->velocity().y, 0);
    EXPECT_THAT(Offset(*orbit, *camera), Near(Vector2(2.7f, 0), 1e-3f));
    Run(*orbit, 1, {0.5f, 3}, true);
    EXPECT_EQ(orbit->zoom(), 1);
    EXPECT_THAT(Offset(*orbit, *camera), Near(Vector2(4, 2.3f), 1e-3f));
    EXPECT_NEAR(orbit->velocity().x, 0.5f, 1e-5f);
}

TEST_F(GarageCameras, ADragKeepsItsMomentumForASecondThenBrakes) {
    const auto orbit = Orbit();
    Run(*orbit, 0.5f, {0.01f, 0}, true);
    // Thirty frames of the same drag still give 0.01, so a drag sets the speed and does not add to
    // it.
    EXPECT_EQ(orbit->velocity().x, 0.01f);
    Run(*orbit, 0.98f);
    EXPECT_EQ(orbit->velocity().x, 0.01f) << "a slow drift stays until braking begins";
    // These two frames carry the time since the drag past one second, where braking starts and
    // stops so slow a turn at once.
    Run(*orbit, 2 * kFrame);
    EXPECT_EQ(orbit->velocity().x, 0);

    Run(*orbit, 0.5f, {2, 0}, true);
    Run(*orbit, 0.98f);
    EXPECT_EQ(orbit->velocity().x, 2);
    // The braking grows by one per second each second.
    Run(*orbit, 1.5f);
    // Braking that grows as t takes away t squared over 2: after 1.5 seconds that is 1.125,
    // leaving about 0.875.
    EXPECT_NEAR(orbit->velocity().x, 2 - 1.5f * 1.5f / 2, 0.05f);
}

TEST_F(GarageCameras, RotateToTakesHalfTheTimeForASmallTurn) {
    const auto orbit = Orbit();
    Run(*orbit, kFrame);
    const float start = orbit->rotationAngle();
    orbit->RotateTo(start + 0.4f, 0, 1, nullptr);
    Run(*orbit, 0.25f);
    // A turn of 0.4 takes 0.5 of the given 1 second, so after 0.25 both turn and zoom are halfway:
    // 0.2 further on, and 0.15 down from 0.3.
    EXPECT_NEAR(orbit->rotationAngle(), start + 0.2f, 1e-3f);
    EXPECT_NEAR(orbit->zoom(), 0.15f, 1e-3f);
    Run(*orbit, 0.25f);
    EXPECT_FALSE(orbit->animated());

    // From near a full turn to 0 it goes the long way round.
    orbit->RotateTo(0, 0, 1, nullptr);
    Run(*orbit, 0.5f);
    // The angle is about 5.88 here, only 0.4 short of a full turn. Halfway through the full second
    // it is near 2.94, so it runs down through the whole range.
    EXPECT_NEAR(orbit->rotationAngle(), (start + 0.4f) / 2, 1e-3f);
}

}  // namespace
}  // namespace Tavro::UI::Camera::Garage
