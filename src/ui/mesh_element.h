#pragma once

#include "ui/rect.h"

namespace YarroSDK::Engine {
class Mesh;
struct MeshData;
struct Shape;
}  // namespace YarroSDK::Engine

namespace YarroSDK::UI {

/// A rect with a pooled mesh and renderer: the base of every drawn widget. It has no material until its
/// subclass calls `TakeMaterial` or `SetSharedMaterial`.
class MeshRendererElement : public Rect {
public:
    /// Throws after `Remove`. One drawn as a shape is drawn as this mesh from then on.
    Engine::Mesh& mesh() const;

protected:
    MeshRendererElement();

    /// The mesh's lists, to change: pixels from the element's corner, y downward. Throws after `Remove`.
    Engine::MeshData& EditMesh();
    /// A sprite or a panel is drawn as a shape, which weighs far less than a mesh, until something asks for
    /// its mesh. These throw after `Remove`.
    void DrawAsShape(const Engine::Shape& shape);
    /// The shape, to change, while it is drawn as one; else null, and the mesh is to change.
    Engine::Shape* EditShape();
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
