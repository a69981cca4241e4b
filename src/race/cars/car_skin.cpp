/*
 * Assembles the visible car from a holder node placed in the world, a parts node under it for the
 * body and the pilot, the wheels, the paints and the effects. The constructor sets up everything
 * but the loaded models; InitModel then fetches the car's bundle, and BundleLoaded loads the body
 * and wheels, either at once or with the wheels waiting for the body. In a race, Update places the
 * car and turns its wheels from the physics view, then advances the effects. Remove takes it all
 * down, the bundle last.
 */
#include "race/cars/car_skin.h"

#include <fmt/core.h>

#include "engine/resources/resources.h"
#include "engine/scene/prefab.h"
#include "framework/assets/bundle_manager.h"
#include "race/cars/body.h"
#include "race/cars/car.h"
#include "race/cars/wheel.h"
#include "race/client/car_physic_view.h"
#include "race/effects/effects_system.h"

namespace Tavro {

using Engine::Node;

namespace {

constexpr float kProbeHeight = 0.6f;
constexpr float kLaneWidth = 4;

// For a variant that the prefab does not describe, the car's own look serves as the default, so
// the fallback paints are the very ones asked for.
CarVisual DefaultVisualOf(const Car& car) {
    const CarSkinVariant* variant = car.prefab.GetVariantDesc(car.visualData.variant);
    return variant ? variant->defaultVisual : car.visualData;
}

Paint Prepared(Paint paint) {
    paint.Prepare();
    return paint;
}

// Makes two separate paints from one id, one for each axle, indexed like axles_.
std::array<Paint, 2> WheelPaints(PaintID id, PaintID fallback) {
    std::array paints{Paint::GetPaint(id, fallback), Paint::GetPaint(id, fallback)};
    for (Paint& paint : paints) {
        paint.PrepareToWheels();
        paint.Prepare();
    }
    return paints;
}

TireID GetTire(const CarPrefab& prefab) {
    return prefab.prefabID == CarPrefabID::H1 ? TireID::offroad : TireID::civil;
}

}  // namespace

// Dereferences every slot of axles_, so it can be used only once CreateAxle has filled both axles.
template <class Visit>
void CarSkin::ForEachWheel(Visit visit) {
    for (const WheelPair& axle : axles_) {
        for (const Ref<Wheel>& wheel : axle) {
            visit(*wheel);
        }
    }
}

// The paints read visualData_ and defaultVisual_, the nodes need holder_, and the effects need
// physicData_ and holder_. C++ initializes members in the order of their declaration, not of this
// list, so the class must declare those first.
CarSkin::CarSkin(Car& owner)
    : prefab_(owner.prefab),
      visualData_(owner.visualData),
      defaultVisual_(DefaultVisualOf(owner)),
      physicData_(owner.physicData()),
      mainPaint_(Prepared(Paint::GetPaint(visualData_.paintBody, defaultVisual_.paintBody))),
      glassPaint_(Prepared(Paint::GetPaint(PaintID::glass_stadart))),
      wheelPaints_(WheelPaints(visualData_.paintWheels, defaultVisual_.paintWheels)),
      holder_(Make<Node>("CarHolder")),
      parts_(Make<Node>("SkinHolder", *holder_)),
      probesAnchor_(Make<Node>("probesAnchor", *holder_)),
      effects_(Make<EffectsSystem>(physicData_, *holder_)),
      body_(Make<Body>(*this)) {
    holder_->KeepAcrossScenes();
    // The holder stays at road height, and the parts are raised above it by the clearance.
    parts_->SetLocalPosition(kUp * clearance());
    probesAnchor_->SetLocalPosition(kUp * kProbeHeight);
    CreateAxle(PhysicData::kRear, visualData_.discRear);
    CreateAxle(PhysicData::kFront, visualData_.discFront);
}

void CarSkin::CreateAxle(std::size_t axle, int discID) {
    // Runs false and then true, so index 0 of an axle is the right wheel and index 1 the left.
    for (const bool left : {false, true}) {
        const WheelMount mount{physicData_.axis[axle], physicData_.wheels[axle], left};
        axles_[axle][left] = Make<Wheel>(*this, mount, discID, GetTire(prefab_), wheelPaints_[axle]);
    }
}

void CarSkin::Remove() {
    if (removed()) {
        return;
    }
    // Marks the skin as removed before its parts go, so that a bundle arriving later is turned
    // away in BundleLoaded.
    Object::Remove();
    body_->Remove();
    effects_->Remove();
    ForEachWheel([](Wheel& wheel) { wheel.Remove(); });
    holder_->Remove();
    for (Paint* paint : {&mainPaint_, &glassPaint_, &wheelPaints_.front(), &wheelPaints_.back()}) {
        paint->Remove();
    }
    // The bundle is let go after the objects that were made from it.
    if (const Ref<BundleDescriptor> bundle = std::exchange(bundle_, nullptr); bundle.inPlay()) {
        BundleManager::UnloadBundle(*bundle);
    }
}

CarSkin& CarSkin::Configure(SkinConfig config) {
    // Steering concerns the front axle only; the rear wheels are left as they are.
    for (const Ref<Wheel>& wheel : axles_[PhysicData::kFront]) {
        config.steerEnabled ? wheel->EnableSteer() : wheel->DesableSteer();
    }
    config.loadPilot ? ShowPilot() : HidePilot();
    return *this;
}

void CarSkin::ShowPilot() {
    if (!pilot_) {
        pilot_ = Engine::Resources::Load<Engine::Prefab>("misc/pilot")->Instantiate(parts_.get());
        pilot_->SetLayer(kCarLayer);
        // The position is the last one that a body's dummy gave. If the body comes later,
        // RegisterDummy moves the pilot.
        pilot_->SetLocalPosition(pilotPosition_);
    }
    pilot_->SetActive(true);
}

void CarSkin::HidePilot() {
    if (pilot_) {
        pilot_->SetActive(false);
    }
}

void CarSkin::InitModel(bool asyncLoad) {
    if (removed()) {
        return;
    }
    // A model whose id is 7 is looked for as car_7 under cars/.
    const std::string name = fmt::format("car_{}", static_cast<int>(prefab_.prefabID));
    BundleManager::LoadBundle("cars/" + name, name, {this, [this, asyncLoad](BundleDescriptor& bundle) {
                                                         BundleLoaded(bundle, asyncLoad);
                                                     }});
}

void CarSkin::BundleLoaded(BundleDescriptor& bundle, bool asyncLoad) {
    // The skin may have been removed during the load. Its Remove has already run by then, so the
    // bundle has to be given back here.
    if (removed()) {
        return BundleManager::UnloadBundle(bundle);
    }
    bundle_ = bundle;
    const std::string bodyName = fmt::format("skin_{}", visualData_.variant);
    if (asyncLoad) {
        // Subscribes before the load starts, so a body that is ready at once is not missed. The
        // wheels begin only on this signal.
        body_->onReady.Subscribe(this, &CarSkin::LoadWheelsAsync);
        body_->LoadAssetAsync(bundle, bodyName);
    } else {
        body_->LoadAsset(bundle, bodyName);
        ForEachWheel([](Wheel& wheel) { wheel.LoadModel(); });
        ModelReady();
    }
}

void CarSkin::LoadWheelsAsync() {
    // All wheels are counted and subscribed before the first load starts. In a single pass, a
    // wheel that loaded at once would take the count from 1 back to 0 and report the model ready
    // with the others still to come.
    ForEachWheel([this](Wheel& wheel) {
        ++wheelsAwaited_;
        wheel.onLoaded.Subscribe(this, [this] {
            if (--wheelsAwaited_ == 0) {
                ModelReady();
            }
        });
    });
    ForEachWheel([](Wheel& wheel) { wheel.LoadModelAsync(); });
}

void CarSkin::ModelReady() {
    // Set before the signal, so that listeners already find the model ready.
    modelReady_ = true;
    onReady.Raise();
}

CarSkin& CarSkin::SetTransform(Vector3 position, const Quaternion& rotation) {
    holder_->SetPosition(position);
    holder_->SetRotation(rotation);
    return *this;
}

CarSkin& CarSkin::SetTransform(Vector3 position, Vector3 direction) {
    return SetTransform(position, LookRotation(direction));
}

void CarSkin::Show() {
    holder_->SetActive(true);
}

void CarSkin::Hide() {
    holder_->SetActive(false);
}

// Applies only what differs from the present look. The variant is not compared, so the body model
// stays the same.
void CarSkin::ChangeVisualData(const CarVisual& visual) {
    if (visual.paintBody != visualData_.paintBody) {
        ChangeBodyPaint(visual.paintBody);
    }
    if (visual.paintWheels != visualData_.paintWheels) {
        ChangeWheelsPaint(visual.paintWheels);
    }
    if (visual.discFront != visualData_.discFront) {
        ChangeFrontDisc(visual.discFront);
    }
    if (visual.discRear != visualData_.discRear) {
        ChangeRearDisc(visual.discRear);
    }
}

void CarSkin::ChangeBodyPaint(PaintID id) {
    // The new paint must be in place before the body is told, because ChangePaint fetches the
    // material from the skin.
    mainPaint_ = Prepared(Paint::GetPaint(id, defaultVisual_.paintBody));
    body_->ChangePaint();
    visualData_.paintBody = id;
}

void CarSkin::ChangeWheelsPaint(PaintID id) {
    wheelPaints_ = WheelPaints(id, defaultVisual_.paintWheels);
    for (const std::size_t axle : {PhysicData::kRear, PhysicData::kFront}) {
        for (const Ref<Wheel>& wheel : axles_[axle]) {
            wheel->ChangePaint(wheelPaints_[axle]);
        }
    }
    visualData_.paintWheels = id;
}

void CarSkin::ChangeFrontDisc(int discID) {
    for (const Ref<Wheel>& wheel : axles_[PhysicData::kFront]) {
        wheel->ChangeDisk(discID);
    }
    visualData_.discFront = discID;
}

void CarSkin::ChangeRearDisc(int discID) {
    for (const Ref<Wheel>& wheel : axles_[PhysicData::kRear]) {
        wheel->ChangeDisk(discID);
    }
    visualData_.discRear = discID;
}

CarSkin& CarSkin::ResetEffects() {
    ForEachWheel([](Wheel& wheel) { wheel.ResetEffects(); });
    return *this;
}

void CarSkin::HideWheelsBehindTheBodyFrom(Vector3 eye) {
    // Brings the eye into the space of the parts, so that it moves and turns with the car.
    const Vector3 local = TransformPoint(glm::inverse(parts_->localToWorld()), eye);
    float rearAxle = 0;
    float frontAxle = 0;
    // The axles are the lowest and highest z among the wheels, counted from 0: wheels at -1.2 and
    // 1.4 give just those two. This pass has to finish first, as the next one hands both ends to
    // every wheel.
    ForEachWheel([&](Wheel& wheel) {
        rearAxle = std::min(rearAxle, wheel.position().z);
        frontAxle = std::max(frontAxle, wheel.position().z);
    });
    ForEachWheel([&](Wheel& wheel) { wheel.HideBehindTheBodyFrom(local, rearAxle, frontAxle); });
}

void CarSkin::BindPhysic(CarPhysicView& view) {
    effects_->BindPhyisic(view);
}

void CarSkin::Update(const CarPhysicView* view, float dT) {
    // Without a view the car stays where SetTransform put it, but its effects still advance.
    if (view) {
        SynchTranform(*view);
        SynchWheels(*view, dT);
    }
    effects_->Update(dT);
}

void CarSkin::SynchTranform(const CarPhysicView& view) {
    // Index 0 gives x = 2 - 4 * 0 = 2 and index 1 gives 2 - 4 = -2, one lane on each side of the
    // centre line.
    const float x = kLaneWidth / 2 - kLaneWidth * static_cast<float>(view.trackIndex());
    SetTransform({x, 0, view.position() + trackOffset()}, Quaternion());
}

void CarSkin::SynchWheels(const CarPhysicView& view, float dT) {
    // Speed over radius is the turning rate in radians: 30 on a radius of 0.3 gives 100. It is
    // worked out for each wheel, since radii may differ.
    ForEachWheel([&](Wheel& wheel) { wheel.Update(view.velocity() / wheel.radius(), dT); });
}

// The effects get every dummy, and the one named pilot also sets the seat. Its position is stored
// for a pilot shown later and applied to one that is already there.
void CarSkin::RegisterDummy(Node& dummy) {
    effects_->RegisterDummy(dummy);
    if (dummy.name() == "pilot") {
        pilotPosition_ = dummy.localPosition();
        if (pilot_) {
            pilot_->SetLocalPosition(pilotPosition_);
        }
    }
}

void CarSkin::AppendPart(Node& part) const {
    part.SetParent(parts_.get());
    // Clears the part's own offset, turn and scale after the change of parent, so that it sits
    // exactly on the parts node.
    part.SetLocalPosition({});
    part.SetLocalRotation({});
    part.SetLocalScale(Vector3(1));
}

}  // namespace Tavro
