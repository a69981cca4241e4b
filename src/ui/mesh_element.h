#pragma once

#include "ui/rect.h"

namespace YarroSDK::Engine {
class Mesh;
struct MeshData;
}  // namespace YarroSDK::Engine

namespace YarroSDK::UI {

/// A rect with a pooled mesh and renderer: the base of every drawn widget. It has no material until its
/// subclass calls `TakeMaterial` or `SetSharedMaterial`.
class MeshRendererElement : public Rect {
public:
    /// Throws after `Remove`.
    Engine::Mesh& mesh() const;

protected:
    MeshRendererElement();

    /// The mesh's lists, to change: pixels from the element's corner, y downward. Throws after `Remove`.
    Engine::MeshData& EditMesh();
};

/// An element whose subclass, or owner, builds the mesh. It has a material of its own.
class MeshElement : public MeshRendererElement {
public:
    MeshElement();
    MeshElement(Ref<Engine::Mesh> mesh, bool meshShared);

    MeshElement& SetMesh(Ref<Engine::Mesh> mesh, bool meshShared);
    void SetSize(Vector2 size) override;

    /// For `onSizeCalculated`: stretches a mesh of unit size over the element.
    static void ScaleMeshBySize(Element& element, Vector2 size) { element.SetScale(size); }

    /// The time to rebuild the mesh.
    Signal<Element&, Vector2> onSizeCalculated;
};

}  // namespace YarroSDK::UI
