/*
 * Keeps a list of points sorted by depth through an updater, which is removed along with the
 * component.
 */
#include "ui/scene/to_gizmo.h"

#include <algorithm>

#include "framework/updatable_object.h"

namespace YarroSDK {

ToGizmo::ToGizmo() : updater_(Make<UpdatableObject>(Handler<float>{this, &ToGizmo::SortByDepth})->Enable()) {}

void ToGizmo::Remove() {
    Component::Remove();
    updater_->Remove();
}

void ToGizmo::AddNewElem() {
    Elements.push_back({{0, 1, 0, 1}, {}, 1});
}

void ToGizmo::SortByDepth() {
    // The sort is stable, so points of equal z keep their order.
    std::ranges::stable_sort(Elements, {}, [](const GUIElement& element) { return element.position.z; });
}

}  // namespace YarroSDK
