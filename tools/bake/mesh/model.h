#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/ext/quaternion_float.hpp>
#include <nlohmann/json.hpp>

#include "bake/image/image.h"
#include "bake/mesh/mesh.h"

namespace Tavro::Bake {

/// What glTF has no field for. docs/rendering.md lists the keys that the game reads.
using Extras = nlohmann::json;

struct Material {
    std::string name;
    Rgba color = kWhite;
    std::optional<Image> texture;  ///< Stored inside the file.
    Extras extras;
};

struct Surface {
    std::string material;  ///< The name of one of the model's materials.
    Mesh mesh;
};

struct Node {
    std::string name;
    Vector3 position;
    glm::quat rotation{1, 0, 0, 0};
    Vector3 scale{1};
    std::vector<Surface> surfaces;
    std::vector<Node> children;
    Extras extras;
};

/// A car's part or a whole place, in the game's own space.
// What the check sees thrown is in the vector with which a JSON value's destructor flattens the values
// nested in it; that destructor is noexcept, so nothing it throws can leave a Model.
struct Model {  // NOLINT(bugprone-exception-escape)
    std::vector<Node> nodes;
    std::vector<Material> materials;
    Extras extras;
};

/// The model as a binary glTF file, turned into that format's right-handed space. Throws if a surface names a
/// material that is not there, or has a vertex that is not a number.
std::string ToGlb(const Model& model);

/// Reads back the nodes, meshes, colours and textures of a file that ToGlb wrote. Throws on any other.
Model FromGlb(std::string_view bytes);

}  // namespace Tavro::Bake
