/*
 * Holds the single interface camera and keeps its view equal to the screen's size in pixels.
 * `Init` makes the camera, and the per-frame `Update` compares sizes and, on a real change, stores
 * the new one, raises the version and notifies the application. Before the camera renders, it
 * gives the shaders the factors that turn pixels into clip space.
 */
#include "ui/camera_gui.h"

#include "engine/render/shader.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "framework/application.h"
#include "ui/cashed_object.h"

namespace YarroSDK::UI {
namespace {

constexpr Rgba kScreenGround{0, 0.1412f, 0.2f, 1};
/// After every 3D camera.
constexpr int kDepth = 10;
/// A smaller change of the screen's size is none, and lays nothing out again.
constexpr float kLeastSquaredSizeChange = 1e-10f;

struct FlatCamera : Object {
    /// For the shaders that work in clip space.
    void PublishScreenScale() const {
        // Clip space is 2 units wide: at a width of 1920, x = 960 times 2 / 1920 gives 1, half of
        // that span.
        Engine::Shader::SetGlobalFloat("_camHWI", 2 / screenSize.x);
        Engine::Shader::SetGlobalFloat("_camHHI", 2 / screenSize.y);
        Engine::Shader::SetGlobalFloat("_camOffX", 0);
        Engine::Shader::SetGlobalFloat("_camOffY", 0);
    }

    Ref<Engine::Node> goCamera = Make<Engine::Node>("flatCamera");
    Ref<Engine::Camera> camera = goCamera->AddComponent<Engine::Camera>();
    Vector2 screenSize;
    int version = 0;
};

Ref<FlatCamera> current;

}  // namespace

void CameraGUI::Init() {
    // Makes a repeated `Init` replace the camera, and the version starts again from 0.
    Reset();
    current = Make<FlatCamera>();
    current->goCamera->KeepAcrossScenes();

    Engine::Camera& camera = CameraComp();
    camera.depth = kDepth;
    camera.cullingMask = 1u << kInterfaceLayer;
    camera.background = kScreenGround;
    // A placeholder size, until the first `Update` brings the real one.
    camera.pixelView = {kViewShift, {1, 1}};
    camera.onPreRender.Subscribe(current, &FlatCamera::PublishScreenScale);
}

void CameraGUI::Reset() {
    if (current) {
        current->goCamera->Remove();
        current = nullptr;
    }
}

void CameraGUI::Update(Vector2 screenSize) {
    if (!current) {
        return;
    }
    // Measured from the last size that was accepted, not from the last frame's, so slow drift adds
    // up until it counts.
    const Vector2 change = screenSize - current->screenSize;
    if (change.x * change.x + change.y * change.y < kLeastSquaredSizeChange) {
        return;
    }
    current->screenSize = screenSize;
    ++current->version;
    CameraComp().pixelView = {kViewShift, screenSize};
    // Comes last, so that whoever reacts to it reads the new size and version.
    Application::ScreenSizeChanged();
}

int CameraGUI::version() {
    return current->version;
}

float CameraGUI::width() {
    return current->screenSize.x;
}

float CameraGUI::height() {
    return current->screenSize.y;
}

void CameraGUI::Camers3DEnabled() {
    CameraComp().overlay = true;
}

void CameraGUI::Camers3DDesabled() {
    CameraComp().overlay = false;
}

Engine::Camera& CameraGUI::CameraComp() {
    return *current->camera;
}

}  // namespace YarroSDK::UI
