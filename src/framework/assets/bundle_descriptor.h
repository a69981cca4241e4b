#pragma once

#include <typeinfo>

#include "core/callback.h"
#include "engine/resources/asset_library.h"

namespace YarroSDK {

class BundleDescriptor;
using BundleCallback = Callback<BundleDescriptor&>;

/// A named set of assets, shared through BundleManager. Reading one that has not loaded yet throws, and so
/// does asking for an asset that it lacks.
class BundleDescriptor : public Object {
public:
    static constexpr std::string_view kMainAsset = "_main";

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    bool loaded() const { return loaded_; }
    /// The number of holders beyond the first.
    int lockCount() const { return lockCount_; }

    bool Contains(std::string_view assetName);
    /// Reads every asset now, so that no later call has to.
    void PrewarmLoad();
    virtual std::vector<std::string> GetAssetsNames() const = 0;

    template <class T>
    Ref<T> GetObject(std::string_view assetName) {
        return RefCast<T>(GetObject(assetName, Engine::kAssetType<T>));
    }

    template <class T>
    Ref<T> GetObjectOrNull(std::string_view assetName) {
        return Contains(assetName) ? GetObject<T>(assetName) : nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAllObjects() {
        return Engine::AssetsAs<T>(GetAllObjects(Engine::kAssetType<T>));
    }

    /// Empty if the bundle has no main asset of that type.
    template <class T>
    Ref<T> mainAsset() {
        return RefCast<T>(MainAsset(Engine::kAssetType<T>));
    }

    /// Answers at once if the asset has been read before, else in a later frame; with an empty Ref if it is
    /// missing. The one read that need not wait for the bundle.
    template <class T>
    void AsyncLoad(std::string_view assetName, const Callback<Ref<T>>& callback) {
        AsyncLoad(std::string(assetName), Engine::kAssetType<T>, Untyped<T>(callback));
    }

    template <class T>
    void AsyncLoadMain(const Callback<Ref<T>>& callback) {
        AsyncLoadMain(Engine::kAssetType<T>, typeid(T), Untyped<T>(callback));
    }

    /// Unloading will then leave the bundle's assets in memory.
    void DisableFullUnload() { unloadDisabled_ = true; }
    /// Throws unless BundleManager calls it. Whoever still waits for the bundle is not called.
    void Unload();

protected:
    using AssetCallback = Callback<Ref<Engine::Asset>>;

    BundleDescriptor(std::string path, std::string name);

    /// From now on the assets are those of `library` under `folder`. Calls whoever waits.
    void Loaded(Ref<Engine::AssetLibrary> library, std::string folder);

    virtual void AsyncLoad(const std::string& assetName, const Engine::AssetType& type,
                           AssetCallback callback) = 0;
    virtual Ref<Engine::Asset> MainAsset(const Engine::AssetType& type);
    virtual std::string MissingObjectMessage(std::string_view assetName, bool askedBefore) const;
    virtual void Release(bool withAssets) = 0;

    /// Throws `attempt` followed by " until loading complite".
    void RequireLoaded(const std::string& attempt) const;
    void RequireLoadedForMainAsset() const;
    /// Holds what a look-up found for as long as the bundle is loaded, or notes that it found nothing.
    Ref<Engine::Asset> Remember(std::string_view assetName, Ref<Engine::Asset> asset);
    Ref<Engine::Asset> Remembered(std::string_view assetName) const;
    const Ref<Engine::AssetLibrary>& library() const { return library_; }

private:
    friend class BundleManager;

    template <class T>
    static AssetCallback Untyped(const Callback<Ref<T>>& callback) {
        RequireCallback(static_cast<bool>(callback));
        return {callback.owner(),
                [callback](const Ref<Engine::Asset>& asset) { callback(RefCast<T>(asset)); }};
    }

    static void RequireCallback(bool isSet);
    /// Calls it now if the bundle has loaded.
    void WhenLoaded(BundleCallback callback);
    void CallSubscribers();

    Ref<Engine::Asset> Find(std::string_view assetName, const Engine::AssetType& type);
    Ref<Engine::Asset> GetObject(std::string_view assetName, const Engine::AssetType& type);
    std::vector<Ref<Engine::Asset>> GetAllObjects(const Engine::AssetType& type);
    void AsyncLoadMain(const Engine::AssetType& type, const std::type_info& typeInfo, AssetCallback callback);

    std::string path_;
    std::string name_;
    bool loaded_ = false;
    bool unloadDisabled_ = false;
    int lockCount_ = 0;
    std::vector<BundleCallback> onComplited_;
    Ref<Engine::AssetLibrary> library_;
    std::string folder_;
    std::map<std::string, Ref<Engine::Asset>, std::less<>> assetsList_;
};

}  // namespace YarroSDK
