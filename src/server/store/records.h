#pragma once

#include "server/world/clan.h"

// How players and clans are written down. A record that lacks a field gives that field's default, so a new
// field needs no migration.
namespace Tavro::Server {

Json ToRecord(const Player& player);
Json ToRecord(const Clan& clan);
Player PlayerFromRecord(const Json& record);
Clan ClanFromRecord(const Json& record);

}  // namespace Tavro::Server
