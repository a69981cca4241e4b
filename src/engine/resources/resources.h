#pragma once

#include "core/callback.h"
#include "engine/resources/asset_library.h"

namespace YarroSDK::Engine {

/// The assets that ship with the game, by a path without extension: "sound/race/nos_on". A load gives an
/// empty Ref when the asset is missing or corrupt, and the same object for the same path.
class Resources {
public:
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return RefCast<T>(library().Load(path, kAssetType<T>));
    }

    /// As `Load`, but the asset stays in memory only while its users hold it.
    template <class T>
    static Ref<T> Borrow(std::string_view path) {
        return RefCast<T>(library().Borrow(path, kAssetType<T>));
    }

    /// Every `T` in the folder and below it, in the order of their paths.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        return AssetsAs<T>(library().LoadAll(folder, kAssetType<T>));
    }

    /// Answers at the start of a later frame. Loads keep their order, and are spread over frames so that the
    /// game keeps moving.
    template <class T>
    static void LoadAsync(std::string path, Callback<Ref<T>> onLoaded) {
        Defer({&library(),
               [path = std::move(path), onLoaded = std::move(onLoaded)] { onLoaded(Load<T>(path)); }});
    }

    /// Puts other slow loading work in the same queue.
    static void Defer(Action load);

    /// The bytes of a file that is no asset, named with its extension.
    static std::optional<std::string> ReadFile(const std::string& file) { return library().Read(file); }

    /// Frees, when the frame ends, the assets that nobody holds.
    static void UnloadUnused() { library().UnloadUnused(); }

    static AssetLibrary& library();

private:
    friend class Runtime;

    static void Start(std::vector<std::string> folders);
    static void Update();
    static void Shutdown();
};

}  // namespace YarroSDK::Engine
