#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/resources/asset.h"

namespace YarroSDK::Engine {

/// Files that are decoded on demand, each only once: the same path gives the same object.
class AssetLibrary : public Object {
public:
    /// Empty when there is no such file of that type, or when it is corrupt, which is also logged.
    Ref<Asset> Load(std::string_view path, const AssetType& type);
    /// The same, without the library's own hold on it.
    Ref<Asset> Borrow(std::string_view path, const AssetType& type);
    /// As whichever known type has a file at that path.
    Ref<Asset> LoadAny(std::string_view path);
    /// Those in the folder and below it, in the order of their paths.
    std::vector<Ref<Asset>> LoadAll(std::string_view folder, const AssetType& type);

    /// The path of every asset in the folder and below it, whatever its type, in order.
    std::vector<std::string> PathsIn(std::string_view folder) const;

    /// Lets go of every asset. One that is held elsewhere is still found again.
    void UnloadUnused();

    /// `file` includes its extension.
    virtual std::optional<std::string> Read(const std::string& file) const = 0;
    /// The files, with their extensions, whose paths begin with `folder`, which is empty or ends in "/".
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

private:
    struct Entry {
        Weak<Asset> asset;
        Ref<Asset> hold;
    };

    Ref<Asset> Decode(std::string_view path, const AssetType& type) const;

    std::map<std::pair<const AssetType*, std::string>, Entry> loaded_;
};

/// The assets as the type that they were loaded as.
template <class T>
std::vector<Ref<T>> AssetsAs(const std::vector<Ref<Asset>>& assets) {
    std::vector<Ref<T>> typed;
    typed.reserve(assets.size());
    for (const Ref<Asset>& asset : assets) {
        typed.push_back(RefCast<T>(asset));
    }
    return typed;
}

}  // namespace YarroSDK::Engine
