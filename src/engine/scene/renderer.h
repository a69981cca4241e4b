#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/lighting.h"

namespace YarroSDK::Engine {

/// Values that replace those of the materials, the globals and the scene for the renderers that it is given
/// to.
class PropertyBlock final : public Object {
public:
    PropertyTable properties;
    std::optional<AmbientProbe> probe;
};

/// Draws something at its node: once for each material, the nth with the mesh's nth part or else its last.
class Renderer : public Component {
public:
    /// A mesh, or a shape.
    struct Geometry {
        const Mesh* mesh = nullptr;
        bool inWorldSpace = false;
        const Shape* shape = nullptr;
    };

    void Remove() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    /// The first material, which others may be drawing with too. Null if there is none.
    Material* material() const { return material_.get(); }
    /// Replaces the first material by a copy that is this renderer's alone, and returns that.
    Ref<Material> InstantiateMaterial();
    /// Makes it the only one. Without a material nothing is drawn.
    void SetMaterial(Ref<Material> material) {
        material_ = std::move(material);
        if (extras_) {
            extras_->furtherMaterials.clear();
        }
    }
    void SetMaterials(const std::vector<Ref<Material>>& materials);

    /// Its own values of the properties that travel with the vertices, which stand in for its materials'
    /// wherever it draws; null while it draws with theirs. The interface gives them to an element whose
    /// material other elements draw with too.
    const VertexValues* ownValues() const { return hasOwnValues_ ? &ownValues_ : nullptr; }
    /// Starts them as a new material's values, and hands them out for writing.
    VertexValues& StartOwnValues() {
        hasOwnValues_ = true;
        return ownValues_ = kStartingVertexValues;
    }
    /// Null while it has none.
    VertexValues* EditOwnValues() { return hasOwnValues_ ? &ownValues_ : nullptr; }
    void DropOwnValues() { hasOwnValues_ = false; }
    std::span<const Ref<Material>> furtherMaterials() const {
        return extras_ ? std::span<const Ref<Material>>(extras_->furtherMaterials)
                       : std::span<const Ref<Material>>();
    }

    const PropertyBlock* propertyBlock() const { return extras_ ? extras_->block.get() : nullptr; }
    void SetPropertyBlock(Ref<PropertyBlock> block);
    /// Where the ambient light is sampled, in place of the renderer's own position.
    const Node* probeAnchor() const { return extras_ ? extras_->probeAnchor.get() : nullptr; }
    void SetProbeAnchor(Weak<Node> anchor);

    /// What a camera that stands so is to draw. A renderer that holds a shape gives it to a caller that
    /// `takesShapes`, and to any other a mesh that it makes of it.
    virtual Geometry GeometryFor(const Matrix4& cameraToWorld, bool takesShapes) = 0;

protected:
    void Attached() override;
    void CopySettingsTo(Renderer& copy) const;

private:
    /// What only some of the world's renderers have. The interface has a renderer for nearly every element,
    /// and none of them has these.
    struct Extras {
        std::vector<Ref<Material>> furtherMaterials;
        Ref<PropertyBlock> block;
        Weak<Node> probeAnchor;
    };

    Extras& extras();

    bool enabled_ = true;
    bool hasOwnValues_ = false;
    Ref<Material> material_;
    std::unique_ptr<Extras> extras_;
    VertexValues ownValues_;
};

/// Draws a mesh, or a shape: the interface's sprites and panels hold one, which takes far less memory. Asking
/// for the mesh of one that holds a shape makes a mesh of it, which is its geometry from then on.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(Ref<Mesh> mesh, Ref<Material> material);

    Mesh* mesh();
    /// Drops the shape.
    void SetMesh(Ref<Mesh> mesh) {
        mesh_ = std::move(mesh);
        shape_ = {};
    }

    /// The shape, to change, while it is the geometry; else null.
    Shape* shape() { return shape_.kind == Shape::Kind::none ? nullptr : &shape_; }
    /// Makes it the geometry. A mesh that the renderer had, which must be its own, is emptied and kept as
    /// room for one made later.
    void SetShape(const Shape& shape);
    /// Empties the geometry: drops the shape, or empties the mesh and keeps its memory.
    void ClearGeometry();

    Geometry GeometryFor(const Matrix4&, bool takesShapes) override;

private:
    void CopyTo(Node& instance) const override;

    Ref<Mesh> mesh_;
    Shape shape_;
};

}  // namespace YarroSDK::Engine
