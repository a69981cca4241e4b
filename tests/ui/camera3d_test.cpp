/*
 * Checks when the main game camera draws to the screen, when it draws elsewhere or not at all, and
 * how a controller moves it. There is nothing in the scene, so a screen pixel in the background
 * colour shows that the camera has drawn. Captures and freezes share one count, while a hook is
 * simply held or released.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/graphics.h"
#include "engine/render/shader.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "tests/engine/support/pictures.h"
#include "tests/framework/support/framework_test.h"
#include "ui/camera/camera_controller.h"

namespace YarroSDK {
namespace {

constexpr Rgba kBackground{0.3f, 0.23f, 0.18f, 1};

class Camera3DTest : public FrameworkTest {
protected:
    bool DrawsToScreen() {
        Draw();
        return Engine::Shows(Engine::Graphics::ReadScreen(), 0, 0, kBackground);
    }

    Ref<MainGameCamera> camera_ = Make<MainGameCamera>();
};

TEST_F(Camera3DTest, CapturesNestAndAnUnpairedContinueDoesNoHarm) {
    // This call has no stop to undo. If it were counted, the stops below would need fewer calls to
    // end.
    camera_->ContinueRendering();

    const Ref<Engine::RenderTexture> capture = camera_->CaptureScreenAndStopRendering(2);
    // The argument is the number of halvings: 2 turns 720 rows into 180, and 3 gives 90 in the
    // hook test.
    EXPECT_EQ(Engine::CountPixels(capture->ReadPixels(), kBackground), 320 * 180);
    EXPECT_EQ(camera_->CaptureScreenAndStopRendering(0).get(), capture.get());

    camera_->ContinueRendering();
    EXPECT_TRUE(camera_->renderingFrized());
    EXPECT_FALSE(DrawsToScreen());
    camera_->ContinueRendering();
    EXPECT_FALSE(camera_->renderingFrized());
    EXPECT_TRUE(DrawsToScreen());
}

TEST_F(Camera3DTest, AFreezeStopsAsACaptureDoesWithoutAPicture) {
    camera_->FreezeRendering();
    EXPECT_FALSE(DrawsToScreen());
    // Rendering had already stopped without a picture, so there is none to return, but the call
    // still counts and needs its own ContinueRendering.
    EXPECT_FALSE(camera_->CaptureScreenAndStopRendering(0).get());

    camera_->ContinueRendering();
    EXPECT_TRUE(camera_->renderingFrized());
    camera_->ContinueRendering();
    EXPECT_TRUE(DrawsToScreen());
}

TEST_F(Camera3DTest, AHookTakesEveryFrameUntilReleased) {
    const Ref<Engine::RenderTexture> hook = camera_->HookRendering(3);
    EXPECT_EQ(camera_->HookRendering(1).get(), hook.get());
    EXPECT_FALSE(DrawsToScreen());
    EXPECT_TRUE(Engine::Shows(hook->ReadPixels(), 159, 89, kBackground));

    // One release ends the hook although it was asked for twice; hooks don't nest.
    camera_->ReleaseRendering();
    EXPECT_TRUE(DrawsToScreen());
}

TEST_F(Camera3DTest, HearsAndDrawsOnlyWhileActive) {
    EXPECT_FALSE(camera_->listener().enabled());
    camera_->Activate();
    camera_->SetPosition({1, 2, 3});
    EXPECT_TRUE(camera_->listener().enabled());
    EXPECT_TRUE(DrawsToScreen());
    EXPECT_EQ(Engine::Shader::GetGlobalVector("camera_position"), Vector4(1, 2, 3, 0));

    camera_->Deactivate();
    EXPECT_FALSE(camera_->listener().enabled());
    EXPECT_FALSE(DrawsToScreen());
}

TEST_F(Camera3DTest, AFixedControllerMovesItOnlyAfterAChange) {
    const Ref<CC_FixedCamera> controller = Make<CC_FixedCamera>();
    controller->SetFov(35);
    controller->SetPosition({0, 1, 0});
    controller->SetCamera(camera_);
    controller->Update();
    EXPECT_EQ(camera_->engineCamera().fieldOfView, 35);
    EXPECT_EQ(camera_->position(), Vector3(0, 1, 0));

    // Nothing has changed in the controller since its last update, so it leaves a camera that was
    // moved by other means alone.
    camera_->SetPosition({5, 5, 5});
    controller->Update();
    EXPECT_EQ(camera_->position(), Vector3(5, 5, 5));

    camera_->Remove();
    EXPECT_THROW(controller->SetFov(50), std::logic_error);
    // The value is stored even though passing it on to the removed camera throws.
    EXPECT_EQ(controller->fov(), 50);
    EXPECT_THROW(camera_->Remove(), std::logic_error);
    ExpectReport("Camera already removed");
}

}  // namespace
}  // namespace YarroSDK
