#include "framework/downloads/async_texture.h"

#include <stdexcept>

#include "engine/render/texture.h"
#include "engine/resources/bundle_file.h"
#include "framework/downloads/asset.h"

namespace YarroSDK {
namespace {

using Engine::Texture;

Ref<Texture> PlaceTransparent() {
    static Weak<Texture> shared;
    Ref<Texture> texture = shared;
    if (!texture) {
        texture = Make<Texture>(Engine::Image(4, 4, WithAlpha(kWhite, 0)));
        shared = texture;
    }
    return texture;
}

Ref<Texture> TextureIn(const Ref<Engine::BundleFile>& file, const std::string& name) {
    const Ref<Engine::Asset> texture = file ? file->Load(name, Engine::kAssetType<Texture>) : nullptr;
    if (!texture) {
        throw std::runtime_error("Asynchronic texture not found " + name);
    }
    return RefCast<Texture>(texture);
}

}  // namespace

Ref<AsyncTexture> AsyncTexture::LoadFromAsset(std::string_view path) {
    const std::size_t colon = path.find(':');
    if (colon == std::string_view::npos) {
        throw std::invalid_argument("asset not contain ':' ");
    }
    auto handle = Make<AsyncTexture>();
    const auto take = [&self = *handle, name = std::string(path.substr(colon + 1))](
                          const Ref<Engine::BundleFile>& file) { self.TextureReady(TextureIn(file, name)); };
    Net::Asset::Get(std::string(path.substr(0, colon)), {handle, take}, {.cashing = true});
    return handle;
}

AsyncTexture::AsyncTexture() : texture_(PlaceTransparent()) {}

void AsyncTexture::Using(const Handler<const Ref<Texture>&>& action) {
    if (!loaded_) {
        onLoadAction_.Subscribe(action);
    }
    action(texture_);
}

void AsyncTexture::TextureReady(Ref<Texture> texture) {
    loaded_ = true;
    texture_ = std::move(texture);
    onLoadAction_.Raise(texture_);
    onLoadAction_.Clear();
}

}  // namespace YarroSDK
