/*
 * Keeps bundles in one table by name and counts their holds. LoadBundle either adds a hold or lets
 * StartLoader pick the bundle type from the location's prefix; both ways then hand the callback to
 * GetBundle. Unloading raises `removeAllow` around the bundle's own Unload, and unloadAllow()
 * reports that flag.
 */
#include "framework/assets/bundle_manager.h"

#include <stdexcept>

#include "core/process_wide.h"
#include "framework/assets/file_bundle.h"
#include "framework/assets/resourse_bundle.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK {
namespace {

std::map<std::string, Ref<BundleDescriptor>> bundles;
ProcessWide<bool> removeAllow = false;

// Cuts `text` in place, and leaves it as it was when the prefix is absent, so that StartLoader can
// try one prefix after another.
bool RemovePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

Ref<BundleDescriptor> StartLoader(std::string_view url, const std::string& name, bool lowPriority) {
    if (RemovePrefix(url, "ab:")) {
        return Make<AssetBundleLoader>(std::string(url), name, lowPriority);
    }
    if (RemovePrefix(url, "store:")) {
        return Make<StorePackBundle>(std::string(url), name);
    }
    // The result does not matter: "res:cars/car_7" and "cars/car_7" both end as "cars/car_7".
    RemovePrefix(url, "res:");
    return Make<ResourseBundle>(std::string(url), name);
}

BundleDescriptor& Known(const std::string& name) {
    const auto found = bundles.find(name);
    if (found == bundles.end()) {
        throw std::logic_error("Asset bundle " + name + " not loaded");
    }
    return *found->second;
}

void Unload(BundleDescriptor& bundle) {
    removeAllow = true;
    bundle.Unload();
    removeAllow = false;
}

}  // namespace

void BundleManager::LoadBundle(std::string_view url, const std::string& name, BundleCallback onComplite,
                               bool lowPriority) {
    if (BundleExists(name)) {
        // A new entry starts at 0, so two loads give 1; the first unload then brings it back to 0
        // and the second removes the bundle.
        ++Known(name).lockCount_;
    } else {
        // The entry must be in the table before GetBundle below, which throws for an unknown name.
        bundles.emplace(name, StartLoader(url, name, lowPriority));
    }
    GetBundle(name, std::move(onComplite));
}

BundleDescriptor& BundleManager::GetBundle(const std::string& name) {
    BundleDescriptor& bundle = Known(name);
    if (!bundle.loaded()) {
        throw std::logic_error("Asset bundle " + name + " try using until loading complited");
    }
    return bundle;
}

void BundleManager::GetBundle(const std::string& name, BundleCallback loaded) {
    Known(name).WhenLoaded(std::move(loaded));
}

bool BundleManager::BundleExists(const std::string& name) {
    return bundles.contains(name);
}

void BundleManager::UnloadBundle(const std::string& name) {
    const auto found = bundles.find(name);
    if (found == bundles.end()) {
        MetricsController::LogCustomEvent(CustomEventsNames::issue, {"bundles", {{"async unload", name}}});
    } else if (found->second->lockCount_ > 0) {
        --found->second->lockCount_;
    } else {
        Unload(*found->second);
        // Erased only after Unload has run, as the table's Ref keeps the bundle alive. `name` may
        // be the bundle's own string, hence the iterator.
        bundles.erase(found);
    }
}

void BundleManager::UnloadAllAssets() {
    // The table is emptied before the first Unload, so code that runs during the loop finds no
    // bundle by name.
    for (const auto& [name, bundle] : std::exchange(bundles, {})) {
        Unload(*bundle);
    }
}

bool BundleManager::unloadAllow() {
    return removeAllow;
}

}  // namespace YarroSDK
