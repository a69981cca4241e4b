#pragma once

#include "core/object.h"
#include "ui/render_modes.h"

namespace YarroSDK::Engine {
class Mesh;
class MeshRenderer;
class Node;
}  // namespace YarroSDK::Engine

namespace YarroSDK::UI {

/// The layer of everything that the interface's camera draws.
inline constexpr int kInterfaceLayer = 20;

/// The scene object of one element. `ElementPool` or one element owns it; its node goes when it does.
class CashedObject {
public:
    explicit CashedObject(CashedObjectContent contentMask);
    /// Takes over an instance of a template. Such an object is never reused.
    explicit CashedObject(Ref<Engine::Node> instance);
    CashedObject(const CashedObject&) = delete;
    CashedObject& operator=(const CashedObject&) = delete;
    ~CashedObject();

    CashedObjectContent mask() const { return mask_; }
    /// Whether the masks share a bit.
    bool CheckObjectMask(CashedObjectContent mask) const {
        return (static_cast<unsigned>(mask_) & static_cast<unsigned>(mask)) != 0;
    }

    Engine::Node& gameObject() const { return *gameObject_; }
    /// These throw if the object does not carry one. The renderer is also the mesh's filter, and holds the
    /// mesh, which it makes when first asked for: of the shape that it holds, if it does.
    Engine::MeshRenderer& meshRenderer() const;
    Engine::MeshRenderer& meshFilter() const;
    Engine::Mesh& mesh() const;

    /// A shared mesh is only shown: it is never cleared, and the object's own comes back on `Release`.
    void ChangeMesh(Ref<Engine::Mesh> mesh, bool meshShared);

    /// Leaves the node to the scene, where it stays in place. The toolkit then neither reuses nor removes it.
    void DetachObject();
    bool objectDetached() const { return objectDetached_; }

    /// Makes it blank and inactive, and back again.
    void Release();
    void Restore();

private:
    Ref<Engine::Node> gameObject_;
    Ref<Engine::MeshRenderer> meshRenderer_;
    /// Its own, while it shows a shared one.
    Ref<Engine::Mesh> oldMesh_;
    CashedObjectContent mask_;
    bool objectDetached_ = false;
};

}  // namespace YarroSDK::UI
