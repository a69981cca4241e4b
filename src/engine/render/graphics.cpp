/*
 * Draws the enabled cameras in order of depth into an off-screen picture, or into a camera's own
 * target, and then copies the picture to the window. DrawFrameIfChanged first digests what the
 * cameras would draw and skips the frame if the digest equals that of the picture last shown.
 * DigestView and DrawView therefore have to follow the same inputs. The shared RenderState is made
 * on first use and dropped by Shutdown, and drawing happens with one context on one thread.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <memory>

#include <GLES3/gl3.h>

#include "engine/render/frame_digest.h"
#include "engine/render/program.h"
#include "engine/render/render_state.h"
#include "engine/render/window.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/screen.h"
#include "engine/time.h"

namespace YarroSDK::Engine {
namespace {

constexpr int kDefaultSamples = 4;

std::unique_ptr<RenderState> state;
std::uint64_t drawCallCount = 0;
std::uint64_t triangleCount = 0;

bool DrawsInSoftware() {
    // Needs a current context, without which glGetString returns null.
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return device.find("llvmpipe") != device.npos || device.find("softpipe") != device.npos;
}

RenderTexture& ScreenSized(Ref<RenderTexture>& texture, RenderTexture::Format format) {
    // The texture is kept from frame to frame and replaced only when the screen's size or the
    // wanted format differs, so a returned reference may not outlast a resize.
    if (!texture || texture->width() != Screen::width() || texture->height() != Screen::height() ||
        texture->format() != format) {
        texture = Make<RenderTexture>(Screen::width(), Screen::height(), format);
    }
    return *texture;
}

void SetViewGlobals(const Camera& camera) {
    static const PropertyId kWorldToClip("_WorldToClip");
    static const PropertyId kCameraToWorld("_CameraToWorld");
    static const PropertyId kCameraPosition("_CameraPosition");
    static const PropertyId kFogColor("_FogColor");
    static const PropertyId kFogRange("_FogRange");
    static const PropertyId kTime("_Time");

    const Fog& fog = Scene::lighting().fog;
    const Matrix4 cameraToWorld = camera.cameraToWorld();
    Shader::SetGlobalMatrix(kWorldToClip, camera.projection() * camera.worldToCamera());
    Shader::SetGlobalMatrix(kCameraToWorld, cameraToWorld);
    Shader::SetGlobalVector(kCameraPosition, cameraToWorld[3]);
    Shader::SetGlobalVector(kFogColor, fog.color);
    // Holds the start and the inverse of the length: fog from 10 to 60 gives 10 and 0.02. The
    // lower bound caps the inverse at about 1000 when start and end coincide, instead of dividing
    // by zero.
    Shader::SetGlobalVector(kFogRange, {fog.start, 1 / std::max(fog.end - fog.start, 1e-3f), 0, 0});
    Shader::SetGlobalFloat(kTime, static_cast<float>(Time::time()));
}

void PrepareViewport(const Camera& camera) {
    const PixelRect rect = camera.viewport();
    const int width = std::max(rect.width, 0);
    const int height = std::max(rect.height, 0);
    glViewport(rect.x, rect.y, width, height);
    glScissor(rect.x, rect.y, width, height);
    // glClear ignores the viewport but obeys the scissor, so this confines the clearing to the
    // camera's rectangle. It also obeys the depth mask, which an earlier draw may have left off.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
    // An overlay keeps the colours beneath it, and a pixel view leaves the depth alone.
    glClear((camera.overlay ? 0 : GL_COLOR_BUFFER_BIT) | (camera.pixelView ? 0 : GL_DEPTH_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
}

bool RepaintsScreen(const Camera& camera) {
    const PixelRect rect = camera.viewport();
    return !camera.target && !camera.overlay && rect.x <= 0 && rect.y <= 0 &&
           rect.x + rect.width >= Screen::width() && rect.y + rect.height >= Screen::height();
}

void ClearScreen() {
    RenderState::Get().Screen().BeginDrawing();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ShowInWindow() {
    if (!Window::headless()) {
        const glm::ivec2 size = Window::pixelSize();
        // CopyOut is given a size but no destination, so the window's framebuffer is bound for
        // drawing first.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        RenderState::Get().Screen().CopyOut(size.x, size.y);
        Window::Swap();
    }
    RenderState::Get().windowStale = false;
}

/// The enabled camera that comes after `previous`, by depth and then by age.
Camera* NextCamera(const Camera* previous) {
    Camera* next = nullptr;
    bool pastPrevious = false;
    for (Camera* camera : Camera::all()) {
        // `pastPrevious` is updated after this test, or `previous` would follow itself without
        // end. Cameras of depth 0, 1 and 0 come out as first, third, second: the strict comparison
        // below keeps the earlier of two equals.
        const bool later = !previous || camera->depth > previous->depth ||
                           (camera->depth == previous->depth && pastPrevious);
        pastPrevious |= previous && camera == previous;
        if (later && (!next || camera->depth < next->depth) && camera->enabled && !camera->removed() &&
            camera->node().activeInHierarchy()) {
            next = camera;
        }
    }
    return next;
}

}  // namespace

RenderState& RenderState::Get() {
    if (!state) {
        state = std::make_unique<RenderState>();
    }
    return *state;
}

RenderState::RenderState()
    : white(Make<Texture>(Image(1, 1, kWhite))),
      greyCube(Texture::Cube(Image(6, 1, Rgba(0.5f, 0.5f, 0.5f, 0)))),
      blitQuad(Make<Mesh>()) {
    // From -1 to 1 on both axes is the full extent of clip space.
    blitQuad->Edit().AddQuad({-1, -1}, {1, 1});
}

RenderTexture& RenderState::Screen() {
    return ScreenSized(screen, {.depth = true});
}

// Mirrors DrawView. Whatever a view's picture depends on has to enter the digest here or in the
// two Digest calls, or a change to it leaves the old picture on show.
void RenderState::DigestView(const Camera& camera, const Node& root, FrameDigest& digest) {
    SetViewGlobals(camera);
    const PixelRect rect = camera.viewport();
    digest.Add(&camera);
    digest.Add(camera.target.get());
    if (camera.target) {
        digest.Add(camera.target->width());
        digest.Add(camera.target->height());
    }
    digest.Add(rect.x);
    digest.Add(rect.y);
    digest.Add(rect.width);
    digest.Add(rect.height);
    digest.Add(camera.overlay);
    digest.Add(camera.background);
    digest.Add(camera.cullingMask);
    digest.Add(camera.projection());
    digest.Add(camera.worldToCamera());
    if (camera.pixelView) {
        uiBatcher.Build(root, *camera.pixelView, camera.cullingMask);
        uiBatcher.Digest(digest);
    } else {
        worldPass.Digest(camera, root, digest);
    }
}

void RenderState::DrawView(const Camera& camera, const Node& root) {
    if (!drawingFrame && !camera.target) {
        // Drawn over outside a frame, the screen no longer holds the picture of any digest.
        shownDigest.reset();
    }
    // The interface smooths its own edges, so only the world pays for more samples.
    const bool sampled = !camera.pixelView && RepaintsScreen(camera) && Graphics::multisampling() > 1;
    // The sampled texture does not receive what is already on the screen, so it serves only a
    // camera that paints over all of it.
    RenderTexture& target = camera.target ? *camera.target
                            : sampled     ? ScreenSized(sampledScreen, {true, Graphics::multisampling()})
                                          : Screen();
    target.BeginDrawing();
    PrepareViewport(camera);
    SetViewGlobals(camera);
    if (camera.pixelView) {
        uiBatcher.Build(root, *camera.pixelView, camera.cullingMask);
        uiBatcher.Draw();
    } else {
        worldPass.Draw(camera, root);
    }
    target.EndDrawing();

    if (sampled) {
        Screen().BeginDrawing();
        // Brings the samples down into the plain screen texture, where later cameras, ReadScreen
        // and ShowInWindow look for the picture.
        target.CopyOut(target.width(), target.height());
    }
}

void DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    ++drawCallCount;
    triangleCount += indexCount / 3;
    // The offset is in bytes: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

void Graphics::Shutdown() {
    Scene::Shutdown();
    state.reset();
}

void Graphics::DrawFrame() {
    RenderState& render = RenderState::Get();
    // Cleared before drawing, so that a frame cut short by an exception is never taken for a
    // finished one.
    render.shownDigest.reset();
    render.drawingFrame = true;
    // The destructor resets the flag even if a camera's Render throws.
    struct EndOfFrame {
        ~EndOfFrame() { RenderState::Get().drawingFrame = false; }
    } endOfFrame;
    bool screenIsStale = true;
    for (Camera* camera = NextCamera(nullptr); camera; camera = NextCamera(camera)) {
        // Only the first camera without a target of its own gets as far as the exchange. If it
        // leaves part of the screen unpainted, the screen is cleared beforehand, so no remains of
        // the last frame show through.
        if (!camera->target && std::exchange(screenIsStale, false) && !RepaintsScreen(*camera)) {
            ClearScreen();
        }
        camera->Render();
    }
    // Still set when no camera drew to the screen, which then turns black.
    if (screenIsStale) {
        ClearScreen();
    }
    ShowInWindow();
}

bool Graphics::DrawFrameIfChanged() {
    RenderState& render = RenderState::Get();
    FrameDigest digest;
    digest.Add(Screen::width());
    digest.Add(Screen::height());
    digest.Add(multisampling());
    for (Camera* camera = NextCamera(nullptr); camera; camera = NextCamera(camera)) {
        render.DigestView(*camera, Scene::root(), digest);
    }
    // An unset shownDigest equals no value, so the frame is drawn. On a match the kept picture is
    // at most copied to the window again, after RepaintWindow.
    if (render.shownDigest == digest.value()) {
        if (render.windowStale) {
            ShowInWindow();
        }
        return false;
    }
    DrawFrame();
    // Set after DrawFrame, which clears it at its start.
    render.shownDigest = digest.value();
    return true;
}

void Graphics::RepaintWindow() {
    RenderState::Get().windowStale = true;
}

void Graphics::Finish() {
    Window::RequireContext();
    glFinish();
}

Image Graphics::ReadScreen() {
    Image image = RenderState::Get().Screen().ReadPixels();
    // Makes the picture opaque by overwriting the fourth byte of each pixel, at 3, 7, 11 and so
    // on.
    for (std::size_t alpha = 3; alpha < image.bytes.size(); alpha += 4) {
        image.bytes[alpha] = 255;
    }
    return image;
}

int Graphics::multisampling() {
    std::optional<int>& samples = RenderState::Get().multisampling;
    if (!samples) {
        // Decided once and then remembered, unless SetMultisampling chose first. A window drawn in
        // software gets one sample; a headless engine gets four without asking for the device's
        // name.
        samples = !Window::headless() && DrawsInSoftware() ? 1 : kDefaultSamples;
    }
    return *samples;
}

void Graphics::SetMultisampling(int samples) {
    RenderState::Get().multisampling = std::max(samples, 1);
}

void Graphics::Blit(Texture& source, RenderTexture& destination) {
    Material& copy = BlitMaterial("Engine/Copy");
    Blit(&source, destination, copy);
    // The copy material is cached, so it must not go on referring to the source after the blit.
    copy.SetMainTexture(nullptr);
}

void Graphics::Blit(Texture* source, RenderTexture& destination, Material& material, int pass) {
    // Without a source, the material keeps the main texture that it already has.
    if (source) {
        material.SetMainTexture(source);
    }
    destination.BeginDrawing();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // If the material cannot be used, nothing is drawn, but the destination is still closed
    // properly by EndDrawing.
    if (UseMaterial({.material = material, .pass = pass})) {
        RenderState::Get().blitQuad->Draw(0);
    }
    destination.EndDrawing();
}

Material& Graphics::BlitMaterial(std::string_view shaderName) {
    auto& materials = RenderState::Get().blitMaterials;
    auto known = materials.find(shaderName);
    // One material per shader name is shared by its callers, so values set on it last until the
    // next caller changes them.
    if (known == materials.end()) {
        known = materials.emplace(shaderName, Make<Material>(shaderName)).first;
    }
    return *known->second;
}

// Counts from the start of the process and is never reset, so the cost of one frame is the
// difference between two readings.
std::uint64_t Graphics::drawCalls() {
    return drawCallCount;
}

std::uint64_t Graphics::triangles() {
    return triangleCount;
}

}  // namespace YarroSDK::Engine
