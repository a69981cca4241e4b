#pragma once

#include "framework/assets/bundle_descriptor.h"

namespace YarroSDK {

namespace Engine {
class BundleFile;
struct AssetPackState;
enum class AssetPackError : int;
}  // namespace Engine

/// A bundle that arrives as one file. It has no asynchronous reads, and never completes if the file does not
/// come.
class FileBundle : public BundleDescriptor {
public:
    std::vector<std::string> GetAssetsNames() const override;

protected:
    using BundleDescriptor::BundleDescriptor;

private:
    void AsyncLoad(const std::string& assetName, const Engine::AssetType& type,
                   AssetCallback callback) override;
    void Release(bool withAssets) override;
};

/// From the asset servers.
class AssetBundleLoader final : public FileBundle {
public:
    AssetBundleLoader(std::string path, std::string name, bool lowPriority);

private:
    void Downloaded(const Ref<Engine::BundleFile>& file);
    Ref<Engine::Asset> MainAsset(const Engine::AssetType& type) override;
};

/// From one of the store's on-demand packs.
class StorePackBundle final : public FileBundle {
public:
    StorePackBundle(std::string path, std::string name);

private:
    void CheckState();
    void OnState(const Engine::AssetPackState& state);
    void CheckLater(float delay);
    void TryDownload();
    void OnDownloadProgress(const Engine::AssetPackState& state);
    static void RequestMobileDOwnload();
    void TryLoadFromFile();
    void BundleLoaded(const Ref<Engine::BundleFile>& file);
    void LoadFailed(Engine::AssetPackError error);
    void ReportFailure(const std::string& reason);
};

}  // namespace YarroSDK
