/*
 * Asks for as many consecutive numbers as the map has keys, and returns pointers, so the map must
 * outlive the result.
 */
#include "catalogues/numbered_members.h"

#include <fmt/core.h>

#include "core/json.h"

namespace Tavro {

std::vector<const Json*> NumberedMembers(const Json& map, std::string_view prefix, int firstNumber) {
    std::vector<const Json*> items;
    items.reserve(map.members().size());
    for (int i = 0; i < map.size(); ++i) {
        items.push_back(&map.GetJSON(fmt::format("{}{}", prefix, firstNumber + i)));
    }
    return items;
}

}  // namespace Tavro
