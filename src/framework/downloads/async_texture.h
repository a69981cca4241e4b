#pragma once

#include <string_view>

#include "core/signal.h"

namespace YarroSDK {

namespace Engine {
class Texture;
}

/// A texture that is transparent until the real one has been downloaded.
class AsyncTexture final : public Object {
public:
    /// `path` is a bundle file's URL, a colon and the texture's name. Throws if there is no colon.
    static Ref<AsyncTexture> LoadFromAsset(std::string_view path);

    AsyncTexture();

    const Ref<Engine::Texture>& texture() const { return texture_; }
    bool loaded() const { return loaded_; }

    /// Calls `action` now and, if that was with the placeholder, again when the texture arrives.
    void Using(const Handler<const Ref<Engine::Texture>&>& action);
    void TextureReady(Ref<Engine::Texture> texture);

private:
    Ref<Engine::Texture> texture_;
    bool loaded_ = false;
    Signal<const Ref<Engine::Texture>&> onLoadAction_;
};

}  // namespace YarroSDK
