#pragma once

#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace YarroSDK::Engine {

/// Calls `visit(renderer, mesh, objectToWorld)`, in tree order, for what may draw in the active part of a
/// subtree.
template <class Visit>
void ForEachDrawable(const Node& node, std::uint32_t layers, const Matrix4& cameraToWorld, Visit&& visit) {
    static constexpr Matrix4 kIdentity(1);
    if (!node.activeSelf()) {
        return;
    }
    Renderer* renderer = node.renderer();
    if (renderer && (layers >> node.layer() & 1) && renderer->enabled() && renderer->material()) {
        const auto [mesh, inWorldSpace] = renderer->GeometryFor(cameraToWorld);
        if (mesh && mesh->drawable()) {
            visit(*renderer, *mesh, inWorldSpace ? kIdentity : node.localToWorld());
        }
    }
    for (const Node* child = node.firstChild(); child; child = child->nextSibling()) {
        ForEachDrawable(*child, layers, cameraToWorld, visit);
    }
}

/// Calls `visit(material, part)` for each material that is set.
template <class Visit>
void ForEachMaterial(const Renderer& renderer, Visit&& visit) {
    std::uint32_t part = 0;
    visit(*renderer.material(), part);
    for (const Ref<Material>& material : renderer.furtherMaterials()) {
        ++part;
        if (material) {
            visit(*material, part);
        }
    }
}

}  // namespace YarroSDK::Engine
