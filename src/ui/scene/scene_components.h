#pragma once

#include <string>

#include "core/vectors.h"
#include "engine/scene/component.h"

namespace YarroSDK::Engine {
class Texture;
}

// What artists put into a place for its environment to find and apply.
namespace YarroSDK {

/// Lets templates name the components below. Call it before the first place is loaded.
void RegisterSceneComponents();

/// Sits on a place's root. Its light is baked into its meshes, so there are no light maps to hand out.
class SceneParams final : public Engine::Component {
public:
    explicit SceneParams(std::string configScenePath) : configScenePath(std::move(configScenePath)) {}

    /// What `Engine::Scene::Load` takes the place's fog and ambient light from. May be empty.
    const std::string configScenePath;

private:
    void CopyTo(Engine::Node& instance) const override;
};

class EnvironmentMapController : public Engine::Component {
public:
    /// Gives every shader the place's reflections.
    virtual void ApplyEnvironment() = 0;
};

/// Reflections of a box around its node.
class CubemapVolume final : public EnvironmentMapController {
public:
    /// A `loopedTunnel` goes on without end along the track.
    enum class VolumeType { staticBox, loopedTunnel };

    CubemapVolume(Ref<Engine::Texture> cubemap, Vector3 volumeSize, VolumeType volumeType);

    void ApplyEnvironment() override;

private:
    void CopyTo(Engine::Node& instance) const override;

    Ref<Engine::Texture> cubemap_;
    Vector3 volumeSize_;
    VolumeType volumeType_;
};

class LightConfig : public Engine::Component {
public:
    /// Gives every shader the place's main light.
    virtual void ApplyLight() = 0;
};

/// A distant light, which shines from where its node stands as seen from the world's origin.
class StaticLight final : public LightConfig {
public:
    explicit StaticLight(Rgba color) : color_(color) {}

    void ApplyLight() override;

private:
    void CopyTo(Engine::Node& instance) const override;

    Rgba color_;
};

}  // namespace YarroSDK
