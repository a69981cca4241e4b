#include "race/cars/wheel.h"

#include <cmath>

#include "core/numbers.h"
#include "engine/resources/resources.h"
#include "engine/scene/prefab.h"
#include "race/cars/car_skin.h"

namespace Tavro {
namespace {

constexpr float kSteerDegrees = 20;
/// A tyre sinks this far into the ground, and so looks loaded.
constexpr float kSag = 0.01f;
/// How far above the bottom of the body a line of sight must meet its side to be sure of meeting metal.
constexpr float kAboveTheSill = 0.05f;

}  // namespace

Wheel::Wheel(const CarSkin& owner, const WheelMount& mount, int discID, TireID tireID, const Paint& paint)
    : mount_(mount),
      discID_(discID),
      holder_(Make<Engine::Node>("wheel", owner.partsTransform())),
      tire_(Make<Tire>(*holder_, mount, tireID)),
      disk_(Make<Disk>(*holder_, mount, owner.probesAnchor())) {
    const Vector3 contactPoint(mount.side() * mount.axis.width / 2, -kSag - owner.clearance(),
                               mount.axis.posX);
    holder_->SetLocalPosition(contactPoint + kUp * radius());
    ChangePaint(paint);
}

void Wheel::Remove() {
    tire_->Remove();
    disk_->Remove();
    Object::Remove();
}

void Wheel::LoadModel() {
    tire_->LoadModel();
    disk_->LoadModel(discID_, false);
    PlaceBrake();
    onLoaded.Raise();
}

void Wheel::LoadModelAsync() {
    PlaceBrake();
    tire_->onReady.Subscribe(this, [this] { disk_->LoadModel(discID_, true); });
    disk_->onReady.Subscribe(this, [this] {
        disk_->onReady.Unsubscribe(this);
        onLoaded.Raise();
    });
    tire_->LoadModel();
}

void Wheel::EnableSteer() {
    holder_->SetLocalRotation(AngleAxis(kSteerDegrees, kUp));
}

void Wheel::DesableSteer() {
    holder_->SetLocalRotation({});
}

void Wheel::ChangePaint(const Paint& paint) {
    disk_->ChangePaint(paint.material());
}

void Wheel::ChangeDisk(int discID) {
    discID_ = discID;
    disk_->LoadModel(discID, false);
}

void Wheel::Update(float angularSpeed, float dT) {
    rotation_ = std::fmod(rotation_ + angularSpeed * dT, 2 * kPi);
    Turn(AngleAxis(rotation_ * kRadiansToDegrees, kRight), angularSpeed);
}

void Wheel::ResetEffects() {
    Turn({}, 0);
}

void Wheel::HideBehindTheBodyFrom(Vector3 eye, float rearAxle, float frontAxle) {
    // The lines to the eye from the bottom of the wheel and from its front and back must all meet the body's
    // other side, in the plane of that side's wheels, above the sill and no further out than those wheels:
    // there the body, or a wheel closed at its back, stands in the way.
    const Vector3 centre = holder_->localPosition();
    const float nearSide = -centre.x;
    bool hidden = std::abs(eye.x) > std::abs(nearSide) && (eye.x > 0) == (nearSide > 0);
    for (const Vector3& edge :
         {centre - kUp * radius(), centre - kForward * radius(), centre + kForward * radius()}) {
        const float share = (nearSide - edge.x) / (eye.x - edge.x);
        const Vector3 met = edge + (eye - edge) * share;
        hidden =
            hidden && met.y > kAboveTheSill && met.z > rearAxle - radius() && met.z < frontAxle + radius();
    }
    holder_->SetActive(!hidden);
}

Vector3 Wheel::position() const {
    return holder_->localPosition();
}

void Wheel::PlaceBrake() {
    const Ref<Engine::Node> brake =
        Engine::Resources::Load<Engine::Prefab>("misc/brakes")->Instantiate(holder_.get());
    brake->SetLocalPosition({mount_.side() * 0.03f, 0, 0});
    brake->SetLocalScale({mount_.side(), 1.2f, 1.2f});
}

void Wheel::Turn(const Quaternion& rotation, float angularSpeed) {
    tire_->UpdateRotaton(rotation, angularSpeed);
    disk_->UpdateRotaton(rotation, angularSpeed);
}

}  // namespace Tavro
