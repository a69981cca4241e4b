#pragma once

#include <string_view>

#include "rules/meta/player_ids.h"

namespace Tavro {

/// Whether a text may be a player's name by its form alone: from 3 to 16 UTF-16 units of letters and digits,
/// spaces and marks excluded. Whether another player has it is the server's to say.
ChangeNameResult CheckNameForm(std::string_view name);

}  // namespace Tavro
