#pragma once

#include "core/signal.h"
#include "race/cars/wheel_parts.h"

namespace Tavro {

/// A holder on an axle, with a tyre, a rim and a brake. Its nodes go with the skin's.
class Wheel final : public Object {
public:
    Wheel(const CarSkin& owner, const WheelMount& mount, int discID, TireID tireID, const Paint& paint);

    void Remove() override;

    /// Raises `onLoaded` at once, although tyre and rim may arrive in a later frame.
    void LoadModel();
    /// Raises `onLoaded` when the rim is there.
    void LoadModelAsync();

    void EnableSteer();
    void DesableSteer();
    void ChangePaint(const Paint& paint);
    void ChangeDisk(int discID);

    /// `angularSpeed` is in radians a second.
    void Update(float angularSpeed, float dT);
    /// Stands it still and sharp.
    void ResetEffects();
    /// Leaves the wheel out of the picture while the body hides it from `eye`, and draws it again as soon as
    /// it may show. All is in the space of the car's parts, whose y = 0 is the bottom of the body; the axles
    /// stand at z = `rearAxle` and `frontAxle`.
    void HideBehindTheBodyFrom(Vector3 eye, float rearAxle, float frontAxle);

    float radius() const { return mount_.param.radius; }
    /// Of its centre, in the space of the car's parts.
    Vector3 position() const;
    /// Radians, from 0 to a whole turn.
    float rotation() const { return rotation_; }

    Signal<> onLoaded;

private:
    void PlaceBrake();
    void Turn(const Quaternion& rotation, float angularSpeed);

    WheelMount mount_;
    int discID_;
    Ref<Engine::Node> holder_;
    Ref<Tire> tire_;
    Ref<Disk> disk_;
    float rotation_ = 0;
};

}  // namespace Tavro
