#pragma once

#include "core/object.h"

namespace YarroSDK::Engine {

class Node;

/// Something that a node carries: a renderer, a camera, a light, or a mark that an artist left for the game.
/// Made by `Node::AddComponent`, and removed with its node.
class Component : public Object {
public:
    /// Not known yet in the constructor.
    Node& node() const { return *node_; }

protected:
    /// Gives an instance of a template its own component of this kind. The default leaves it without.
    virtual void CopyTo(Node& /*instance*/) const {}
    /// Called once `node()` is known.
    virtual void Attached() {}

private:
    friend class Node;

    Weak<Node> node_;
};

}  // namespace YarroSDK::Engine
