#pragma once

#include <string>

#include "rules/race/match_rule.h"

namespace Tavro {

/// A rule in the player's words; empty for one that has none.
std::string GetTitle(const MatchRule& rule);

}  // namespace Tavro
