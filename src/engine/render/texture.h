#pragma once

#include <string_view>

#include "core/enum_names.h"
#include "engine/render/frame_digest.h"
#include "engine/render/gl_handle.h"
#include "engine/render/image.h"
#include "engine/resources/asset.h"

namespace YarroSDK::Engine {

/// `trilinear` gives the texture its smaller levels.
NAMED_ENUM(FilterMode, std::uint8_t, point, bilinear, trilinear);
NAMED_ENUM(WrapMode, std::uint8_t, clamp, repeat);

/// A picture that shaders sample. Its pixels move to the device when it is first drawn.
class Texture : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".png"};
    static Ref<Texture> Decode(const AssetFile& file);

    explicit Texture(Image image);
    /// From six square faces side by side: +x, -x, +y, -y, +z, -z. Throws if the strip has another shape.
    static Ref<Texture> Cube(Image faces);

    /// One white pixel: what a shader samples where no texture is set.
    static Ref<Texture> White();
    /// The longest side that the device takes.
    static int maxSize();

    int width() const { return width_; }
    int height() const { return height_; }
    bool isCube() const { return cube_; }

    /// Replaces the pixels, in any size. Materials that hold the texture show the new ones.
    void SetImage(Image image);
    /// A copy of the pixels. Not for a cube.
    Image ReadPixels();

    FilterMode filter() const { return filter_; }
    void SetFilter(FilterMode filter);
    void SetWrap(WrapMode wrap);

    /// For the renderer: brings the device's copy up to date and binds it to that texture unit.
    void Bind(int unit);
    /// Changes whenever its pixels or its sampling do, other than by the cameras and blits of a drawn frame,
    /// whose pictures follow from what they draw. No two textures share one.
    std::uint64_t revision() const { return revision_; }

protected:
    Texture(int width, int height);
    const GlHandle& handle() const { return handle_; }
    void MarkDrawnInto() { levelsStale_ = true; }
    void MarkChanged() { revision_ = NextRevision(); }

private:
    void Upload();

    Image pending_;
    GlHandle handle_;
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::rgba;
    FilterMode filter_ = FilterMode::bilinear;
    WrapMode wrap_ = WrapMode::clamp;
    bool cube_ = false;
    bool samplerStale_ = true;
    bool levelsStale_ = true;
    std::uint64_t revision_ = NextRevision();
};

/// A texture that cameras and blits draw into. It starts transparent black.
class RenderTexture final : public Texture {
public:
    struct Format {
        bool depth = false;
        int samples = 1;

        bool operator==(const Format&) const = default;
    };

    /// A side is at least one pixel long.
    RenderTexture(int width, int height);
    RenderTexture(int width, int height, Format format);

    /// One from the pool, bilinear and holding anything. Hand it back when done.
    static Ref<RenderTexture> GetTemporary(int width, int height);
    static Ref<RenderTexture> GetTemporary(int width, int height, Format format);
    static void ReleaseTemporary(Ref<RenderTexture> texture);

    Format format() const { return format_; }

    /// For the renderer: what is drawn between these two lands in the texture.
    void BeginDrawing();
    void EndDrawing();
    /// For the renderer: copies the picture, stretched to that size, into the framebuffer bound for drawing.
    void CopyOut(int toWidth, int toHeight);

private:
    void CreateBuffers();

    Format format_;
    GlHandle framebuffer_;
    GlHandle depthBuffer_;
    GlHandle sampledFramebuffer_;
    GlHandle sampledColor_;
};

}  // namespace YarroSDK::Engine
