/*
 * Keeps the settings of a camera and passes them on once there is a camera to take them. The field
 * of view goes out at once or on binding, the fixed pose at the next update after a change.
 */
#include "ui/camera/camera_controller.h"

#include <stdexcept>

#include "engine/scene/camera.h"

namespace YarroSDK {

void CameraController::SetCamera(Ref<Camera3D> camera) {
    camera_ = std::move(camera);
    if (camera_) {
        camera_->engineCamera().fieldOfView = fov_;
    }
}

void CameraController::SetFov(float fov) {
    fov_ = fov;
    // Not an error: `SetCamera` applies the stored value later.
    if (!camera_) {
        return;
    }
    if (camera_->removed()) {
        throw std::logic_error("Attached to controller camera was deleted");
    }
    camera_->engineCamera().fieldOfView = fov;
}

void CC_FixedCamera::SetPosition(Vector3 position) {
    position_ = position;
    needUpdate_ = true;
}

void CC_FixedCamera::SetRotation(const Quaternion& rotation) {
    rotation_ = rotation;
    needUpdate_ = true;
}

void CC_FixedCamera::Update() {
    // True from the start, so the first update places the camera even if nothing was set. A camera
    // must be bound by then.
    if (needUpdate_) {
        camera()->SetPosition(position_);
        camera()->SetRotation(rotation_);
        needUpdate_ = false;
    }
}

}  // namespace YarroSDK
