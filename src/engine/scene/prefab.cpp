/*
 * Turns an asset file into a template: a .glb goes to the glTF reader, and everything else is
 * parsed as a description onto a detached root.
 */
#include "engine/scene/prefab.h"

#include "engine/formats/descriptions.h"
#include "engine/formats/gltf.h"

namespace YarroSDK::Engine {

Ref<Prefab> Prefab::Decode(const AssetFile& file) {
    // Without a slash, `rfind` gives npos, which plus 1 wraps to 0, so the whole path is the name.
    const std::string_view name = std::string_view(file.path).substr(file.path.rfind('/') + 1);
    if (file.extension == ".glb") {
        return Make<Prefab>(ReadGltf(file.bytes, name));
    }
    const Ref<Node> root = Make<Node>(name, Node::Detached{});
    ApplyNodeDescription(*root, ParseDescription(file.bytes), {});
    return Make<Prefab>(root);
}

}  // namespace YarroSDK::Engine
