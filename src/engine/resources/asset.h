#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/object.h"

namespace YarroSDK::Engine {

struct AssetFile {
    /// As the game names it: without the extension.
    std::string path;
    /// With its dot.
    std::string_view extension;
    std::string bytes;
};

/// The base of whatever can be loaded. A loadable type `T` declares
///     static constexpr std::string_view kExtensions[] = {".png"};
///     static Ref<T> Decode(const AssetFile& file);  // Throws if the file is corrupt.
class Asset : public Object {
public:
    /// For a loaded asset, its file's name without folder and extension.
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

/// A loadable type as a value, for the code that need not be a template.
struct AssetType {
    std::span<const std::string_view> extensions;
    Ref<Asset> (*decode)(const AssetFile& file);
};

template <class T>
inline constexpr AssetType kAssetType{T::kExtensions,
                                      [](const AssetFile& file) -> Ref<Asset> { return T::Decode(file); }};

/// Every type that can be loaded without being named.
std::span<const AssetType* const> KnownAssetTypes();

class TextAsset final : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".json", ".txt", ".fnt"};
    static Ref<TextAsset> Decode(const AssetFile& file) { return Make<TextAsset>(file.bytes); }

    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace YarroSDK::Engine
