/*
 * Wraps the scene node of one interface element, with a mesh renderer if its mask asks for one,
 * and lets the node be blanked and used again. The object's own mesh can be set aside while a
 * shared one is shown, and `Release` brings it back before anything is cleared. Once detached, the
 * node outlives this object.
 */
#include "ui/cashed_object.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace YarroSDK::UI {

CashedObject::CashedObject(CashedObjectContent contentMask)
    : gameObject_(Make<Engine::Node>("GUI_Object")), mask_(contentMask) {
    gameObject_->SetLayer(kInterfaceLayer);
    if (CheckObjectMask(CashedObjectContent::MeshObject)) {
        meshRenderer_ = gameObject_->AddComponent<Engine::MeshRenderer>();
    }
}

CashedObject::CashedObject(Ref<Engine::Node> instance)
    : gameObject_(std::move(instance)), mask_(CashedObjectContent::prefab) {
    gameObject_->ForEach([](Engine::Node& node) { node.SetLayer(kInterfaceLayer); });
}

CashedObject::~CashedObject() {
    if (!objectDetached_) {
        gameObject_->Remove();
    }
}

Engine::MeshRenderer& CashedObject::meshRenderer() const {
    if (!CheckObjectMask(CashedObjectContent::meshRenderer)) {
        throw std::logic_error("GUI Object have not mesh Renderer");
    }
    return *meshRenderer_;
}

Engine::MeshRenderer& CashedObject::meshFilter() const {
    if (!CheckObjectMask(CashedObjectContent::meshFilter)) {
        throw std::logic_error("GUI Object have not mesh Filter");
    }
    return *meshRenderer_;
}

Engine::Mesh& CashedObject::mesh() const {
    // An object made from an instance has no renderer here, whatever its mask, hence the second
    // test.
    if (!CheckObjectMask(CashedObjectContent::mesh) || !meshRenderer_) {
        throw std::logic_error("GUI Object have not Mesh");
    }
    if (!meshRenderer_->mesh()) {
        meshRenderer_->SetMesh(Make<Engine::Mesh>());
    }
    return *meshRenderer_->mesh();
}

void CashedObject::ChangeMesh(Ref<Engine::Mesh> newMesh, bool meshShared) {
    // Throws before anything changes if there is no mesh to replace, and makes the object's own
    // mesh if it had none yet.
    Engine::Mesh& shown = mesh();
    if (!meshShared) {
        oldMesh_ = nullptr;
    } else if (!oldMesh_) {
        // Only the first shared mesh gets here, while the object's own is still shown. With a
        // second one, `shown` is itself shared and must not be cleared.
        shown.Clear();
        oldMesh_ = shown;
    }
    meshRenderer_->SetMesh(std::move(newMesh));
}

void CashedObject::DetachObject() {
    // Read before the parent is dropped and written back after, so that the node does not jump.
    const Vector3 position = gameObject_->position();
    objectDetached_ = true;
    gameObject_->SetParent(nullptr);
    gameObject_->SetPosition(position);
}

void CashedObject::Release() {
    if (oldMesh_) {
        // The parameter is a copy of the reference, which keeps the mesh alive while `ChangeMesh`
        // empties `oldMesh_`.
        ChangeMesh(oldMesh_, false);
    } else if (meshRenderer_) {
        meshRenderer_->ClearGeometry();
    }
    if (meshRenderer_) {
        meshRenderer_->SetMaterial(nullptr);
        meshRenderer_->DropOwnValues();
    }
    Engine::Node& node = *gameObject_;
    node.SetLocalScale({1, 1, 1});
    node.SetLocalRotation({});
    node.SetLayer(kInterfaceLayer);
    node.KeepAcrossScenes(false);
    node.SetActive(false);
}

void CashedObject::Restore() {
    gameObject_->SetActive(true);
}

}  // namespace YarroSDK::UI
