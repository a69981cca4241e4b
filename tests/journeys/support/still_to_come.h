#pragma once

#include <string_view>

namespace Tavro {

/// Whether a complaint is about a picture or a text that has not been made yet. The list shrinks as they come
/// in, and is empty once the game has them all; until then a journey says how much it forgave.
bool IsStillToCome(std::string_view complaint);

}  // namespace Tavro
