/*
 * Drives an engine camera on a scene node of its own and sends its picture to the screen or to one
 * temporary texture. Hooked drawing and captures share that texture, so an outermost capture drops
 * a hooked one before it draws. A nesting count decides when drawing stops and resumes: the first
 * stop switches the engine camera off, and the continue that brings the count back to zero
 * switches it on. The derived camera adds an audio listener that follows activation, and hands its
 * pose to the shaders before it renders.
 */
#include "ui/camera/camera3d.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/render/graphics.h"
#include "engine/render/shader.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/screen.h"
#include "framework/dev_tools.h"
#include "framework/type_name.h"

namespace YarroSDK {

using Engine::RenderTexture;

namespace {

/// Layers 0 to 8, and 10.
constexpr std::uint32_t kSceneLayers = 1535;
constexpr float kNearClip = 0.05f;
constexpr Rgba kBackground{0.3f, 0.23f, 0.18f, 1};

}  // namespace

// The node must stay declared before the engine camera, because the component is added to it in
// the initializer list.
Camera3D::Camera3D()
    : goCamera_(Make<Engine::Node>("camera")), engineCamera_(goCamera_->AddComponent<Engine::Camera>()) {
    goCamera_->KeepAcrossScenes();
    engineCamera_->cullingMask = kSceneLayers;
    engineCamera_->nearClip = kNearClip;
}

// Leaves the freeze count alone, so a camera that was frozen when it was deactivated is still
// frozen when it comes back.
void Camera3D::Activate() {
    goCamera_->SetActive(true);
}

void Camera3D::Deactivate() {
    goCamera_->SetActive(false);
}

void Camera3D::Remove() {
    if (removed()) {
        DevTools::Report("Camera already removed", " CameraType: " + TypeName(typeid(*this)),
                         ReportLevel::error);
        throw std::logic_error("Camera already removed");
    }
    Object::Remove();
    // Uses the engine camera, so it has to run before the node is removed.
    ReleaseScreenTexture();
    goCamera_->Remove();
}

Ref<RenderTexture> Camera3D::HookRendering(int downScale) {
    // A texture that is already held is returned as it is, and `downScale` is then ignored.
    if (!screenTexture_) {
        TakeScreenTexture(downScale);
    }
    return screenTexture_;
}

void Camera3D::ReleaseRendering() {
    ReleaseScreenTexture();
}

Ref<RenderTexture> Camera3D::CaptureScreenAndStopRendering(int downScale) {
    if (captureScreenDeep_++ == 0) {
        ReleaseScreenTexture();
        TakeScreenTexture(downScale);
        engineCamera_->enabled = false;
        // The camera is switched off by now, so this draws the one picture by hand. Clearing the
        // target afterwards leaves the picture in `screenTexture_`, which nested captures return.
        engineCamera_->Render();
        engineCamera_->target = nullptr;
    }
    return screenTexture_;
}

void Camera3D::FreezeRendering() {
    if (captureScreenDeep_++ == 0) {
        ReleaseScreenTexture();
        engineCamera_->enabled = false;
    }
}

void Camera3D::ContinueRendering() {
    // Capture, freeze, continue, continue takes the count through 1, 2, 1, 0, and only the last
    // call resumes. A call at 0 does nothing.
    if (captureScreenDeep_ > 0 && --captureScreenDeep_ == 0) {
        ReleaseScreenTexture();
        engineCamera_->enabled = true;
    }
}

void Camera3D::TakeScreenTexture(int downScale) {
    // Each step of the shift halves and rounds down: a height of 1080 with a `downScale` of 2
    // gives 270.
    screenTexture_ = RenderTexture::GetTemporary(
        Engine::Screen::width() >> downScale, Engine::Screen::height() >> downScale,
        {.depth = true, .samples = Engine::Graphics::multisampling()});
    engineCamera_->target = screenTexture_;
}

void Camera3D::ReleaseScreenTexture() {
    if (screenTexture_) {
        // The camera lets go of the texture before it is given back. The move must leave the
        // member empty, since a non-empty one counts as a texture still held.
        engineCamera_->target = nullptr;
        RenderTexture::ReleaseTemporary(std::move(screenTexture_));
    }
}

Vector3 Camera3D::position() const {
    return goCamera_->localPosition();
}

void Camera3D::SetPosition(Vector3 position) {
    goCamera_->SetLocalPosition(position);
}

void Camera3D::SetRotation(const Quaternion& rotation) {
    goCamera_->SetLocalRotation(rotation);
}

Vector3 Camera3D::right() const {
    return goCamera_->right();
}

Vector3 Camera3D::forward() const {
    return goCamera_->forward();
}

Vector3 Camera3D::up() const {
    return goCamera_->up();
}

void Camera3D::SetPixelRect(int x, int y, int width, int height) {
    engineCamera_->pixelRect = {x, y, width, height};
}

MainGameCamera::MainGameCamera() : listener_(goCamera().AddComponent<Engine::AudioListener>()) {
    listener_->SetEnabled(false);
    engineCamera().background = kBackground;
    engineCamera().onPreRender.Subscribe(this, &MainGameCamera::PublishPose);
}

void MainGameCamera::Activate() {
    Camera3D::Activate();
    listener_->SetEnabled(true);
}

void MainGameCamera::Deactivate() {
    Camera3D::Deactivate();
    listener_->SetEnabled(false);
}

void MainGameCamera::PublishPose() {
    using Engine::Shader;
    Shader::SetGlobalVector("camera_right", {right(), 0});
    Shader::SetGlobalVector("camera_up", {up(), 0});
    Shader::SetGlobalVector("camera_forward", {forward(), 0});
    // The node's world position, whereas `position()` gives the local one.
    Shader::SetGlobalVector("camera_position", {goCamera().position(), 0});
    Shader::SetGlobalMatrix("camera_ToWorld", engineCamera().cameraToWorld());
}

}  // namespace YarroSDK
