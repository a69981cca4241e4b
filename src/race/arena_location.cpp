/*
 * Loads an arena's scene by the number of its map, hands it to the environment once the bundle
 * arrives, and picks which finish of a strip is visible.
 */
#include "race/arena_location.h"

#include <cmath>

#include "engine/scene/node.h"
#include "framework/assets/bundle_manager.h"
#include "ui/environment.h"

namespace Tavro {

ArenaLocation::ArenaLocation(MapID id, Environment& owner) : id_(id), owner_(owner) {}

void ArenaLocation::LoadScene() {
    if (!std::exchange(modelInited_, true)) {
        const std::string name = "arena_" + std::to_string(static_cast<int>(id_));
        BundleManager::LoadBundle("arena/" + name, name, {this, &ArenaLocation::BundleLoaded});
    }
}

void ArenaLocation::BundleLoaded(BundleDescriptor& bundle) {
    if (owner_ && !removed()) {
        owner_->SetScene(bundle);
    } else {
        // The owner or this location may be gone by now, and then no environment will unload the
        // bundle.
        BundleManager::UnloadBundle(bundle);
    }
}

void ShowTheFinish(Engine::Node& scene, float trackLength) {
    // Rounded to the nearest metre: a length of 402.34 looks for "finish_402".
    const std::string own = "finish_" + std::to_string(std::lround(trackLength));
    for (Engine::Node* child = scene.firstChild(); child; child = child->nextSibling()) {
        if (child->name().starts_with("finish_")) {
            child->SetActive(child->name() == own);
        }
    }
}

}  // namespace Tavro
