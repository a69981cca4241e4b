/*
 * Draws the scene through a camera of its own, reflected across a plane, into a texture, and then
 * fills a chain of smaller blurred copies. The constructor makes the camera and textures and hooks
 * both ends of the camera's render. The first hook derives the matrices from the view camera each
 * frame; the second puts the shader global back and blurs each level from the one before.
 */
#include "ui/scene/flat_mirror.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/matrix.hpp>

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/screen.h"

namespace YarroSDK {

using Engine::RenderTexture;
using Engine::Shader;

namespace {

/// The mirror lies this far above its plane, so that the surface that shows it is not reflected itself.
constexpr float kOffset = 0.01f;
constexpr int kCameraDepth = -10;
constexpr std::string_view kShaderLod = "_ShaderLod";

// The size is read once, when the mirror is made. A width of 1920 halved twice is 480.
Ref<RenderTexture> ScreenTexture(int halvings, RenderTexture::Format format) {
    return Make<RenderTexture>(Engine::Screen::width() >> halvings, Engine::Screen::height() >> halvings,
                               format);
}

// Maps x to x - 2(n·x)n + 2dn, which needs a normal of unit length. With an upward normal and
// distance 1, a point at height 3 lands at 3 - 6 + 2 = -1.
Matrix4 ReflectionAcross(Plane plane) {
    Matrix4 reflection(glm::mat3(1) - 2.0f * glm::outerProduct(plane.normal, plane.normal));
    reflection[3] = Vector4(2 * plane.distance * plane.normal, 1);
    return reflection;
}

/// Tilts the near plane onto `clip`, given in the camera's space, so that nothing behind the mirror shows in
/// it.
Matrix4 WithNearPlane(const Matrix4& projection, Vector4 clip) {
    // Only the depth row changes. Added to the last row it gives a multiple of the clip plane,
    // which therefore becomes the near plane, and the factor keeps this far corner at depth 1.
    const Vector4 farCorner = glm::inverse(projection) * Vector4(glm::sign(Vector2(clip)), 1, 1);
    return glm::row(projection, 2, clip * (2 / glm::dot(clip, farCorner)) - glm::row(projection, 3));
}

}  // namespace

FlatMirror::FlatMirror(int textureDownSampling, int blur, int anitialiasing, int shaderLod)
    : reflectionCamera_(Make<Engine::Node>("Flat mirror Camera")->AddComponent<Engine::Camera>()),
      reflectionTexture_(ScreenTexture(textureDownSampling, {.depth = true, .samples = anitialiasing})),
      shaderLod_(shaderLod) {
    for (int level = 1; level <= blur; ++level) {
        mipLevels_.push_back(ScreenTexture(textureDownSampling + level, {}));
    }
    reflectionCamera_->target = reflectionTexture_;
    reflectionCamera_->depth = kCameraDepth;
    reflectionCamera_->onPreRender.Subscribe(this, &FlatMirror::PreRender);
    reflectionCamera_->onPostRender.Subscribe(this, &FlatMirror::PostRender);
}

// The camera may already have gone with its node, so that is checked before the node is removed.
void FlatMirror::Remove() {
    Object::Remove();
    if (!reflectionCamera_->removed()) {
        reflectionCamera_->node().Remove();
    }
    reflectionCamera_->target = nullptr;
    reflectionTexture_ = nullptr;
    mipLevels_.clear();
}

FlatMirror& FlatMirror::SetLayerMask(std::uint32_t mask) {
    reflectionCamera_->cullingMask = mask;
    return *this;
}

FlatMirror& FlatMirror::SetViewCamera(Ref<Camera3D> camera) {
    viewCamera_ = std::move(camera);
    return *this;
}

FlatMirror& FlatMirror::SetMirrorPlane(Plane plane) {
    mirrorPlane_ = plane;
    return *this;
}

void FlatMirror::PreRender() {
    pastShaderLod_ = Shader::GetGlobalVector(kShaderLod).x;
    Shader::SetGlobalFloat(kShaderLod, static_cast<float>(shaderLod_));
    // The global is switched even without a view camera, because PostRender puts the saved value
    // back in either case.
    if (!viewCamera_) {
        return;
    }

    const Plane surface{mirrorPlane_.normal, mirrorPlane_.distance + kOffset};
    const Matrix4 reflection = ReflectionAcross(surface);
    // World points are mirrored first and then seen from the view camera.
    const Matrix4 view = viewCamera_->engineCamera().worldToCamera() * reflection;
    // A plane goes into camera space by the inverse transpose, not by the matrix that moves
    // points. Its positive side is the one the normal points to.
    const Vector4 clip = glm::transpose(glm::inverse(view)) * Vector4(surface.normal, -surface.distance);
    reflectionCamera_->node().SetPosition(TransformPoint(reflection, viewCamera_->position()));
    reflectionCamera_->customView = view;
    reflectionCamera_->customProjection = WithNearPlane(viewCamera_->engineCamera().projection(), clip);
}

void FlatMirror::PostRender() {
    Shader::SetGlobalFloat(kShaderLod, pastShaderLod_);
    RenderTexture* source = reflectionTexture_.get();
    for (const Ref<RenderTexture>& level : mipLevels_) {
        Engine::Material& blur = Engine::Graphics::BlitMaterial("YarroSDK/FlatMirror/FastBlur");
        blur.SetFloat("blurOffsetX", 1.0f / static_cast<float>(level->width()));
        blur.SetFloat("blurOffsetY", 1.0f / static_cast<float>(level->height()));
        // The exchange hands over the previous picture and makes this level the source of the
        // next. The blur offsets are one texel of the level being written.
        Engine::Graphics::Blit(std::exchange(source, level.get()), *level, blur);
    }
}

}  // namespace YarroSDK
