/*
 * Decodes assets on demand and remembers them by type and path. Each entry has a weak reference,
 * which finds an asset again while something still uses it, and a strong hold, which keeps it
 * loaded. Load sets the hold, while Borrow and UnloadUnused drop it but leave the entry. The files
 * themselves come from the Read and List of a derived class.
 */
#include "engine/resources/asset_library.h"

#include <set>

#include <fmt/core.h>

#include "engine/log.h"

namespace YarroSDK::Engine {

Ref<Asset> AssetLibrary::Load(std::string_view path, const AssetType& type) {
    Entry& entry = loaded_[{&type, std::string(path)}];
    if (entry.asset.inPlay()) {
        entry.hold = entry.asset;
    } else {
        // A failure leaves the entry empty, so the next call tries the files again.
        entry.hold = Decode(path, type);
        entry.asset = entry.hold;
    }
    return entry.hold;
}

Ref<Asset> AssetLibrary::Borrow(std::string_view path, const AssetType& type) {
    // The hold is taken out of the entry even if an earlier Load had set it; from then on only the
    // callers keep the asset loaded.
    return Load(path, type) ? std::exchange(loaded_[{&type, std::string(path)}].hold, nullptr) : nullptr;
}

Ref<Asset> AssetLibrary::LoadAny(std::string_view path) {
    for (const AssetType* type : KnownAssetTypes()) {
        if (Ref<Asset> asset = Load(path, *type)) {
            return asset;
        }
    }
    return nullptr;
}

std::vector<Ref<Asset>> AssetLibrary::LoadAll(std::string_view folder, const AssetType& type) {
    std::vector<Ref<Asset>> assets;
    for (const std::string& path : PathsIn(folder)) {
        if (Ref<Asset> asset = Load(path, type)) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

std::vector<std::string> AssetLibrary::PathsIn(std::string_view folder) const {
    std::string prefix(folder);
    // Without the slash, the folder "ui" would also match "ui2/logo.png".
    if (!prefix.empty() && !prefix.ends_with('/')) {
        prefix += '/';
    }
    // The set sorts the paths and merges files that differ only in extension: "ui/a.png" and
    // "ui/a.txt" give one "ui/a".
    std::set<std::string> paths;
    for (const std::string& file : List(prefix)) {
        paths.insert(file.substr(0, file.rfind('.')));
    }
    return {paths.begin(), paths.end()};
}

void AssetLibrary::UnloadUnused() {
    for (auto& [key, entry] : loaded_) {
        entry.hold = nullptr;
    }
}

Ref<Asset> AssetLibrary::Decode(std::string_view path, const AssetType& type) const {
    for (const std::string_view extension : type.extensions) {
        const std::string file = fmt::format("{}{}", path, extension);
        std::optional<std::string> bytes = Read(file);
        if (!bytes) {
            continue;
        }
        try {
            Ref<Asset> asset = type.decode({std::string(path), extension, std::move(*bytes)});
            // A path without a slash is its own name, as npos + 1 wraps to 0.
            asset->SetName(std::string(path.substr(path.rfind('/') + 1)));
            return asset;
        } catch (const std::exception& error) {
            // A corrupt file does not end the search: the type's next extension is still tried.
            Log::Error(fmt::format("The asset {} is corrupt ({}). Build or install the game again.", file,
                                   error.what()));
        }
    }
    return nullptr;
}

}  // namespace YarroSDK::Engine
