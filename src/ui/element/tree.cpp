/*
 * Keeps the elements in a tree and their scene nodes in the same order. The children of an element
 * form a doubly linked list, and in this code only Link and Unlink change it; the functions that
 * add, move or drop elements check their cases and then go through these two. An element is in one
 * list at most, so one that has a parent is cut before it is linked again. Searches follow the
 * same links, up through parent_ or down through firstChild_ and next_.
 */
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "framework/dev_tools.h"
#include "ui/element.h"
#include "ui/gui.h"

namespace YarroSDK::UI {

Element& Element::Adopt(Element& child, Placement placement) {
    if (!placement.name.empty()) {
        child.SetName(placement.name);
    }
    return Append(child.Style(placement.style));
}

Element& Element::Append(Element& child) {
    if (child.removed()) {
        return *this;
    }
    if (removed()) {
        child.Remove();
        return *this;
    }
    // IsChild(child) is true if this element lies anywhere below `child`. Linking would then close
    // a loop, and a walk up through parent_ might never end. The tree is still unchanged when this
    // throws.
    if (&child == this || IsChild(child)) {
        throw std::invalid_argument("Element " + child.name_ + " cannot be appended to itself");
    }
    haveOuterElement_ |= child.isOuterElement_ || child.haveOuterElement_;
    if (child.parent_) {
        // Also done for a child of this same element, which moves it to the end: with A, B, C,
        // appending A leaves B, C, A. lastChild_ is read only after the cut.
        child.Cut();
    }
    child.SetOwner(owner_.get());
    if (child.is3d_ && !is3d_) {
        DevTools::Report("Trying put 3D Gui in 2D group", "", ReportLevel::warning);
    }
    // Has to be settled before Link, which places an element only if it is 3D.
    child.is3d_ |= is3d_;
    JoinTabGroup(child);

    child.Link(*this, lastChild_);
    child.MarkForRebuild();
    if (!realVisible_) {
        // The child's own bVisible_ is left alone, so it appears with its siblings when this
        // element is shown.
        child.HideAction();
        child.HideChildren();
    }
    return *this;
}

Element& Element::AppendTo(Element& parent) {
    parent.Append(*this);
    return *this;
}

Element& Element::AppendToRoot() {
    return AppendTo(root());
}

Element& Element::AppendToRoot3d() {
    return AppendTo(owner().pRoot3dGUI());
}

Element& Element::SetNext(Element& sibling) {
    if (sibling.parent_) {
        // The cut comes first because the sibling may already be this element's next_, and Link
        // would then make it its own neighbour.
        sibling.Cut();
    }
    if (parent_ && !sibling.removed()) {
        sibling.Link(*parent_, this);
    }
    return *this;
}

Element& Element::Cut() {
    if (!parent_) {
        DevTools::Report(fmt::format("Cutting non appended GUI #{}", iUID_), "", ReportLevel::warning);
        return *this;
    }
    // A removed parent is never laid out again, and cuts itself from its own parent afterwards.
    if (!parent_->removed()) {
        parent_->MarkForRebuild();
    }
    // Must be noted before Unlink, which sets parent_ to null.
    lastParent_ = parent_;
    Unlink();
    return *this;
}

Element& Element::Empty() {
    // Always the first, because removing one child may remove its siblings too.
    while (Element* child = firstChild_) {
        if (!child->removed()) {
            child->Remove();
        }
        // Remove() may already have taken the child out of the list. One that is still first is
        // unlinked here, or the loop would meet it for ever.
        if (child == firstChild_) {
            child->Unlink();
        }
    }
    return *this;
}

void Element::DetachChildrens() {
    while (firstChild_) {
        firstChild_->Cut();
    }
}

// `previous` may be null only if the parent has no children, as when Append passes lastChild_: the
// branch for an element with a `next_` reads it.
void Element::Link(Element& parent, Element* previous) {
    parent.ForgetSight();
    parent_ = &parent;
    previous_ = previous;
    next_ = previous ? previous->next_ : parent.firstChild_;
    (previous_ ? previous_->next_ : parent.firstChild_) = this;
    (next_ ? next_->previous_ : parent.lastChild_) = this;
    held_ = this;

    // The nodes keep the elements' order, which decides what draws on top at equal depth.
    if (next_) {
        gameObject().PlaceAfter(previous->gameObject());
    } else {
        gameObject().SetParent(&parent.gameObject());
    }
    if (rotationAngle() != 0) {
        UpdateWorldRotation();
    }
    if (is3d_) {
        ApplyPlacement3d();
    }
    parent.MarkForRebuild();
}

void Element::Unlink() {
    // Only a linked element is unlinked, and a child in its parent's list has that parent: the analyzer
    // cannot follow the list to see it.
    // NOLINTBEGIN(clang-analyzer-core.NullDereference,clang-analyzer-core.CallAndMessage)
    parent_->ForgetSight();
    (previous_ ? previous_->next_ : parent_->firstChild_) = next_;
    // NOLINTEND(clang-analyzer-core.NullDereference,clang-analyzer-core.CallAndMessage)
    (next_ ? next_->previous_ : parent_->lastChild_) = previous_;
    // Cleared only after the neighbours have been joined through them. The scene node is not moved
    // here; that waits until Link gives the element a new place.
    parent_ = previous_ = next_ = nullptr;
    held_ = nullptr;
}

int Element::childCount() const {
    int count = 0;
    for (const Element* child = firstChild_; child; child = child->next_) {
        ++count;
    }
    return count;
}

// Looks through all levels above. An element is not its own child.
bool Element::IsChild(const Element& ancestor) const {
    const Element* above = parent_;
    while (above && above != &ancestor) {
        above = above->parent_;
    }
    return above != nullptr;
}

Element* Element::GetParent(const ElementFilter& filter) const {
    Element* above = parent_;
    while (above && !filter(*above)) {
        above = above->parent_;
    }
    return above;
}

// Tries the parent's children from the first on, this element among them.
Element* Element::GetNeighbor(const ElementFilter& filter) const {
    return parent_ ? parent_->GetChild(filter, false) : nullptr;
}

// Goes depth first: a child is tried before what lies below it, and all of that before the next
// sibling.
Element* Element::GetChild(const ElementFilter& filter, bool recursive) const {
    for (Element* child = firstChild_; child; child = child->next_) {
        if (filter(*child)) {
            return child;
        }
        if (Element* below = recursive ? child->GetChild(filter, true) : nullptr) {
            return below;
        }
    }
    return nullptr;
}

// For "a/b" it takes the first direct child named "a" and looks for "b" in that one alone; a
// second "a" is not tried.
Element* Element::GetChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Element* child = GetChild([name](const Element& each) { return each.name_ == name; }, false);
    return child && slash != path.npos ? child->GetChild(path.substr(slash + 1)) : child;
}

void Element::EachChildren(const std::function<void(Element&)>& handler, bool recursive) {
    for (Element* next = firstChild_; next;) {
        // The next sibling is fetched before the handler runs. If the handler cuts the child, its
        // next_ becomes null and the walk would stop early.
        Element& child = *std::exchange(next, next->next_);
        handler(child);
        if (recursive) {
            child.EachChildren(handler, true);
        }
    }
}

}  // namespace YarroSDK::UI
