/*
 * Keeps the scene's tree and the world matrices that follow from it. Link and Unlink do all the
 * changes to the parent and sibling links, and the other methods go through them. A node holds
 * itself through held_ from its first linking until it is removed, so the tree needs no other
 * owner. Matrices are worked out late: MarkMoved flags a subtree, and UpdateMatrix computes a
 * node's matrix from its parent's and clears the flag.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include <fmt/core.h>
#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/scene.h"

namespace YarroSDK::Engine {

Node::Node(std::string_view name) : Node(name, Scene::root()) {}

Node::Node(std::string_view name, Node& parent) : name_(name) {
    SetParent(&parent);
}

Node::Node(std::string_view name, Detached) : name_(name) {}

// Only a template goes with its children still linked.
Node::~Node() {
    while (Node* child = firstChild_) {
        // Unlinking moves firstChild_ on, which ends the loop. It comes before held_ is cleared,
        // since that may destroy the child.
        child->Unlink();
        child->held_ = nullptr;
    }
}

void Node::Remove() {
    if (removed()) {
        return;
    }
    Object::Remove();
    // Each child's own Remove unlinks it, so firstChild_ moves on until none is left.
    while (firstChild_) {
        firstChild_->Remove();
    }
    ForEachComponent([](const Ref<Component>& component) { component->Remove(); });
    Unlink();
    // Last, because this may let go of the final reference to the node.
    held_ = nullptr;
}

void Node::RemoveAfter(float seconds) {
    Scene::RemoveAfter(*this, seconds);
}

const std::string& Node::tag() const {
    static const std::string kNone;
    return extras_ ? extras_->tag : kNone;
}

void Node::SetTag(std::string_view tag) {
    // Clearing the tag of a node without extras changes nothing, so nothing is allocated for it.
    // Rotation and scale treat their defaults the same way.
    if (extras_ || !tag.empty()) {
        extras().tag = tag;
    }
}

const Quaternion& Node::localRotation() const {
    static const Quaternion kNone;
    return extras_ ? extras_->localRotation : kNone;
}

Vector3 Node::localScale() const {
    return extras_ ? extras_->localScale : Vector3(1);
}

void Node::SetLocalRotation(const Quaternion& rotation) {
    if (extras_ || rotation != Quaternion()) {
        Change(extras().localRotation, rotation);
    }
}

void Node::SetLocalScale(Vector3 scale) {
    if (extras_ || scale != Vector3(1)) {
        Change(extras().localScale, scale);
    }
}

Node::Extras& Node::extras() {
    if (!extras_) {
        extras_ = std::make_unique<Extras>();
    }
    return *extras_;
}

Ref<Node> Node::Instantiate(Node* parent) const {
    // It joins the tree last, so that a copy under its own original is not copied again.
    const Ref<Node> copy = Make<Node>(name_, Detached{});
    if (extras_) {
        copy->extras_ = std::make_unique<Extras>(*extras_);
    }
    copy->layer_ = layer_;
    copy->active_ = active_;
    copy->localPosition_ = localPosition_;
    ForEachComponent([&](const Ref<Component>& component) {
        if (!component->removed()) {
            component->CopyTo(*copy);
        }
    });
    // Each copied child is linked at the end of the copy's list, which keeps the order.
    for (const Node* child = firstChild_; child; child = child->next_) {
        child->Instantiate(copy.get());
    }
    // A null parent means the scene's root. Below a removed parent the copy is removed at once,
    // and the caller gets it in that state.
    copy->SetParent(parent);
    return copy;
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        throw std::out_of_range(fmt::format("Node '{}' cannot go to layer {}", name_, layer));
    }
    layer_ = static_cast<std::uint8_t>(layer);
}

// The walk stops at the first inactive node or at the top. Only reaching the scene's root counts,
// so a node in a detached template is not active.
bool Node::activeInHierarchy() const {
    const Node* node = this;
    while (node->active_ && node->parent_) {
        node = node->parent_;
    }
    return Scene::IsRoot(node);
}

Node* Node::parent() const {
    return Scene::IsRoot(parent_) ? nullptr : parent_;
}

void Node::SetParent(Node* parent) {
    Node& newParent = parent ? *parent : Scene::root();
    Link(newParent, newParent.lastChild_);
}

void Node::PlaceAfter(Node& sibling) {
    if (sibling.parent_) {
        Link(*sibling.parent_, &sibling);
    }
}

void Node::Link(Node& parent, Node* previous) {
    // With previous == this the node is in its place already, as when the last child is given the
    // same parent again.
    if (removed() || previous == this) {
        return;
    }
    if (parent.removed()) {
        return Remove();
    }
    // A node without children can only be put below itself directly, so the walk then ends after
    // one step.
    for (const Node* above = &parent; above; above = firstChild_ ? above->parent_ : nullptr) {
        if (above == this) {
            throw std::logic_error(fmt::format("Node '{}' cannot go below itself", name_));
        }
    }

    // Must come before the neighbours are read, as this node may be one of them. Putting C after A
    // in A, B then makes B its next, and both A and B point to C. A null previous means the front
    // of the list.
    Unlink();
    parent_ = &parent;
    previous_ = previous;
    next_ = std::exchange(previous ? previous->next_ : parent.firstChild_, this);
    (next_ ? next_->previous_ : parent.lastChild_) = this;
    if (!held_) {
        held_ = this;
    }
    MarkMoved();
}

void Node::Unlink() {
    if (parent_) {
        (previous_ ? previous_->next_ : parent_->firstChild_) = next_;
        (next_ ? next_->previous_ : parent_->lastChild_) = previous_;
        parent_ = previous_ = next_ = nullptr;
    }
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* child = firstChild_; child; child = child->next_) {
        // Only the first child of a given name is followed: with two children "a", "a/b" is looked
        // up in the first alone.
        if (child->name_ == path.substr(0, slash)) {
            return slash == path.npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Node* Node::Child(int index) const {
    Node* child = firstChild_;
    // A negative index never reaches 0, so it runs off the list and gives null, like one that is
    // too large.
    for (; child && index != 0; --index) {
        child = child->next_;
    }
    return child;
}

Quaternion Node::rotation() const {
    return parent_ ? parent_->rotation() * localRotation() : localRotation();
}

void Node::SetPosition(Vector3 position) {
    const Node* above = parent();
    SetLocalPosition(above ? YarroSDK::TransformPoint(glm::inverse(above->localToWorld()), position)
                           : position);
}

void Node::SetRotation(const Quaternion& rotation) {
    // The conjugate is the inverse only for a rotation of unit length.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Node::Attach(Ref<Component> component) {
    // Set before Attached(), which may rely on node().
    component->node_ = this;
    component->Attached();
    if (removed()) {
        component->Remove();
    }
    // The first component is stored in the node itself, and the vector is made only for a second
    // one.
    if (!firstComponent_) {
        firstComponent_ = std::move(component);
        return;
    }
    if (!furtherComponents_) {
        furtherComponents_ = std::make_unique<std::vector<Ref<Component>>>();
    }
    furtherComponents_->push_back(std::move(component));
}

void Node::MarkMoved() {
    // Below a node that is already flagged everything is flagged too, so the walk can stop there.
    // UpdateMatrix keeps this true by bringing the parent up to date first.
    if (!std::exchange(moved_, true)) {
        for (Node* child = firstChild_; child; child = child->next_) {
            child->MarkMoved();
        }
    }
}

void Node::UpdateMatrix() const {
    localToWorld_ = parent_ ? parent_->localToWorld() : Matrix4(1);
    // Nearly all of the interface is only moved.
    if (!extras_ || (extras_->localRotation == Quaternion() && extras_->localScale == Vector3(1))) {
        // Without rotation or scale only the translation column differs from the parent's matrix.
        // Below a parent at x = 10 with scale 2, a local x of 3 gives 16.
        localToWorld_[3] = Vector4(YarroSDK::TransformPoint(localToWorld_, localPosition_), 1);
    } else {
        localToWorld_ *= ComposeMatrix(localPosition_, extras_->localRotation, extras_->localScale);
    }
    moved_ = false;
}

}  // namespace YarroSDK::Engine
