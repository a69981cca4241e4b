#pragma once

#include "core/animation_curve.h"
#include "ui/camera/camera_controller.h"

// The cameras of the showrooms: the home garage and the first car's choice.
namespace Tavro::UI::Camera::Garage {

/// The home garage's view of the parked car, swaying a little as the device tilts.
class GarageFixedCC final : public CameraController {
public:
    static constexpr Vector3 kPosition{-14.146f, 1.31f, -3.578f};
    static constexpr Vector3 kTarget{-11.505f, 0.93f, -2.04f};

    GarageFixedCC();

    void Update() override;
};

/// Circles a car on an ellipse that the player turns and zooms by dragging. A drag keeps its momentum for a
/// second and then brakes; `RotateTo` turns it to an angle on its own.
class CarOrbitCC final : public CameraController {
public:
    // Control points of the camera's distance from its focus, and of its height, over the zoom.
    static constexpr float BQ_0_X = 2.7f;
    static constexpr float BQ_1_X = 3.8f;
    static constexpr float BQ_2_X = 4.0f;
    static constexpr float BQ_0_Y = 0.0f;
    static constexpr float BQ_1_Y = 0.5f;
    static constexpr float BQ_2_Y = 2.3f;
    /// Seconds without a drag after which its momentum is fully braked.
    static constexpr float kIdleCap = 4;

    /// `anchor` is the x and z of the car's ground point; `baseRotaion` is in degrees, `carLength` in metres.
    CarOrbitCC(Vector2 anchor, float baseRotaion, float carLength);

    /// One frame of a drag, in turns per second (x) and zoom per second (y).
    void Accelerate(Vector2 speed);
    /// Turns to `rotation` radians and `zoom` in `time` seconds, half of it for less than half a radian. The
    /// angle is not taken the short way round. Without a curve the move is even.
    void RotateTo(float rotation, float zoom, float time, const AnimationCurve* curve);

    void Update() override;
    void SetActive(bool active) override;
    /// Moves the picture up by a share of the screen's height, as a lens shifted downwards would, so that the
    /// car stands above what a screen lays over the lower part of it: `near` at zoom 0, where the car fills
    /// the view, and `far` at zoom 1, in between in step with the zoom. The camera stays where it is and
    /// looks where it looks.
    void SetFrameShift(float near, float far) { frameShift_ = {near, far}; }

    float zoom() const { return zoom_; }
    float rotationAngle() const { return rotationAngle_; }
    Vector2 velocity() const { return velocity_; }
    bool animated() const { return animated_; }
    /// The point on the ellipse that the camera looks at.
    Vector3 Focus() const;

private:
    void AccelerateRotation(float speed, float dT);
    void AccelerateZoom(float speed, float dT);
    void Brake(float dT);

    const float carLength_;
    Vector2 velocity_{0};
    float zoom_ = 0.3f;
    float rotationAngle_ = -0.8f;
    Vector3 anchor_;
    Vector3 forward_;
    Vector3 right_;
    Vector3 up_ = kUp;
    float idleTime_ = 0;
    bool animated_ = false;
    float animTime_ = 0;
    const AnimationCurve* animCurve_ = nullptr;
    float animDuration_ = 0;
    float destAnimAngl_ = 0;
    float startAnimZoom_ = 0;
    float destAnimZoom_ = 0;
    float startAnimAngl_ = 0;
    Vector2 frameShift_{0};
};

}  // namespace Tavro::UI::Camera::Garage
