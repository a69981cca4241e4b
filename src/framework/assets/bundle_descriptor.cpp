/*
 * Gives access by name to the assets that lie in one folder of an asset library. Loaded supplies
 * the library and the folder and then calls those who waited through WhenLoaded; until then the
 * lookups throw. Names are relative to the folder, and lookups record their outcome in
 * assetsList_, which holds the found assets and keeps an empty entry for a name that gave nothing.
 */
#include "framework/assets/bundle_descriptor.h"

#include <stdexcept>

#include <fmt/core.h>

#include "framework/assets/bundle_manager.h"
#include "framework/dev_tools.h"
#include "framework/fault.h"
#include "framework/services/metrics_controller.h"
#include "framework/type_name.h"

namespace YarroSDK {

using Engine::Asset;
using Engine::AssetType;

BundleDescriptor::BundleDescriptor(std::string path, std::string name)
    : path_(std::move(path)), name_(std::move(name)) {}

bool BundleDescriptor::Contains(std::string_view assetName) {
    RequireLoaded(fmt::format("Try Contains '{}'", path_));
    // The folder and the name are joined as they are, so the folder must bring its own separator:
    // "ui/" and "icon" give "ui/icon". A name remembered as missing is looked up again.
    return Remembered(assetName) || Remember(assetName, library_->LoadAny(folder_ + std::string(assetName)));
}

void BundleDescriptor::PrewarmLoad() {
    RequireLoaded(fmt::format("Try prewarm '{}'", path_));
    for (const std::string& path : library_->PathsIn(folder_)) {
        // The folder is cut off so that the key matches the names used by the other lookups:
        // "ui/icon" in folder "ui/" is remembered as "icon".
        Remember(path.substr(folder_.size()), library_->LoadAny(path));
    }
}

void BundleDescriptor::Unload() {
    // Checked first, so a refused unload leaves the descriptor as it was.
    if (!BundleManager::unloadAllow()) {
        throw std::logic_error("Cant't remove used asset bundle");
    }
    // Callbacks that still wait are dropped without being called.
    onComplited_.clear();
    assetsList_.clear();
    Release(!unloadDisabled_);
    Remove();
}

void BundleDescriptor::Loaded(Ref<Engine::AssetLibrary> library, std::string folder) {
    library_ = std::move(library);
    folder_ = std::move(folder);
    // Set after the library and the folder but before the callbacks, which may look up assets
    // straight away.
    loaded_ = true;
    CallSubscribers();
}

Ref<Asset> BundleDescriptor::MainAsset(const AssetType& type) {
    RequireLoadedForMainAsset();
    return Find(kMainAsset, type);
}

std::string BundleDescriptor::MissingObjectMessage(std::string_view assetName, bool) const {
    return fmt::format("Object {} not exists in bundle {}", assetName, path_);
}

void BundleDescriptor::RequireLoaded(const std::string& attempt) const {
    if (!loaded_) {
        throw std::logic_error(attempt + " until loading complite");
    }
}

void BundleDescriptor::RequireLoadedForMainAsset() const {
    RequireLoaded(fmt::format("Try get main asset '{}'", path_));
}

Ref<Asset> BundleDescriptor::Remember(std::string_view assetName, Ref<Asset> asset) {
    // A miss creates an empty entry but does not replace an asset found earlier, as when the same
    // name is asked for with another type. The caller gets the result of this lookup, not the
    // stored entry.
    Ref<Asset>& entry = assetsList_[std::string(assetName)];
    if (asset) {
        entry = asset;
    }
    return asset;
}

Ref<Asset> BundleDescriptor::Remembered(std::string_view assetName) const {
    const auto found = assetsList_.find(assetName);
    // Null stands both for a name never asked for and for one that was not found; only contains()
    // tells them apart.
    return found == assetsList_.end() ? nullptr : found->second;
}

void BundleDescriptor::RequireCallback(bool isSet) {
    if (!isSet) {
        throw std::invalid_argument("Callback is null");
    }
}

void BundleDescriptor::WhenLoaded(BundleCallback callback) {
    onComplited_.push_back(std::move(callback));
    // On a loaded bundle the callback runs before this method returns, under the same fault
    // handling as the others.
    if (loaded_) {
        CallSubscribers();
    }
}

void BundleDescriptor::CallSubscribers() {
    const auto fault = Protect([&] {
        // The list is emptied before the loop, so a callback is called at most once, and one that
        // calls WhenLoaded does not change the sequence being iterated.
        for (const BundleCallback& subscriber : std::exchange(onComplited_, {})) {
            subscriber(*this);
        }
    });
    if (fault) {
        DevTools::Report(fmt::format("Bundle process exception. name {} {}", name_, fault->message),
                         "Stack:" + fault->stackTrace, ReportLevel::error);
        MetricsController::LogError(
            "SDK", fmt::format("Bundle process exception. name: {} msg:{}", name_, fault->message),
            fault->stackTrace);
    }
}

Ref<Asset> BundleDescriptor::Find(std::string_view assetName, const AssetType& type) {
    // Asks the library each time, even for a remembered name, because the stored asset may be of
    // another type than the one wanted.
    return Remember(assetName, library_->Load(folder_ + std::string(assetName), type));
}

Ref<Asset> BundleDescriptor::GetObject(std::string_view assetName, const AssetType& type) {
    RequireLoaded(fmt::format("Try load object from bundle '{}'->{}", path_, assetName));
    // Must be read before Find, which adds an entry even on a miss and would make this true every
    // time.
    const bool askedBefore = assetsList_.contains(assetName);
    Ref<Asset> asset = Find(assetName, type);
    if (!asset) {
        throw std::runtime_error(MissingObjectMessage(assetName, askedBefore));
    }
    return asset;
}

std::vector<Ref<Asset>> BundleDescriptor::GetAllObjects(const AssetType& type) {
    RequireLoaded(fmt::format("Try load object from bundle '{}'->{}", path_, name_));
    std::vector<Ref<Asset>> assets = library_->LoadAll(folder_, type);
    // Remembered so that later checks by name find them without the library.
    for (const Ref<Asset>& asset : assets) {
        Remember(asset->name(), asset);
    }
    return assets;
}

void BundleDescriptor::AsyncLoadMain(const AssetType& type, const std::type_info& typeInfo,
                                     AssetCallback callback) {
    RequireLoadedForMainAsset();
    // If the main asset is known but cannot be had as this type, the error is thrown here, not
    // left to the callback. The raw pointer stays valid because assetsList_ holds the asset and a
    // failed Find keeps the entry.
    if (const Asset* known = Remembered(kMainAsset).get(); known && !Find(kMainAsset, type)) {
        throw std::runtime_error(fmt::format("Main Asset can't cast to type:{} type of Asset:{}",
                                             TypeName(typeInfo), TypeName(typeid(*known))));
    }
    AsyncLoad(std::string(kMainAsset), type, std::move(callback));
}

}  // namespace YarroSDK
