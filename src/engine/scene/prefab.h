#pragma once

#include <string>
#include <string_view>

#include "engine/resources/asset.h"
#include "engine/scene/node.h"

namespace YarroSDK::Engine {

class Texture;

/// A template: a tree of nodes outside the scene, from which instances are made. Models and places come as
/// binary glTF, effects as JSON; docs/rendering.md describes both.
class Prefab final : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".glb", ".json"};
    static Ref<Prefab> Decode(const AssetFile& file);

    /// Takes a node made with `Node::Detached`.
    explicit Prefab(Ref<Node> root) : root_(std::move(root)) {}

    const Node& root() const { return *root_; }
    /// A copy under `parent`, or at the top of the scene.
    Ref<Node> Instantiate(Node* parent = nullptr) const { return root_->Instantiate(parent); }

private:
    Ref<Node> root_;
};

/// The fields that an artist gave one component of a template. A field that is absent gives the fallback; one
/// of the wrong kind throws.
class ComponentFields {
public:
    virtual ~ComponentFields() = default;

    virtual float Number(std::string_view key, float fallback = 0) const = 0;
    virtual std::string Text(std::string_view key) const = 0;
    /// Of two to four numbers; the rest are the fallback's.
    virtual Vector4 Vector(std::string_view key, Vector4 fallback = {}) const = 0;
    virtual Ref<Texture> Picture(std::string_view key) const = 0;
};

/// Teaches templates a kind of component that a higher layer defines: `add` gives the node one. A template
/// that names an unknown kind fails to load.
void RegisterComponent(std::string_view kind, void (*add)(Node& node, const ComponentFields& fields));

}  // namespace YarroSDK::Engine
