/*
 * Fills a node, and the nodes beneath it, from a JSON map. ApplyNodeDescription sets the plain
 * properties and the transform, adds renderers, hands each entry of "components" to the function
 * that RegisterComponent stored under that name, and calls itself for the children. Properties
 * that the map leaves out keep the node's current values, so a description can be laid over a node
 * that already has content. A component must be registered before a description names it.
 */
#include <map>

#include <fmt/core.h>

#include "engine/formats/descriptions.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/prefab.h"

namespace YarroSDK::Engine {
namespace {

using AddComponent = void (*)(Node&, const ComponentFields&);

// The map is made on first use, so a component can be registered from a global's constructor,
// whatever the order of initialisation.
std::map<std::string, AddComponent, std::less<>>& ComponentKinds() {
    static std::map<std::string, AddComponent, std::less<>> kinds;
    return kinds;
}

// Lets a component read its settings without knowing of JSON. It only refers to the fields and
// lives for one call, so an AddComponent function must not hold on to it.
class JsonFields final : public ComponentFields {
public:
    JsonFields(const Json& fields, EmbeddedTextures embedded) : fields_(fields), embedded_(embedded) {}

    float Number(std::string_view key, float fallback) const override {
        return Vector(key, Vector4(fallback)).x;
    }
    std::string Text(std::string_view key) const override { return fields_.GetString(key); }
    Vector4 Vector(std::string_view key, Vector4 fallback) const override {
        return ReadVector(fields_[key], fallback);
    }
    Ref<Texture> Picture(std::string_view key) const override {
        return fields_.Contains(key) ? ReadTexture(fields_[key], embedded_) : nullptr;
    }

private:
    const Json& fields_;
    EmbeddedTextures embedded_;
};

Ref<Mesh> ReadMesh(const std::string& name) {
    // This name wins over a resource called the same. Each call builds a new quad, 1 by 1 and
    // centred on the origin.
    if (name == "quad") {
        Ref<Mesh> quad = Make<Mesh>();
        quad->Edit().AddQuad({-0.5f, 0.5f}, {0.5f, -0.5f}, {0, 1}, {1, 0});
        return quad;
    }
    const Ref<Prefab> model = Resources::Load<Prefab>(name);
    // A missing model and a model without a MeshRenderer both end in the throw below.
    if (MeshRenderer* renderer = model ? model->root().FindComponent<MeshRenderer>() : nullptr) {
        return renderer->mesh();
    }
    throw std::runtime_error(fmt::format("there is no mesh in '{}'", name));
}

void ApplyTransform(Node& node, const Json& description) {
    // The current value is the fallback, so a position of [1, 2] sets x and y and leaves z.
    node.SetLocalPosition(ReadVector(description["position"], Vector4(node.localPosition(), 0)));
    node.SetLocalScale(ReadVector(description["scale"], Vector4(node.localScale(), 0)));
    // The JSON holds Euler angles and the node a rotation, so the current value cannot serve as
    // the fallback. Without this test a map with no rotation would reset the one a glTF node has.
    if (description.Contains("rotation")) {
        node.SetLocalRotation(EulerRotation(ReadVector(description["rotation"])));
    }
}

void ApplyRenderer(Node& node, const Json& description, EmbeddedTextures embedded) {
    if (description.Contains("mesh")) {
        node.AddComponent<MeshRenderer>(ReadMesh(description.GetString("mesh")), nullptr);
    }
    if (description.Contains("particles")) {
        node.AddComponent<ParticleSystem>(ReadParticles(description["particles"]));
    }
    if (description.Contains("material")) {
        // The renderer may come from the steps above or have been there before, as on a glTF node
        // with a mesh.
        if (!node.renderer()) {
            throw std::runtime_error(
                fmt::format("'{}' has a material, but no mesh or particles", node.name()));
        }
        node.renderer()->SetMaterial(ReadMaterial(description["material"], embedded));
    }
}

}  // namespace

// Registering a kind again replaces its earlier function.
void RegisterComponent(std::string_view kind, AddComponent add) {
    ComponentKinds()[std::string(kind)] = add;
}

void ApplyNodeDescription(Node& node, const Json& description, EmbeddedTextures embedded) {
    // Comes first, so that a misspelt key throws before the node is changed.
    CheckKeys(description, {"name", "tag", "layer", "active", "position", "rotation", "scale", "mesh",
                            "particles", "material", "components", "children"});
    node.SetName(description.GetString("name", node.name()));
    node.SetTag(description.GetString("tag", node.tag()));
    node.SetLayer(description.GetInt("layer", node.layer()));
    node.SetActive(description.GetBool("active", node.activeSelf()));
    ApplyTransform(node, description);
    ApplyRenderer(node, description, embedded);

    for (const auto& [kind, fields] : description["components"].members()) {
        const auto known = ComponentKinds().find(kind);
        if (known == ComponentKinds().end()) {
            throw std::runtime_error(fmt::format("the component \"{}\" is unknown", kind));
        }
        known->second(node, JsonFields(fields, embedded));
    }
    for (const Json& child : description["children"]) {
        // This makes a new node each time and does not look for a child that is already there.
        ApplyNodeDescription(*Make<Node>("", node), child, embedded);
    }
}

}  // namespace YarroSDK::Engine
