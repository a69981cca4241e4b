#pragma once

#include "ui/camera/camera3d.h"

namespace YarroSDK {

/// Moves an environment's camera. The environment binds it, and updates it every frame while it is `enabled`.
class CameraController : public Object {
public:
    /// Binding applies the field of view.
    virtual void SetCamera(Ref<Camera3D> camera);
    /// Empty until bound.
    virtual Ref<Camera3D> camera() const { return camera_; }

    /// Vertical, in degrees. Throws, after storing it, if the bound camera has been removed.
    virtual void SetFov(float fov);
    float fov() const { return fov_; }

    /// Told when it becomes the environment's controller, and when it stops being it.
    virtual void SetActive(bool /*active*/) {}
    virtual void Update() {}

    bool enabled = true;

private:
    Ref<Camera3D> camera_;
    float fov_ = 60;
};

/// Puts the camera in one place, and leaves it alone until that place changes.
class CC_FixedCamera final : public CameraController {
public:
    Vector3 position() const { return position_; }
    void SetPosition(Vector3 position);
    const Quaternion& rotation() const { return rotation_; }
    void SetRotation(const Quaternion& rotation);

    void Update() override;

private:
    Vector3 position_;
    Quaternion rotation_;
    bool needUpdate_ = true;
};

}  // namespace YarroSDK
