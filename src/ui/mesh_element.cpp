/*
 * Backs drawn elements with a pooled scene object, reached for both mesh and shape, and signals a
 * changed size so that the mesh can be rebuilt.
 */
#include "ui/mesh_element.h"

#include "engine/render/mesh.h"
#include "engine/scene/renderer.h"
#include "ui/cashed_object.h"
#include "ui/element_pool.h"

namespace YarroSDK::UI {

MeshRendererElement::MeshRendererElement() : Rect(ElementPool::GetObject(CashedObjectContent::MeshObject)) {}

Engine::Mesh& MeshRendererElement::mesh() const {
    return cashedObject().mesh();
}

Engine::MeshData& MeshRendererElement::EditMesh() {
    return mesh().Edit();
}

void MeshRendererElement::DrawAsShape(const Engine::Shape& shape) {
    cashedObject().meshRenderer().SetShape(shape);
}

Engine::Shape* MeshRendererElement::EditShape() {
    return cashedObject().meshRenderer().shape();
}

MeshElement::MeshElement() {
    TakeMaterial();
}

// Delegating takes the material before the mesh is set.
MeshElement::MeshElement(Ref<Engine::Mesh> mesh, bool meshShared) : MeshElement() {
    SetMesh(std::move(mesh), meshShared);
}

MeshElement& MeshElement::SetMesh(Ref<Engine::Mesh> mesh, bool meshShared) {
    // After removal the mesh passed in is simply let go and the call still chains, whereas
    // `mesh()` throws.
    if (!removed()) {
        cashedObject().ChangeMesh(std::move(mesh), meshShared);
    }
    return *this;
}

void MeshElement::SetSize(Vector2 size) {
    // Layout sets the size each time it lays the element out, even if unchanged; without this test
    // each pass would have listeners rebuild the mesh.
    if (SizeDiffers(size)) {
        Element::SetSize(size);
        onSizeCalculated.Raise(*this, size);
    }
}

}  // namespace YarroSDK::UI
