/*
 * Keeps a node's single renderer slot in step with the renderer's life, and holds what it draws
 * with and what it draws. The rarer settings sit in a block that is allocated at the first value
 * worth storing, so resetting one that was never set costs nothing. A mesh renderer's geometry is
 * its shape while that has a kind, and its mesh otherwise; `mesh()` turns the first into the
 * second for good.
 */
#include "engine/scene/renderer.h"

#include <stdexcept>

#include "engine/scene/node.h"

namespace YarroSDK::Engine {

void Renderer::Attached() {
    if (node().renderer_) {
        throw std::logic_error("Node '" + node().name() + "' has a renderer already");
    }
    node().renderer_ = this;
}

void Renderer::Remove() {
    // A second call must leave the slot alone, since the node may have been given another renderer
    // by then.
    if (!removed()) {
        node().renderer_ = nullptr;
    }
    Component::Remove();
}

Ref<Material> Renderer::InstantiateMaterial() {
    return material_ = material_->Clone();
}

void Renderer::SetMaterials(const std::vector<Ref<Material>>& materials) {
    // This also clears the further materials, so a shorter list leaves none behind. Of three
    // materials, the first lands in `material_` and the other two in the extras.
    SetMaterial(materials.empty() ? nullptr : materials.front());
    if (materials.size() > 1) {
        extras().furtherMaterials.assign(materials.begin() + 1, materials.end());
    }
}

void Renderer::SetPropertyBlock(Ref<PropertyBlock> block) {
    if (block || extras_) {
        extras().block = std::move(block);
    }
}

void Renderer::SetProbeAnchor(Weak<Node> anchor) {
    if (anchor || extras_) {
        extras().probeAnchor = std::move(anchor);
    }
}

Renderer::Extras& Renderer::extras() {
    if (!extras_) {
        extras_ = std::make_unique<Extras>();
    }
    return *extras_;
}

void Renderer::CopySettingsTo(Renderer& copy) const {
    copy.enabled_ = enabled_;
    copy.material_ = material_;
    copy.hasOwnValues_ = hasOwnValues_;
    copy.ownValues_ = ownValues_;
    const std::span<const Ref<Material>> further = furtherMaterials();
    // An empty list still has to be written if the copy has extras, or its old materials would
    // stay. The property block and the probe anchor are not carried over.
    if (!further.empty() || copy.extras_) {
        copy.extras().furtherMaterials.assign(further.begin(), further.end());
    }
}

MeshRenderer::MeshRenderer(Ref<Mesh> mesh, Ref<Material> material) : mesh_(std::move(mesh)) {
    SetMaterial(std::move(material));
}

Mesh* MeshRenderer::mesh() {
    if (shape_.kind != Shape::Kind::none) {
        if (!mesh_) {
            mesh_ = Make<Mesh>();
        }
        // Reuses the mesh kept as room, if there is one. Dropping the shape afterwards keeps the
        // next call from overwriting changes made to the mesh.
        shape_.WriteTo(mesh_->Edit());
        shape_ = {};
    }
    return mesh_.get();
}

void MeshRenderer::SetShape(const Shape& shape) {
    // Beside an earlier shape the mesh is no geometry, so replacing one shape by another leaves it
    // untouched.
    if (mesh_ && shape_.kind == Shape::Kind::none) {
        mesh_->Clear();
    }
    shape_ = shape;
}

void MeshRenderer::ClearGeometry() {
    if (shape_.kind != Shape::Kind::none) {
        shape_ = {};
    } else if (mesh_) {
        mesh_->Clear();
    }
}

Renderer::Geometry MeshRenderer::GeometryFor(const Matrix4&, bool takesShapes) {
    if (takesShapes && shape_.kind != Shape::Kind::none) {
        return {.shape = &shape_};
    }
    // Also converts a held shape when the caller takes none. The mesh is null if the renderer has
    // neither.
    return {mesh()};
}

void MeshRenderer::CopyTo(Node& instance) const {
    // Beside a shape the mesh is only room, which the copy must not share.
    const bool holdsShape = shape_.kind != Shape::Kind::none;
    MeshRenderer& copy = *instance.AddComponent<MeshRenderer>(holdsShape ? nullptr : mesh_, nullptr);
    copy.shape_ = shape_;
    CopySettingsTo(copy);
}

}  // namespace YarroSDK::Engine
