/*
 * Limits these cameras to the layers they draw, and keeps the interface camera informed when the
 * garage camera stops or resumes.
 */
#include "race/cameras/effect_camera.h"

#include "engine/scene/camera.h"
#include "ui/camera_gui.h"

namespace Tavro::UI::Camera {

namespace {

constexpr float kFramedAspect = 16.0f / 9.0f;

}  // namespace

EffectCamera::EffectCamera() {
    engineCamera().cullingMask = kCullingMask;
}

GarageCamera::GarageCamera() {
    engineCamera().framedAspect = kFramedAspect;
}

Ref<Engine::RenderTexture> GarageCamera::CaptureScreenAndStopRendering(int downScale) {
    Ref<Engine::RenderTexture> picture = EffectCamera::CaptureScreenAndStopRendering(downScale);
    // Told only after the base class has returned its picture; freezing and continuing keep the
    // same order, base class first.
    YarroSDK::UI::CameraGUI::Camers3DDesabled();
    return picture;
}

void GarageCamera::FreezeRendering() {
    EffectCamera::FreezeRendering();
    YarroSDK::UI::CameraGUI::Camers3DDesabled();
}

void GarageCamera::ContinueRendering() {
    EffectCamera::ContinueRendering();
    YarroSDK::UI::CameraGUI::Camers3DEnabled();
}

}  // namespace Tavro::UI::Camera
