#pragma once

#include "framework/assets/bundle_descriptor.h"

namespace YarroSDK {

/// A folder under "bundles/" in the game's own resources. It is loaded by the next environment step, and
/// reads no asset before that asset is asked for.
class ResourseBundle final : public BundleDescriptor {
public:
    ResourseBundle(std::string path, std::string name);

    /// Always throws.
    std::vector<std::string> GetAssetsNames() const override;

private:
    void AsyncLoad(const std::string& assetName, const Engine::AssetType& type,
                   AssetCallback callback) override;
    std::string MissingObjectMessage(std::string_view assetName, bool askedBefore) const override;
    void Release(bool withAssets) override;

    std::string folder() const { return "bundles/" + path() + "/"; }
};

}  // namespace YarroSDK
