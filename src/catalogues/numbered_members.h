#pragma once

#include <string_view>
#include <vector>

#include "core/namespaces.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

/// Some lists travel as maps with numbered keys: "reward0", "reward1". Gives one item for each key of the
/// map, in the order of the numbers; a number that is missing gives an empty map.
std::vector<const Json*> NumberedMembers(const Json& map, std::string_view prefix, int firstNumber = 0);

}  // namespace Tavro
