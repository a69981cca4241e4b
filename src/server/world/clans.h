#pragma once

#include "server/world/world.h"

namespace Tavro::Server {

/// The empty title for no clan.
Json ClanTitle(const Clan* clan);
Json DescribeMember(const World& world, const Clan& clan, PlayerID member);
int RatingOf(const World& world, const Clan& clan);
/// The best first.
std::vector<const Clan*> RankClans(const World& world);

void Join(World& world, Clan& clan, PlayerID player);
/// A head leaves the clan to the member of the highest rank, and a clan without members is no more.
void Leave(World& world, Clan& clan, PlayerID player);

/// How many cards a request of this player asks for; 0 for a card that cannot be asked for.
int RequestSize(const Player& requester, CardTier tier);
/// How many more cards a member may give to a request.
int DonationRoom(const World& world, const ChatMessage& request, const Player& donor);
/// Hands the cards to whoever asked for them. Taking them from the donor is the caller's part.
void Donate(World& world, Clan& clan, ChatMessage& request, PlayerID donor, int count);

/// A computer driver's clan writes to a player who has none.
void InviteToAClan(World& world, Player& player);
Json DescribeInvitations(const Player& player);

}  // namespace Tavro::Server
