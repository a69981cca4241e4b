#pragma once

#include "core/object.h"
#include "rules/race/race_info.h"

namespace YarroSDK {
class BundleDescriptor;
class Environment;
namespace Engine {
class Node;
}
}  // namespace YarroSDK

namespace Tavro {

/// The place where a race is driven. Its scene goes to the environment, which unloads it when it is removed.
class ArenaLocation final : public Object {
public:
    ArenaLocation(MapID id, Environment& owner);

    /// Only the first call loads.
    void LoadScene();

private:
    void BundleLoaded(BundleDescriptor& bundle);

    MapID id_;
    Weak<Environment> owner_;
    bool modelInited_ = false;
};

/// A strip has a finish with its gantry at each race length, in a node named "finish_" and its whole metres:
/// shows the race's own and hides the others.
void ShowTheFinish(Engine::Node& scene, float trackLength);

}  // namespace Tavro
