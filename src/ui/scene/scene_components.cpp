/*
 * Lets scene templates create the components that describe a place's surroundings, and hands their
 * settings to the shaders. Each registered function reads a template's fields and adds one
 * component to the node. The Apply methods write shader globals, so the component applied last is
 * the one in effect. CopyTo rebuilds a component on another node from the same settings.
 */
#include "ui/scene/scene_components.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/prefab.h"

namespace YarroSDK {

using Engine::ComponentFields;
using Engine::Node;
using Engine::Shader;

namespace {

void AddSceneParams(Node& node, const ComponentFields& fields) {
    node.AddComponent<SceneParams>(fields.Text("configScenePath"));
}

void AddCubemapVolume(Node& node, const ComponentFields& fields) {
    // Checked here because ApplyEnvironment uses the cubemap without testing it.
    const Ref<Engine::Texture> cubemap = fields.Picture("cubemap");
    if (!cubemap || !cubemap->isCube()) {
        throw std::runtime_error("a CubemapVolume needs a cube as its \"cubemap\"");
    }
    using Type = CubemapVolume::VolumeType;
    // Any text but "loopedTunnel" gives a static box.
    node.AddComponent<CubemapVolume>(
        cubemap, fields.Vector("volumeSize", Vector4(1)),
        fields.Text("volumeType") == "loopedTunnel" ? Type::loopedTunnel : Type::staticBox);
}

void AddStaticLight(Node& node, const ComponentFields& fields) {
    node.AddComponent<StaticLight>(fields.Vector("color", kWhite));
}

}  // namespace

void RegisterSceneComponents() {
    Engine::RegisterComponent("SceneParams", AddSceneParams);
    Engine::RegisterComponent("CubemapVolume", AddCubemapVolume);
    Engine::RegisterComponent("StaticLight", AddStaticLight);
}

void SceneParams::CopyTo(Node& instance) const {
    instance.AddComponent<SceneParams>(configScenePath);
}

CubemapVolume::CubemapVolume(Ref<Engine::Texture> cubemap, Vector3 volumeSize, VolumeType volumeType)
    : cubemap_(std::move(cubemap)), volumeSize_(volumeSize), volumeType_(volumeType) {}

void CubemapVolume::ApplyEnvironment() {
    cubemap_->SetFilter(Engine::FilterMode::trilinear);
    Shader::SetGlobalTexture("_EnvCube", cubemap_);

    // The box is centred on the node: at (0, 2, 0) with sides of 4 it runs from (-2, 0, -2) to (2,
    // 4, 2).
    const Vector3 origin = node().position();
    Shader::SetGlobalVector("_ReflectAABB_Origin", {origin, 0});
    Shader::SetGlobalVector("_ReflectAABB_Min", {origin - volumeSize_ / 2.0f, 0});
    Shader::SetGlobalVector("_ReflectAABB_Max", {origin + volumeSize_ / 2.0f, 0});
    // This holds the reciprocal of the size, 0.25 for a side of 4, so no side may be zero.
    Shader::SetGlobalVector("_ReflectAABB_Size", {1.0f / volumeSize_, 0});
    // Set in both cases, so that a static box switches off what a tunnel before it switched on.
    Shader::SetGlobalKeyword("TUNNEL_REFLECTION", volumeType_ == VolumeType::loopedTunnel);
}

void CubemapVolume::CopyTo(Node& instance) const {
    instance.AddComponent<CubemapVolume>(cubemap_, volumeSize_, volumeType_);
}

void StaticLight::ApplyLight() {
    constexpr float kShortest = 1e-5f;
    const Vector3 position = node().position();
    const float length = glm::length(position);
    Shader::SetGlobalVector("_Tavro_Light_Main_Color", color_);
    // Only the direction is sent: (0, 3, 4) becomes (0, 0.6, 0.8). A node at the origin has none,
    // and sends zeros instead of dividing by zero.
    Shader::SetGlobalVector("_Tavro_Light_Main_Position",
                            {length > kShortest ? position / length : Vector3(), 0});
}

void StaticLight::CopyTo(Node& instance) const {
    instance.AddComponent<StaticLight>(color_);
}

}  // namespace YarroSDK
