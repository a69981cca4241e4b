#pragma once

#include <array>

#include "core/signal.h"
#include "engine/scene/space.h"
#include "race/cars/paint.h"
#include "rules/cars/car_prefab.h"

namespace YarroSDK {
class BundleDescriptor;
}

namespace YarroSDK::Engine {
class Node;
}

namespace Tavro {

class Body;
class Car;
class CarPhysicView;
class EffectsSystem;
class Wheel;

struct SkinConfig {
    bool loadPilot = false;
    /// Turns the front wheels a little, for show.
    bool steerEnabled = false;
};

/// A car's 3D model: body, wheels, driver and effects. Made by `Car::GetSkin`, and removed with its car.
class CarSkin final : public Object {
public:
    /// For the parts that their model gives no layer.
    static constexpr int kCarLayer = 14;

    explicit CarSkin(Car& owner);

    void Remove() override;

    CarSkin& Configure(SkinConfig config);
    void ShowPilot();
    void HidePilot();

    /// Loads the model, once. Either way `onReady` may come in a later frame. With `asyncLoad` the work is
    /// spread over frames and `onReady` waits for the last rim; without, it does not wait for the wheels.
    void InitModel(bool asyncLoad);
    bool modelReady() const { return modelReady_; }

    CarSkin& SetTransform(Vector3 position, const Quaternion& rotation);
    CarSkin& SetTransform(Vector3 position, Vector3 direction);
    void Show();
    void Hide();

    /// Takes the look's paints and rims. Another variant needs another car.
    void ChangeVisualData(const CarVisual& visual);
    /// A paint of 0 is the variant's own.
    void ChangeBodyPaint(PaintID id);
    void ChangeWheelsPaint(PaintID id);
    void ChangeFrontDisc(int discID);
    void ChangeRearDisc(int discID);
    /// Leaves out of the picture the wheels that the body hides from that point of the world.
    void HideWheelsBehindTheBodyFrom(Vector3 eye);
    /// Stands the wheels still and sharp.
    CarSkin& ResetEffects();

    void BindPhysic(CarPhysicView& view);
    /// Follows the view, if there is one, and runs the effects.
    void Update(const CarPhysicView* view, float dT);

    // For its parts.
    void RegisterDummy(Engine::Node& dummy);
    void AppendPart(Engine::Node& part) const;

    const CarPrefab& prefab() const { return prefab_; }
    const CarVisual& visualData() const { return visualData_; }
    float clearance() const { return prefab_.clearance.max; }
    /// From the front axle, whose place a race reports, to the car's origin.
    float trackOffset() const { return -physicData_.axis[PhysicData::kFront].posX; }
    EffectsSystem& effects() const { return *effects_; }
    const Paint& mainPaint() const { return mainPaint_; }
    const Paint& glassPaint() const { return glassPaint_; }

    /// The root, on the ground under the middle of the car.
    Engine::Node& holderTransform() const { return *holder_; }
    Engine::Node& partsTransform() const { return *parts_; }
    /// Where all of the car samples the ambient light.
    Engine::Node& probesAnchor() const { return *probesAnchor_; }

    Signal<> onReady;

private:
    /// Right, then left.
    using WheelPair = std::array<Ref<Wheel>, 2>;

    void CreateAxle(std::size_t axle, int discID);
    void BundleLoaded(BundleDescriptor& bundle, bool asyncLoad);
    void LoadWheelsAsync();
    void ModelReady();
    void SynchTranform(const CarPhysicView& view);
    void SynchWheels(const CarPhysicView& view, float dT);

    template <class Visit>
    void ForEachWheel(Visit visit);

    const CarPrefab& prefab_;
    CarVisual visualData_;
    CarVisual defaultVisual_;
    PhysicData physicData_;

    Paint mainPaint_;
    Paint glassPaint_;
    /// One for each axle, since the material carries the size of the rims.
    std::array<Paint, 2> wheelPaints_;

    Ref<Engine::Node> holder_;
    Ref<Engine::Node> parts_;
    Ref<Engine::Node> probesAnchor_;
    Ref<Engine::Node> pilot_;
    /// Out of sight until the body tells where the seat is.
    Vector3 pilotPosition_{0, -100, 0};
    Ref<EffectsSystem> effects_;
    Ref<Body> body_;
    std::array<WheelPair, 2> axles_;

    Ref<BundleDescriptor> bundle_;
    int wheelsAwaited_ = 0;
    bool modelReady_ = false;
};

}  // namespace Tavro
