#pragma once

#include "engine/resources/asset_library.h"

namespace YarroSDK::Engine {

/// Assets that travel as one file: a plain tar archive of a bundle's folder. It is read in memory and never
/// unpacked. `Remove()` unloads it; the assets already taken from it live on with whoever holds them.
class BundleFile final : public AssetLibrary {
public:
    /// Empty if the bytes are not such an archive.
    static Ref<BundleFile> FromBytes(std::string_view bytes);

    explicit BundleFile(std::map<std::string, std::string> files) : files_(std::move(files)) {}

    void Remove() override;

    std::optional<std::string> Read(const std::string& file) const override;
    std::vector<std::string> List(const std::string& folder) const override;

private:
    std::map<std::string, std::string> files_;
};

}  // namespace YarroSDK::Engine
