#pragma once

#include <any>

#include "core/callback.h"

namespace YarroSDK::UI {

class Element;

/// Something that can be added to any element. One instance of each kind serves them all, so it keeps nothing
/// of any. A form of `AddToElement` that it does not override throws.
class ElementBehaviour {
public:
    virtual ~ElementBehaviour() = default;

    virtual void AddToElement(Element& sender);
    virtual void AddToElement(Element& sender, const std::any& param);
    virtual void AddToElement(Element& sender, const Action& action);
    virtual void AddToElement(Element& sender, const Action& action, const std::any& param);
    virtual void RemoveFromElement(Element& /*sender*/) {}

    template <class T>
    static ElementBehaviour& Shared() {
        static T instance;
        return instance;
    }

private:
    [[noreturn]] void Refuse(const char* parameters) const;
};

template <class T, class... Args>
Element& AddBehaviour(Element& element, const Args&... args) {
    ElementBehaviour::Shared<T>().AddToElement(element, args...);
    return element;
}

template <class T>
Element& RemoveBehaviour(Element& element) {
    ElementBehaviour::Shared<T>().RemoveFromElement(element);
    return element;
}

}  // namespace YarroSDK::UI
