#pragma once

#include "core/signal.h"
#include "engine/scene/space.h"
#include "rules/cars/car_prefab.h"

namespace YarroSDK {
class BundleDescriptor;
}

namespace YarroSDK::Engine {
class Material;
class Node;
class Prefab;
}  // namespace YarroSDK::Engine

// The parts of a wheel that turn. Each is modelled in one size, for the right side, and its shader gives it
// the wheel's own. Their bundles are small and shared by all cars, so they stay loaded.
namespace Tavro {

class CarSkin;
class Paint;

/// Where a wheel sits on its car, and its size.
struct WheelMount {
    WheelAxis axis;
    WheelParams param;
    bool left = false;

    float side() const { return left ? -1.0f : 1.0f; }
    /// The rim's radius and width, as multiples of those that it is modelled in.
    Vector4 shape() const;
};

class Tire final : public Object {
public:
    Tire(Engine::Node& holder, const WheelMount& mount, TireID id);

    void LoadModel();
    void UpdateRotaton(const Quaternion& rotation, float angularSpeed);

    Signal<> onReady;

private:
    void AssetReady(BundleDescriptor& bundle);

    Weak<Engine::Node> holder_;
    WheelMount mount_;
    TireID id_;
    Weak<Engine::Node> model_;
    Weak<Engine::Material> material_;
};

/// A rim, whose spokes give way to a blurred twin at speed.
class Disk final : public Object {
public:
    Disk(Engine::Node& holder, const WheelMount& mount, Engine::Node& probesAnchor);

    void Remove() override;

    /// Replaces the rim once the new one has arrived. An id without a model gets the default rim.
    void LoadModel(int discID, bool async);
    /// The blurred twin keeps the paint that it was loaded with.
    void ChangePaint(const Ref<Engine::Material>& paint);
    void UpdateRotaton(const Quaternion& rotation, float angularSpeed);

    Signal<> onReady;

private:
    void Request(const std::string& name, bool async);
    void Loaded(BundleDescriptor& bundle, const Ref<Engine::Prefab>& asset);
    void BaseModelPocess(const Engine::Prefab& asset);
    void PrepareBlur(BundleDescriptor& bundle);

    Weak<Engine::Node> holder_;
    Weak<Engine::Node> probesAnchor_;
    WheelMount mount_;
    Ref<Engine::Material> paint_;
    /// The bundle that was asked for last. An earlier one may still arrive.
    std::string wanted_;
    Weak<Engine::Node> model_;
    Weak<Engine::Node> hide_;
    Weak<Engine::Node> blur_;
};

}  // namespace Tavro
