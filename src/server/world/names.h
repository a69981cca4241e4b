#pragma once

#include <string_view>

#include "rules/meta/clan_ids.h"
#include "server/world/world.h"

namespace Tavro::Server {

/// What names that count as the same have in common: another player's name is taken if its key is.
std::string NameKey(std::string_view name);
/// Why a player cannot have this name, or `success`. Costs a look-up in the index of names, whatever the
/// number of players.
ChangeNameResult CheckPlayerName(const World& world, PlayerID player, std::string_view name);
/// `clan` is 0 for one that is being founded.
ClanSaveError CheckClanTexts(const World& world, ClanID clan, std::string_view name, std::string_view info);
/// Well-formed, and without hidden characters other than line breaks.
bool IsPrintable(std::string_view text);

}  // namespace Tavro::Server
