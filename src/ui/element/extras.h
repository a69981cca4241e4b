#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/space.h"
#include "ui/element.h"

// For the element's own sources only.
namespace YarroSDK::UI {

/// The rows of a scrolled element in their order along the scroll, so that a scroll finds those in its sight
/// by search and passes by the rest, which lie parked. It holds while no child is added, taken away or laid
/// out, and the layout that follows makes it again.
struct Element::Sight {
    /// The children, in their order.
    std::vector<Element*> rows;
    /// Where each row starts along the axis, as laid out before the scroll, never decreasing.
    std::vector<float> starts;
    /// How far along the axis this row or any before it reaches.
    std::vector<float> reaches;
    /// The rows not parked, in their order: those that the frame's update and the scroll visit.
    std::vector<std::uint32_t> awake;
    /// The rows that listen for their layout, which hear of every scroll in sight or not.
    std::vector<std::uint32_t> heeding;
    /// Room for the rows that a scroll visits.
    std::vector<std::uint32_t> visiting;
    std::vector<std::uint32_t> merged;
    int axis = 1;
    bool valid = false;
    /// The GUI update in which the element last updated its rows.
    std::uint32_t updatedPass = 0;
};

struct Element::Extras {
    std::map<std::string, std::any, std::less<>> attributes;
    std::vector<Ref<Object>> companions;
    std::string id;
    Weak<Element> clippingBy;
    Weak<Element> eventReference;
    /// In degrees, and with the turns of all above it.
    float rotationAngle = 0;
    Matrix2x2 worldRotation;
    Vector2 flowOffset;
    Vector3 worldPosition;
    Quaternion rotation;
    std::unique_ptr<Sight> sight;
    /// The shader settings that few elements change, as last set.
    Vector4 correctionData;
    Vector4 matrixMeshModif;
    Vector4 textureOffset{0, 0, 1, 1};
    Vector2 perspectiveCenter;
};

/// Parents first. The visit must not change the tree.
template <class Visit>
void Element::ForSubtree(const Visit& visit) {
    visit(*this);
    for (Element* child = firstChild_; child; child = child->next_) {
        child->ForSubtree(visit);
    }
}

}  // namespace YarroSDK::UI
