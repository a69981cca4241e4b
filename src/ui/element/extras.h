#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/space.h"
#include "ui/element.h"

// For the element's own sources only.
namespace YarroSDK::UI {

struct Element::Extras {
    std::map<std::string, std::any, std::less<>> attributes;
    std::vector<Ref<Object>> companions;
    std::string id;
    Weak<Element> clippingBy;
    Vector3 worldPosition;
    Quaternion rotation;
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
