#pragma once

#include <optional>

#include "core/process_wide.h"
#include "core/signal.h"
#include "core/vectors.h"

namespace YarroSDK::Engine {
class Texture;
}

namespace YarroSDK::UI {

struct Glyph;

/// The one texture that every label samples. A glyph is copied in when it is first printed; when one does not
/// fit, the texture grows and all are placed anew. Main thread only.
class GlyphPacker {
public:
    /// No side grows past `maxSize`, which is the device's limit unless given.
    static void Init(int initSize, std::optional<int> maxSize = {});
    static void Shutdown();

    static const Ref<Engine::Texture>& texture();
    /// Goes up with each growth, which changes the uv of every glyph.
    static int packerTextureVersion() { return packerTextureVersion_; }
    /// Raised only by a growth that had no glyph to carry over.
    static Signal<Engine::Texture&>& onTextureResized();

    /// For a glyph whose page is loaded. It reaches the texture when the frame's updates end. Throws if the
    /// texture is full and may not grow.
    static void Insert(Glyph& glyph);
    static void FlushDrowedGlyphs();
    /// Draws every placed glyph again and uploads the result.
    static void DrawFullTexture();

private:
    class State;

    static Ref<State> state_;
    static inline ProcessWide<int> packerTextureVersion_ = 0;
};

}  // namespace YarroSDK::UI
