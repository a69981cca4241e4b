#pragma once

#include <type_traits>

#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace YarroSDK::Engine {

/// Where it stands for the visitor of what is hidden, the walk leaves out the subtree of an inactive node.
struct SkipHidden {};

/// Calls `visit(renderer, mesh, objectToWorld)`, in tree order, for what may draw in the active part of a
/// subtree, and `visitHidden` alike for each mesh of a fixed shape that an inactive node keeps from drawing.
/// A `visit` that takes a `const Shape&` in place of the mesh is given the shapes that renderers hold; for
/// any other the renderers make meshes of them.
template <class Visit, class VisitHidden = SkipHidden>
void ForEachDrawable(const Node& node, std::uint32_t layers, const Matrix4& cameraToWorld, Visit&& visit,
                     VisitHidden&& visitHidden = {}, bool hidden = false) {
    static constexpr Matrix4 kIdentity(1);
    constexpr bool kSkipsHidden = std::is_same_v<std::remove_cvref_t<VisitHidden>, SkipHidden>;
    constexpr bool kTakesShapes = std::is_invocable_v<Visit&, const Renderer&, const Shape&, const Matrix4&>;
    hidden = hidden || !node.activeSelf();
    if (kSkipsHidden && hidden) {
        return;
    }
    Renderer* renderer = node.renderer();
    if (renderer && (layers >> node.layer() & 1) && renderer->enabled() && renderer->material()) {
        if (!hidden) {
            const auto [mesh, inWorldSpace, shape] = renderer->GeometryFor(cameraToWorld, kTakesShapes);
            if constexpr (kTakesShapes) {
                if (shape && shape->drawable()) {
                    visit(*renderer, *shape, node.localToWorld());
                }
            }
            if (mesh && mesh->drawable()) {
                visit(*renderer, *mesh, inWorldSpace ? kIdentity : node.localToWorld());
            }
        } else if constexpr (!kSkipsHidden) {
            // Another renderer's geometry is made for the camera, which a hidden one must not change.
            auto* fixed = dynamic_cast<MeshRenderer*>(renderer);
            const Mesh* mesh = fixed ? fixed->mesh() : nullptr;
            if (mesh && mesh->drawable()) {
                visitHidden(*renderer, *mesh, node.localToWorld());
            }
        }
    }
    for (const Node* child = node.firstChild(); child; child = child->nextSibling()) {
        ForEachDrawable(*child, layers, cameraToWorld, visit, visitHidden, hidden);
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
