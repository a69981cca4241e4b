#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/render/ui_batcher.h"
#include "engine/render/world_pass.h"

namespace YarroSDK::Engine {

/// What the renderer's classes share. Nothing outside the engine includes this.
struct RenderState {
    /// Made on first use, and ended by `Graphics::Shutdown`.
    static RenderState& Get();

    RenderState();

    /// Draws what the camera sees of that subtree into its target.
    void DrawView(const Camera& camera, const Node& root);
    /// Adds to the digest all that `DrawView` would draw from.
    void DigestView(const Camera& camera, const Node& root, FrameDigest& digest);
    /// The picture for the window, in the screen's present size.
    RenderTexture& Screen();

    std::map<std::string, Ref<Shader>, std::less<>> shaders;
    PropertyTable globals;
    /// By the index of their ids.
    std::map<std::size_t, Matrix4> globalMatrices;
    std::uint64_t globalKeywords = 0;

    /// What samplers read where nothing is set.
    Ref<Texture> white;
    Ref<Texture> greyCube;
    std::vector<Ref<RenderTexture>> spareTemporaries;

    std::optional<int> multisampling;
    Ref<RenderTexture> screen;
    Ref<RenderTexture> sampledScreen;
    Ref<Mesh> blitQuad;
    std::map<std::string, Ref<Material>, std::less<>> blitMaterials;
    /// While the cameras of `Graphics::DrawFrame` draw: what they draw into follows from the frame's digest.
    bool drawingFrame = false;
    /// The digest of the picture that the screen holds, if it was drawn from one.
    std::optional<std::uint64_t> shownDigest;
    /// The window has lost its picture, which the screen still holds.
    bool windowStale = false;
    WorldPass worldPass;
    UiBatcher uiBatcher;
};

/// Draws from the bound vertex array, and counts the call.
void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);

/// A place in a bound buffer, in the form that the device takes it.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace YarroSDK::Engine
