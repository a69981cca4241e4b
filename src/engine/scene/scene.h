#pragma once

#include <string_view>

#include "engine/scene/lighting.h"

namespace YarroSDK::Engine {

class Node;

/// The one tree that holds every node in play, and the light that it stands in.
class Scene {
public:
    /// Removes every node. The scene starts again, empty, when it is next used.
    static void Shutdown();
    /// Moves the particles on, and removes the nodes whose time is up.
    static void Update(float deltaTime);

    /// Removes the nodes that are not kept across scenes and takes the lighting from that JSON resource.
    /// Throws, naming it, if it is missing or corrupt.
    static void Load(std::string_view lightingPath);
    /// Whether a scene has taken another's place since the last call. The nodes it removed are freed by the
    /// frame's end.
    static bool TakeReplaced();
    static Lighting& lighting();

    /// The hidden parent of the nodes at the top.
    static Node& root();

private:
    friend class Node;

    static bool IsRoot(const Node* node);
    static void RemoveAfter(Node& node, float seconds);
};

}  // namespace YarroSDK::Engine
