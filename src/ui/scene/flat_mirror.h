#pragma once

#include <vector>

#include "ui/camera/camera3d.h"

namespace YarroSDK {

/// The points x with dot(normal, x) = distance.
struct Plane {
    Vector3 normal = kUp;
    float distance = 0;
};

/// Draws every frame, before the other cameras, what a view camera would see in a flat mirror.
class FlatMirror final : public Object {
public:
    /// The picture has the screen's size, halved `textureDownSampling` times, and each of `blur` further
    /// levels half that of the one before. While it draws, shaders see `shaderLod` as the global
    /// "_ShaderLod".
    FlatMirror(int textureDownSampling, int blur, int anitialiasing, int shaderLod);

    void Remove() override;

    FlatMirror& SetLayerMask(std::uint32_t mask);
    FlatMirror& SetViewCamera(Ref<Camera3D> camera);
    FlatMirror& SetMirrorPlane(Plane plane);
    Plane mirrorPlane() const { return mirrorPlane_; }

    const Ref<Engine::RenderTexture>& reflectionTexture() const { return reflectionTexture_; }
    const std::vector<Ref<Engine::RenderTexture>>& mipLevels() const { return mipLevels_; }

private:
    void PreRender();
    void PostRender();

    Ref<Engine::Camera> reflectionCamera_;
    Ref<Camera3D> viewCamera_;
    Ref<Engine::RenderTexture> reflectionTexture_;
    std::vector<Ref<Engine::RenderTexture>> mipLevels_;
    Plane mirrorPlane_;
    int shaderLod_;
    float pastShaderLod_ = 0;
};

}  // namespace YarroSDK
