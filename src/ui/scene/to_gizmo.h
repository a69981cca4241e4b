#pragma once

#include <vector>

#include "core/vectors.h"
#include "engine/scene/component.h"

namespace YarroSDK {

class UpdatableObject;

struct GUIElement {
    Rgba color;
    Vector3 position;
    float size;
};

/// Marked points of a place. Every frame they are put in the order of their z, smallest first.
class ToGizmo final : public Engine::Component {
public:
    ToGizmo();

    void Remove() override;
    /// Adds a green point at the origin.
    void AddNewElem();

    std::vector<GUIElement> Elements;

private:
    void SortByDepth();

    Ref<UpdatableObject> updater_;
};

}  // namespace YarroSDK
