/*
 * Serves assets straight from the game's resource library, under the bundle's folder. With no file
 * to fetch, it only queues Loaded; AsyncLoad does not wait for that and reads one asset by its
 * full path.
 */
#include "framework/assets/resourse_bundle.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/resources/resources.h"
#include "framework/environment_host.h"

namespace YarroSDK {

using Engine::Resources;

ResourseBundle::ResourseBundle(std::string path, std::string name)
    : BundleDescriptor(std::move(path), std::move(name)) {
    // Calling Loaded directly would make LoadBundle run its first caller's callback before
    // returning.
    EnvironmentHost::ExecuteBeforeUpdate({this, [this] { Loaded(Resources::library(), folder()); }},
                                         "Resourse Bundle Loaded " + this->path());
}

std::vector<std::string> ResourseBundle::GetAssetsNames() const {
    throw std::logic_error("Not Implemented");
}

void ResourseBundle::AsyncLoad(const std::string& assetName, const Engine::AssetType& type,
                               AssetCallback callback) {
    // `type` is captured by reference and must outlive a deferred call; AsyncLoad<T> passes
    // Engine::kAssetType<T>.
    const Action load{
        this, [this, assetName, &type, callback = std::move(callback)] {
            callback(Remember(assetName, Resources::library().Load(folder() + assetName, type)));
        }};
    if (Remembered(assetName)) {
        load();
    } else {
        Resources::Defer(load);
    }
}

std::string ResourseBundle::MissingObjectMessage(std::string_view assetName, bool askedBefore) const {
    return askedBefore ? fmt::format("Object {} type misstake {}", assetName, path())
                       : BundleDescriptor::MissingObjectMessage(assetName, askedBefore);
}

// The library is shared, so it is not removed.
void ResourseBundle::Release(bool withAssets) {
    if (withAssets) {
        Resources::UnloadUnused();
    }
}

}  // namespace YarroSDK
