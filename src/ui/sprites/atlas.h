#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/callback.h"
#include "ui/sprites/atlas_sprite.h"

namespace YarroSDK {
class BundleDescriptor;
}

namespace YarroSDK::UI {

/// A texture and the names of the sprites in it, and the registry of those that are loaded:
///     Atlas::Get("main")["icon.key"]
/// A map has one sprite to a line: "name:left top right bottom width height", in uv and then in pixels.
class Atlas final : public Object {
public:
    enum class AtlasType { staticLoaded, loadedFromResources };
    /// Turns a sprite's side in pixels into a length.
    using SizeProcessing = Unit (*)(int pixels);

    /// Throws if it is not registered.
    static Atlas& Get(std::string_view name);
    static bool ContainsAtlas(std::string_view name);

    /// These add a lock, loading `folder` + "atlas" and `folder` + "map" for the first. Sprites are drawn for
    /// a screen of 1080 pixels. A missing file or a broken map throws, and registers nothing.
    static void LoadAtlasAsync(std::string folder, std::string name, Callback<Atlas&> onComplite);
    static Atlas& LockTemporary(std::string_view folder, std::string_view name);
    static void LockFromBundle_(std::string_view url, const std::string& name,
                                Callback<BundleDescriptor&> onComplite, bool lowPriority);
    /// The last lock unloads it.
    static void UnlockTemporary(std::string_view name);

    /// Replaces one of that name, with a warning.
    static void Add(std::string_view name, Ref<Atlas> atlas);
    /// Throws if the name is taken. Without `sizeProcessing`, sizes are in pixels.
    static void Add(std::string_view name, Ref<Engine::Texture> texture, std::string_view map,
                    SizeProcessing sizeProcessing = nullptr);
    /// Whatever its locks.
    static void Remove(std::string_view name);
    static void UnloadAllAtlas();

    Atlas(std::string_view name, AtlasType type, Ref<Engine::Texture> texture, std::string_view map,
          SizeProcessing sizeProcessing);

    /// A sprite that it lacks is reported, and comes as one white pixel.
    AtlasSprite operator[](std::string_view spriteName) const;
    bool ContainsSprite(std::string_view spriteName) const { return sprites_.contains(spriteName); }
    const Ref<Engine::Texture>& texture() const { return texture_; }
    const std::string& name() const { return name_; }

    /// Its sprites go on working for whoever holds it, but each look-up is reported.
    void Unload();
    bool unloaded() const { return unloaded_; }

private:
    using Object::Remove;

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    void ParseLine(std::string_view line, SizeProcessing sizeProcessing);

    std::string name_;
    AtlasType type_;
    Ref<Engine::Texture> texture_;
    std::unordered_map<std::string, AtlasSprite, NameHash, std::equal_to<>> sprites_;
    bool unloaded_ = false;
};

}  // namespace YarroSDK::UI
