/*
 * Reads finishes from text and gathers tinted meshes by stuff.
 */
#include "bake/bodies/finish.h"

#include <stdexcept>

#include "core/text.h"

namespace Tavro::Bake {

Finish Finish::Parse(std::string_view text) {
    const std::vector<std::string_view> words = Split(text, '#');
    const std::optional<Stuff> stuff = EnumFromName<Stuff>(Trim(words.front()));
    if (!stuff) {
        throw std::runtime_error("unknown finish " + std::string(text));
    }
    // "lamp #ff2010" splits into "lamp " and "ff2010", read as base 16. Without a "#" the tint is
    // white, which leaves vertex colours as they are.
    return {*stuff, words.size() > 1 ? HexColor(std::stoul(std::string(words[1]), nullptr, 16)) : kWhite};
}

void Parts::Add(Finish finish, Mesh mesh, const glm::mat4& transform) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.color *= finish.tint;
    }
    meshes[finish.stuff].Append(mesh, transform);
}

}  // namespace Tavro::Bake
