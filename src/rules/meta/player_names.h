#pragma once

#include <string>
#include <string_view>

#include "rules/meta/player_ids.h"

namespace Tavro {

/// Whether a text may be a player's name by its form alone: from 3 to 16 UTF-16 units of letters and digits,
/// spaces and marks excluded. Whether another player has it is the server's to say.
ChangeNameResult CheckNameForm(std::string_view name);
/// What a name is compared by: two names with one skeleton look alike to a player. Case, accents and marks
/// fall away, Cyrillic and Greek letters that pass for Latin ones are read as those, and O, I and l as the
/// digits 0 and 1, so that a default name keeps its shape: "usr" followed by the digits of an id.
std::string NameSkeleton(std::string_view name);

}  // namespace Tavro
