#pragma once

#include <string_view>

#include "core/object.h"

namespace YarroSDK::Engine {

class Node;

/// The scene of a binary glTF file as a detached tree, mirrored into the game's left-handed space. Its root
/// is the scene's only top node, or else a new node called `name`. Throws std::runtime_error if the file is
/// corrupt.
Ref<Node> ReadGltf(std::string_view file, std::string_view name);

}  // namespace YarroSDK::Engine
