/*
 * Moves the showroom cameras once a frame. The fixed one sways with the device's tilt around a
 * constant target. The orbiting one keeps an angle and a zoom, which `RotateTo` drives over a set
 * time and `Accelerate` drives through a velocity. Its `Update` plays the timed move, brakes and
 * adds the velocity, brings both values back into range, and only then derives the pose and the
 * lens from them.
 */
#include "race/cameras/garage_controllers.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/ext/scalar_constants.hpp>
#include <glm/geometric.hpp>

#include "core/bezier.h"
#include "engine/scene/camera.h"
#include "engine/time.h"
#include "framework/services/gyro_offset_controller.h"

namespace Tavro::UI::Camera::Garage {
namespace {

constexpr float kTurn = 6.2831855f;

/// Moves `velocity` towards `speed`, faster the further it has to go.
float Chase(float velocity, float speed, float dT, float rate) {
    // A difference under 1 counts as 1, so the goal is reached and not just approached. From 0
    // towards 4 at rate 3.5, a frame of 0.02 s adds 0.28.
    const float step = dT * rate * std::max(std::abs(velocity - speed), 1.0f);
    if (velocity < speed) {
        return std::min(velocity + step, speed);
    }
    if (velocity > speed) {
        return std::max(velocity - step, speed);
    }
    return velocity;
}

float Braked(float velocity, float step) {
    if (velocity > 0.02f) {
        return velocity - step;
    }
    if (velocity < -0.02f) {
        return velocity + step;
    }
    return 0;
}

}  // namespace

GarageFixedCC::GarageFixedCC() {
    SetFov(60);
}

void GarageFixedCC::Update() {
    const Vector2 offset = Device::GyroOffsetController::offset();
    // Not normalised: its length is the level distance to the target, about 3.06, so a full
    // sideways offset moves the camera about 0.31, against 0.2 upwards.
    const Vector3 side = glm::cross(kTarget - kPosition, kUp);
    const Vector3 position = kPosition + 0.1f * offset.x * side + 0.2f * offset.y * kUp;
    camera()->SetPosition(position);
    camera()->SetRotation(LookRotation(kTarget - position, kUp));
}

CarOrbitCC::CarOrbitCC(Vector2 anchor, float baseRotaion, float carLength)
    : carLength_(carLength), anchor_(anchor.x, 0.6f, anchor.y) {
    SetFov(50);
    const Quaternion turn = AngleAxis(baseRotaion, kUp);
    forward_ = turn * kForward;
    right_ = turn * kRight;
}

void CarOrbitCC::Accelerate(Vector2 speed) {
    const float dT = Engine::Time::deltaTime();
    AccelerateRotation(speed.x, dT);
    AccelerateZoom(speed.y, dT);
    // Restarts the wait in `Brake`, so a drag that goes on holds off the braking.
    idleTime_ = 0;
}

void CarOrbitCC::AccelerateRotation(float speed, float dT) {
    velocity_.x = Chase(velocity_.x, speed, dT, 3.5f);
}

void CarOrbitCC::AccelerateZoom(float speed, float dT) {
    velocity_.y = Chase(velocity_.y, speed, dT, 2.5f);
}

void CarOrbitCC::RotateTo(float rotation, float zoom, float time, const AnimationCurve* curve) {
    startAnimAngl_ = rotationAngle_;
    destAnimAngl_ = rotation;
    startAnimZoom_ = zoom_;
    destAnimZoom_ = zoom;
    // Kept as a pointer, so the curve must outlive the move.
    animCurve_ = curve;
    animTime_ = 0;
    const float turn = rotation - rotationAngle_;
    // From 0.2 to 0.6 radians in a `time` of 1 takes 0.5 s. `time` must be above zero, since
    // `Update` divides by the duration.
    animDuration_ = turn > -0.5f && turn < 0.5f ? time * 0.5f : time;
    animated_ = true;
}

void CarOrbitCC::Brake(float dT) {
    idleTime_ = std::min(idleTime_ + dT, kIdleCap);
    // Full momentum for a second after the finger left, then a braking that grows for three more.
    const float braking = std::max(idleTime_ - 1, 0.0f);
    // Two seconds after the drag `braking` is 1, and a frame of 0.02 s takes 0.02 off each speed;
    // at the cap it is 3 and takes 0.06.
    if (braking > 0) {
        velocity_ = {Braked(velocity_.x, dT * braking), Braked(velocity_.y, dT * braking)};
    }
}

Vector3 CarOrbitCC::Focus() const {
    // An ellipse reaching one car length along `forward_` and half of one along `right_`: 4 and 2
    // metres for a car of 4.
    return anchor_ + forward_ * (carLength_ * glm::cos(rotationAngle_)) +
           right_ * (0.5f * carLength_ * glm::sin(rotationAngle_));
}

void CarOrbitCC::Update() {
    const float dT = Engine::Time::deltaTime();
    // Angle and zoom are computed from the start of the move each time, so velocity added below
    // does not build up in them until the move has ended.
    if (animated_) {
        animTime_ += dT;
        const float t = animTime_ / animDuration_;
        const float eased = animCurve_ ? animCurve_->Evaluate(t) : t;
        rotationAngle_ = startAnimAngl_ + (destAnimAngl_ - startAnimAngl_) * eased;
        zoom_ = startAnimZoom_ + (destAnimZoom_ - startAnimZoom_) * eased;
        if (t >= 1) {
            animated_ = false;
        }
    }
    Brake(dT);

    zoom_ += dT * velocity_.y;
    rotationAngle_ += dT * velocity_.x;
    // Keeps the angle within one turn: the initial -0.8 becomes about 5.48.
    if (rotationAngle_ > kTurn) {
        rotationAngle_ -= kTurn;
    } else if (rotationAngle_ < 0) {
        rotationAngle_ += kTurn;
    }
    if (zoom_ < 0 || zoom_ > 1) {
        zoom_ = glm::clamp(zoom_, 0.0f, 1.0f);
        // Otherwise a drag the other way would first have to use up the speed pressing against the
        // limit.
        velocity_.y = 0;
    }

    const float c = glm::cos(rotationAngle_);
    const float s = glm::sin(rotationAngle_);
    // Zoom 0 is 2.7 from the focus and level with it, zoom 0.5 about 3.58 away and 0.83 up, zoom 1
    // is 4 away and 2.3 up.
    const float distance = Bezier::BezierQuadratic(BQ_0_X, BQ_1_X, BQ_2_X, zoom_);
    const float height = Bezier::BezierQuadratic(BQ_0_Y, BQ_1_Y, BQ_2_Y, zoom_);
    const Vector3 focus = Focus();
    const Vector3 position = focus + (forward_ * c + right_ * s) * distance + up_ * height;
    camera()->SetPosition(position);
    camera()->SetRotation(LookRotation(focus - position, kUp));
    camera()->focusDistance = glm::length(focus - position);

    Engine::Camera& lens = camera()->engineCamera();
    // Cleared every frame, so that a shift that has come to 0 leaves no old projection behind.
    lens.customProjection.reset();
    if (const float shift = glm::mix(frameShift_.x, frameShift_.y, zoom_); shift != 0) {
        // Clip space spans two from the bottom of the screen to its top.
        lens.customProjection = glm::translate(Matrix4(1), Vector3(0, 2 * shift, 0)) * lens.projection();
    }
}

void CarOrbitCC::SetActive(bool active) {
    if (!active && camera()) {
        // The projection sits on the camera, not in this controller, and would stay for whatever
        // uses the camera next.
        camera()->engineCamera().customProjection.reset();
    }
}

}  // namespace Tavro::UI::Camera::Garage
