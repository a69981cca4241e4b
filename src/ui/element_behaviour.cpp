/*
 * Gives each form of AddToElement a default body that throws std::logic_error, so calling a form
 * that a behaviour does not override fails at once.
 */
#include "ui/element_behaviour.h"

#include <stdexcept>

#include <fmt/core.h>

#include "framework/type_name.h"

namespace YarroSDK::UI {

void ElementBehaviour::AddToElement(Element&) {
    Refuse("");
}

void ElementBehaviour::AddToElement(Element&, const std::any&) {
    Refuse(", object param");
}

void ElementBehaviour::AddToElement(Element&, const Action&) {
    Refuse(", Action action");
}

void ElementBehaviour::AddToElement(Element&, const Action&, const std::any&) {
    Refuse(", Action action");
}

// `*this` is polymorphic, so typeid gives the derived behaviour's type and the message names that
// one.
void ElementBehaviour::Refuse(const char* parameters) const {
    throw std::logic_error(
        fmt::format("behaviour {} have not eimplementation of AddToElement(Element sender{})",
                    TypeName(typeid(*this)), parameters));
}

}  // namespace YarroSDK::UI
