/*
 * Keeps pictures on the CPU until they are first bound, then uploads them to OpenGL ES, and lets
 * some of them be drawn into. SetImage only stores pixels in `pending_`; Bind makes the device
 * texture, has Upload empty `pending_`, then settles sampler state and mipmaps by two stale flags.
 * A render texture builds its framebuffers at the first BeginDrawing, and EndDrawing resolves
 * multisampled colour into the texture that shaders sample. Released temporaries wait in a small
 * pool in RenderState. Several helpers leave what they made bound, and the next call relies on it.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/render/render_state.h"
#include "engine/render/window.h"

namespace YarroSDK::Engine {
namespace {

constexpr int kCubeFaces = 6;
constexpr std::size_t kMostSpareTemporaries = 8;

/// The device wants a cube's faces apart, and top row first.
void UploadCube(const Image& strip) {
    const int side = strip.height;
    const std::size_t rowSize = static_cast<std::size_t>(side) * 4;
    Image pixels(side, side);
    for (int face = 0; face < kCubeFaces; ++face) {
        for (int y = 0; y < side; ++y) {
            // The strip's rows run the other way from the face's, with six faces to a row. With a
            // side of 2 a face's row is 8 bytes, so row 0 of face 1 comes from byte (1 * 6 + 1) *
            // 8 = 56.
            std::copy_n(&strip.bytes[((side - 1 - y) * kCubeFaces + face) * rowSize], rowSize,
                        &pixels.bytes[y * rowSize]);
        }
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, side, side, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.bytes.data());
    }
}

void UploadFlat(const Image& image) {
    const bool alpha = image.format == PixelFormat::alpha;
    // Rows of one-byte pixels need not be a multiple of four bytes long, which the default
    // alignment would assume.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, image.width, image.height, 0,
                 alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    // An alpha picture is stored in the red channel, and the swizzle makes shaders see white with
    // that value as its alpha. Both cases set all four channels, because SetImage may change the
    // format of a texture that already exists.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alpha ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha ? GL_RED : GL_ALPHA);
}

void ApplySampler(GLenum target, FilterMode filter, WrapMode wrap) {
    // Magnifying has no mipmap modes, so trilinear means linear here. Minifying may ask for
    // mipmaps only with trilinear: otherwise just level 0 may exist, and the texture would be
    // incomplete.
    const GLint magnify = filter == FilterMode::point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER,
                    filter == FilterMode::trilinear ? GL_LINEAR_MIPMAP_LINEAR : magnify);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(target, axis, wrap == WrapMode::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

/// Leaves the new framebuffer bound.
GlHandle MakeFramebuffer() {
    GlHandle framebuffer(GlHandle::Kind::framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    return framebuffer;
}

GlHandle MakeFramebufferAround(const GlHandle& texture) {
    GlHandle framebuffer = MakeFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    return framebuffer;
}

// Attaches to whichever framebuffer is bound, so the caller binds the right one first. With 0
// samples the storage is the plain single-sample kind.
GlHandle AttachBuffer(GLenum attachment, GLenum format, int samples, const Texture& size) {
    GlHandle buffer(GlHandle::Kind::renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width(), size.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
    return buffer;
}

int DeviceLimit(GLenum limit) {
    Window::RequireContext();
    GLint value = 0;
    glGetIntegerv(limit, &value);
    return value;
}

}  // namespace

Ref<Texture> Texture::Decode(const AssetFile& file) {
    return Make<Texture>(Image::FromPng(file.bytes));
}

Texture::Texture(Image image) {
    SetImage(std::move(image));
}

Texture::Texture(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

Ref<Texture> Texture::Cube(Image faces) {
    if (faces.width != faces.height * kCubeFaces || faces.format != PixelFormat::rgba) {
        throw std::runtime_error(fmt::format("A cube map is six squares side by side, not {}x{} pixels",
                                             faces.width, faces.height));
    }
    // The constructor takes the strip for a flat picture six sides wide, so the width is cut to
    // one face afterwards. `cube_` must be set before the first Bind, since a GL texture keeps the
    // target it is first bound to.
    Ref<Texture> cube = Make<Texture>(std::move(faces));
    cube->cube_ = true;
    cube->width_ = cube->height_;
    return cube;
}

Ref<Texture> Texture::White() {
    return RenderState::Get().white;
}

int Texture::maxSize() {
    return DeviceLimit(GL_MAX_TEXTURE_SIZE);
}

void Texture::SetImage(Image image) {
    // Checked before any member changes, so a throw leaves the texture as it was. Empty pixels are
    // refused because an empty `pending_` means that nothing waits for upload. Starting from a
    // `std::size_t` keeps the product out of `int`.
    if (image.bytes.empty() ||
        image.bytes.size() != std::size_t{1} * image.width * image.height * image.channels()) {
        throw std::invalid_argument(fmt::format("An image of {}x{} cannot have {} bytes", image.width,
                                                image.height, image.bytes.size()));
    }
    width_ = image.width;
    height_ = image.height;
    format_ = image.format;
    pending_ = std::move(image);
    MarkChanged();
}

Image Texture::ReadPixels() {
    // Pixels still waiting are newer than the device's copy. Once uploaded they are gone from here
    // and must be read back through a framebuffer.
    if (!pending_.bytes.empty()) {
        return pending_;
    }
    Bind(0);
    const GlHandle framebuffer = MakeFramebufferAround(handle_);
    Image read(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, read.bytes.data());
    if (format_ == PixelFormat::rgba) {
        return read;
    }
    Image alpha(width_, height_, format_);
    // A read gives the stored channels, not the swizzled ones, so the alpha values are in red, at
    // bytes 0, 4, 8 and so on.
    for (std::size_t pixel = 0; pixel < alpha.bytes.size(); ++pixel) {
        alpha.bytes[pixel] = read.bytes[pixel * 4];
    }
    return alpha;
}

void Texture::SetFilter(FilterMode filter) {
    if (std::exchange(filter_, filter) != filter) {
        samplerStale_ = true;
        MarkChanged();
    }
}

void Texture::SetWrap(WrapMode wrap) {
    if (std::exchange(wrap_, wrap) != wrap) {
        samplerStale_ = true;
        MarkChanged();
    }
}

void Texture::Bind(int unit) {
    const bool fresh = !handle_;
    if (fresh) {
        handle_ = GlHandle(GlHandle::Kind::texture);
    }
    const GLenum target = cube_ ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, handle_.name());

    // A fresh texture needs storage even when no pixels wait, or a framebuffer could not be built
    // around it.
    if (fresh || !pending_.bytes.empty()) {
        Upload();
    }
    if (std::exchange(samplerStale_, false)) {
        ApplySampler(target, filter_, wrap_);
    }
    // The filter is tested first, so without trilinear the flag stays set and a later switch to it
    // still builds the levels.
    if (filter_ == FilterMode::trilinear && std::exchange(levelsStale_, false)) {
        glGenerateMipmap(target);
    }
}

// Expects the texture to be bound already. With nothing pending it allocates from a new image,
// which for a cube must be a whole strip, six faces wide. Otherwise it moves the pixels out, so
// that the next Bind does not send them again.
void Texture::Upload() {
    const Image image = pending_.bytes.empty() ? Image(width_ * (cube_ ? kCubeFaces : 1), height_, format_)
                                               : std::exchange(pending_, {});
    cube_ ? UploadCube(image) : UploadFlat(image);
    samplerStale_ = levelsStale_ = true;
}

RenderTexture::RenderTexture(int width, int height) : RenderTexture(width, height, Format{}) {}

RenderTexture::RenderTexture(int width, int height, Format format)
    : Texture(width, height), format_(format) {}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    return GetTemporary(width, height, Format{});
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, Format format) {
    std::vector<Ref<RenderTexture>>& spares = RenderState::Get().spareTemporaries;
    const auto fitting = std::ranges::find_if(spares, [&](const Ref<RenderTexture>& spare) {
        return spare->width() == width && spare->height() == height && spare->format_ == format;
    });
    if (fitting == spares.end()) {
        return Make<RenderTexture>(width, height, format);
    }
    Ref<RenderTexture> texture = std::move(*fitting);
    spares.erase(fitting);
    // The last holder may have chosen another filter.
    texture->SetFilter(FilterMode::bilinear);
    return texture;
}

void RenderTexture::ReleaseTemporary(Ref<RenderTexture> texture) {
    std::vector<Ref<RenderTexture>>& spares = RenderState::Get().spareTemporaries;
    // A texture listed twice could be handed to two holders at once.
    if (!texture || std::find(spares.begin(), spares.end(), texture.get()) != spares.end()) {
        return;
    }
    // Releases go to the back, so the front has waited longest.
    if (spares.size() == kMostSpareTemporaries) {
        spares.erase(spares.begin());
    }
    spares.push_back(std::move(texture));
}

void RenderTexture::CreateBuffers() {
    Bind(0);
    framebuffer_ = MakeFramebufferAround(handle());
    // A request for 8 samples on a device that takes 4 gives 4; a request for 1 gives 0, and
    // drawing goes straight into the texture's framebuffer.
    const int samples = format_.samples > 1 ? std::min(format_.samples, DeviceLimit(GL_MAX_SAMPLES)) : 0;
    if (samples > 0) {
        sampledFramebuffer_ = MakeFramebuffer();
        sampledColor_ = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, *this);
    }
    // Depth goes to the framebuffer bound last: the multisampled one if there is one. Its sample
    // count must equal the colour buffer's for the framebuffer to be complete.
    if (format_.depth) {
        depthBuffer_ = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, *this);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // With this cleared, the next BeginDrawing builds the buffers again instead of using the
        // ones that failed.
        framebuffer_ = {};
        throw std::runtime_error(
            fmt::format("The graphics device cannot draw into {}x{} pixels", width(), height()));
    }
}

void RenderTexture::BeginDrawing() {
    if (!RenderState::Get().drawingFrame) {
        MarkChanged();
    }
    if (!framebuffer_) {
        CreateBuffers();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, (sampledFramebuffer_ ? sampledFramebuffer_ : framebuffer_).name());
    glViewport(0, 0, width(), height());
}

void RenderTexture::EndDrawing() {
    // Resolves the samples into the texture. A multisampled source needs rectangles of equal size,
    // so stretching is left to CopyOut. Depth is not carried over.
    if (sampledFramebuffer_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer_.name());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.name());
        glBlitFramebuffer(0, 0, width(), height(), 0, 0, width(), height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    MarkDrawnInto();
}

void RenderTexture::CopyOut(int toWidth, int toHeight) {
    // Reads the single-sample framebuffer, which with multisampling holds the picture only after
    // EndDrawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.name());
    glBlitFramebuffer(0, 0, width(), height(), 0, 0, toWidth, toHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace YarroSDK::Engine
