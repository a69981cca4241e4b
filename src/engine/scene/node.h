#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/space.h"

namespace YarroSDK::Engine {

class Renderer;

/// A named place in the scene, with a transform, children and components.
///
/// A new node stands at the top of the scene. Its parent holds it until `Remove()`, which takes its subtree
/// and components with it. Moving a node within the tree takes constant time and allocates nothing.
class Node final : public Object {
public:
    static constexpr int kLayerCount = 32;
    /// Asks for a node that belongs to no scene: the root of a template.
    struct Detached {};

    explicit Node(std::string_view name = {});
    /// A child of `parent`, at its origin.
    Node(std::string_view name, Node& parent);
    Node(std::string_view name, Detached);
    ~Node() override;

    void Remove() override;
    /// Removes it once the scene has run for that long.
    void RemoveAfter(float seconds);
    /// While it stands at the top of the scene, `Scene::Load` spares it and its subtree.
    void KeepAcrossScenes(bool keep = true) { keptAcrossScenes_ = keep; }
    bool keptAcrossScenes() const { return keptAcrossScenes_; }

    /// A copy of the subtree under `parent`, or at the top of the scene. Meshes and materials are shared.
    Ref<Node> Instantiate(Node* parent = nullptr) const;

    const std::string& name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }
    /// Empty unless an artist's file gave one.
    const std::string& tag() const;
    void SetTag(std::string_view tag);
    /// Not inherited. Throws std::out_of_range for a layer that does not exist.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    /// An inactive node hides and stills its whole subtree.
    bool activeSelf() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    /// Whether it is in the scene, and it and all its ancestors are active.
    bool activeInHierarchy() const;

    /// Null at the top of the scene.
    Node* parent() const;
    Node* firstChild() const { return firstChild_; }
    Node* nextSibling() const { return next_; }
    /// Makes it the last child of `parent`, or of the scene. The local transform stays as it is. A removed
    /// node stays out; under a removed parent it is removed.
    void SetParent(Node* parent);
    /// The same, to the place right after `sibling`.
    void PlaceAfter(Node& sibling);

    /// Null if there is none. A path such as "cars/0" goes down several levels.
    Node* Find(std::string_view path) const;
    Node* Child(int index) const;
    /// Calls `visit(Node&)` for this node and all below it, parents first.
    template <class Visit>
    void ForEach(Visit&& visit);

    Vector3 localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const;
    Vector3 localScale() const;
    void SetLocalPosition(Vector3 position) { Change(localPosition_, position); }
    void SetLocalRotation(const Quaternion& rotation);
    /// A negative scale mirrors; faces still show their outside.
    void SetLocalScale(Vector3 scale);

    const Matrix4& localToWorld() const {
        if (moved_) {
            UpdateMatrix();
        }
        return localToWorld_;
    }
    Vector3 position() const { return localToWorld()[3]; }
    Quaternion rotation() const;
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    Vector3 right() const { return rotation() * kRight; }
    Vector3 up() const { return rotation() * kUp; }
    Vector3 forward() const { return rotation() * kForward; }
    Vector3 TransformPoint(Vector3 local) const { return YarroSDK::TransformPoint(localToWorld(), local); }

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args);
    /// The node's own first component of that kind, or null.
    template <class T>
    T* GetComponent() const;
    /// The first one on this node or below it, active or not.
    template <class T>
    T* FindComponent() const;
    /// What draws this node, or null. A node has at most one.
    Renderer* renderer() const { return renderer_; }

private:
    friend class Renderer;

    /// What few nodes have: the interface's are only moved, and carry no tag.
    struct Extras {
        Quaternion localRotation;
        Vector3 localScale{1, 1, 1};
        std::string tag;
    };

    template <class Value>
    void Change(Value& field, const Value& value) {
        if (field != value) {
            field = value;
            MarkMoved();
        }
    }

    void Attach(Ref<Component> component);
    /// Calls `visit(const Ref<Component>&)` for each component in the order they came, removed ones too.
    template <class Visit>
    void ForEachComponent(Visit&& visit) const;
    void Link(Node& parent, Node* previous);
    void Unlink();
    void MarkMoved();
    void UpdateMatrix() const;
    Extras& extras();

    // What the renderer reads on its walk comes first, to share cache lines.
    Node* firstChild_ = nullptr;
    Node* next_ = nullptr;
    Renderer* renderer_ = nullptr;
    bool active_ = true;
    /// The matrix is stale. If so, the matrices of all descendants are too.
    mutable bool moved_ = true;
    bool keptAcrossScenes_ = false;
    std::uint8_t layer_ = 0;
    Vector3 localPosition_;
    mutable Matrix4 localToWorld_;

    Node* parent_ = nullptr;
    Node* previous_ = nullptr;
    Node* lastChild_ = nullptr;
    /// The parent's hold on this node.
    Ref<Node> held_;

    std::string name_;
    std::unique_ptr<Extras> extras_;
    /// Nearly every node has one component at most, which takes no block of its own here.
    Ref<Component> firstComponent_;
    std::unique_ptr<std::vector<Ref<Component>>> furtherComponents_;
};

template <class Visit>
void Node::ForEachComponent(Visit&& visit) const {
    if (firstComponent_) {
        visit(firstComponent_);
    }
    if (furtherComponents_) {
        for (const Ref<Component>& component : *furtherComponents_) {
            visit(component);
        }
    }
}

template <class Visit>
void Node::ForEach(Visit&& visit) {
    visit(*this);
    for (Node* child = firstChild_; child;) {
        std::exchange(child, child->next_)->ForEach(visit);
    }
}

template <class T, class... Args>
Ref<T> Node::AddComponent(Args&&... args) {
    Ref<T> component = Make<T>(std::forward<Args>(args)...);
    Attach(component);
    return component;
}

template <class T>
T* Node::GetComponent() const {
    T* found = nullptr;
    ForEachComponent([&](const Ref<Component>& component) {
        if (T* mine = dynamic_cast<T*>(component.get()); !found && mine && !component->removed()) {
            found = mine;
        }
    });
    return found;
}

template <class T>
T* Node::FindComponent() const {
    T* found = GetComponent<T>();
    for (const Node* child = firstChild_; child && !found; child = child->next_) {
        found = child->FindComponent<T>();
    }
    return found;
}

}  // namespace YarroSDK::Engine
