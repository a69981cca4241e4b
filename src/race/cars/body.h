#pragma once

#include <string>

#include "core/signal.h"

namespace YarroSDK {
class BundleDescriptor;
}

namespace YarroSDK::Engine {
class Node;
class Prefab;
}  // namespace YarroSDK::Engine

namespace Tavro {

class CarSkin;

/// A skin's body model, in the skin's body paint and glass.
class Body final : public Object {
public:
    explicit Body(CarSkin& skin);

    void Remove() override;

    /// A name that the bundle lacks is reported, and `onReady` never comes.
    void LoadAsset(BundleDescriptor& bundle, const std::string& name);
    void LoadAssetAsync(BundleDescriptor& bundle, const std::string& name);
    /// Takes the skin's body paint anew.
    void ChangePaint();

    Signal<> onReady;

private:
    void AssetLoaded(const Ref<Engine::Prefab>& asset, const std::string& name);
    void PrepareLoadedObject(Engine::Node& object);
    void PrepareRenderers(Engine::Node& object);

    Weak<CarSkin> skin_;
    Ref<Engine::Node> model_;
};

}  // namespace Tavro
