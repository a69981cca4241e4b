/*
 * Changes who belongs to a clan, ranks clans by the summed rating of their members, and handles
 * card requests and invitations. A gift takes two calls: DonationRoom says how much a donor may
 * still give, and Donate books the count without checking it again. Join and Leave post the news
 * to the clan's chat themselves.
 */
#include "server/world/clans.h"

#include <algorithm>

#include "rules/protocol/grant_events.h"
#include "server/world/garage.h"
#include "server/world/profile.h"

namespace Tavro::Server {
namespace {

constexpr int kInviteNotification = 1;

// Weeks are blocks of 604800 seconds counted from time 0, so 604799 is still week 0 and 604800 is
// week 1.
int WeekOf(int time) {
    return time / (7 * 86400);
}

// The total that one donor may give to one request. At arena 4 it is 7 common cards, or 4 / 5 + 2
// = 2 of another tier, as the division drops the remainder.
int DonationLimit(const Player& donor, CardTier tier) {
    return tier == CardTier::common ? donor.maxArena + 3 : donor.maxArena / 5 + 2;
}

}  // namespace

Json ClanTitle(const Clan* clan) {
    return Json::Map{{"id", clan ? clan->id : 0}, {"name", clan ? clan->name : ""}};
}

Json DescribeMember(const World& world, const Clan& clan, PlayerID member) {
    const ClanMember& record = clan.members.at(member);
    Json described = ShortProfile(world, world.players().at(member));
    described["role"] = record.role;
    // The count is not cleared when a week ends, only replaced at the next gift, so an older one
    // has to read as 0.
    described["wDon"] = record.week == WeekOf(world.now()) ? record.weekDonation : 0;
    return described;
}

int RatingOf(const World& world, const Clan& clan) {
    int rating = 0;
    for (const auto& [id, member] : clan.members) {
        rating += world.players().at(id).rating;
    }
    return rating;
}

std::vector<const Clan*> RankClans(const World& world) {
    std::vector<const Clan*> clans;
    for (const auto& [id, clan] : world.clans()) {
        clans.push_back(&clan);
    }
    std::ranges::stable_sort(clans, std::greater(), [&](const Clan* clan) { return RatingOf(world, *clan); });
    return clans;
}

void Join(World& world, Clan& clan, PlayerID player) {
    // Nothing is checked here: whether the clan admits the player, and whether they have a clan
    // already, is the caller's part. An existing record would be reset to a newbie without gifts.
    clan.members[player] = {};
    clan.Post({.time = world.now(), .type = MessageType::particepantJoin, .author = player});
}

void Leave(World& world, Clan& clan, PlayerID player) {
    const bool wasHead = clan.RoleOf(player) == ClanRole::head;
    clan.members.erase(player);
    if (clan.members.empty()) {
        // The clan is gone after this call, so neither this function nor its caller may use the
        // reference again.
        world.DeleteClan(clan.id);
        return;
    }
    if (wasHead) {
        // Among equal ranks the lowest id inherits, since max_element keeps the first and the map
        // is sorted by id.
        auto& [heir, record] =
            *std::ranges::max_element(clan.members, {}, [](auto& entry) { return entry.second.role; });
        record.role = ClanRole::head;
        clan.Post({.time = world.now(),
                   .type = MessageType::particepantClanHeadTransfer,
                   .author = player,
                   .subject = heir});
    }
    clan.Post({.time = world.now(), .type = MessageType::particepantLeave, .author = player});
}

int RequestSize(const Player& requester, CardTier tier) {
    switch (tier) {
        case CardTier::common: return requester.maxArena * 3 + 7;
        case CardTier::rare: return requester.maxArena + 1;
        default: return 0;
    }
}

int DonationRoom(const World& world, const ChatMessage& request, const Player& donor) {
    if (request.type != MessageType::cardRequest || request.author == donor.id) {
        return 0;
    }
    const CardRequest& asked = request.request;
    const CardTier tier = world.catalogue().cards.GetPrefab(asked.card)->Tier;
    // With 10 wanted, 8 received, a limit of 7 and 3 already given by this donor, min(2, 4) leaves
    // 2.
    return std::min(asked.wanted - asked.received(),
                    DonationLimit(donor, tier) - ValueAt(asked.donations, donor.id));
}

void Donate(World& world, Clan& clan, ChatMessage& request, PlayerID donor, int count) {
    request.request.donations[donor] += count;
    ClanMember& member = clan.members.at(donor);
    const int week = WeekOf(world.now());
    // The first gift of a new week starts the count afresh: 12 from an earlier week and 3 now make
    // 3, not 15.
    member.weekDonation = (member.week == week ? member.weekDonation : 0) + count;
    member.week = week;

    // For a computer driver's request only the counts change; no cards are added and nothing is
    // pushed.
    if (!world.players().at(request.author).isComputer) {
        AddCards(world, world.Edit(request.author), request.request.card, count);
        // The author's chat asks only for messages newer than it holds, so the request's progress comes
        // with the cards.
        world.Push(request.author, Protocol::CardsDonated{.card = request.request.card,
                                                          .count = count,
                                                          .request = request.id,
                                                          .received = request.request.received()});
    }
}

void InviteToAClan(World& world, Player& player) {
    if (world.ClanOf(player.id)) {
        return;
    }
    for (const Clan* clan : RankClans(world)) {
        if (clan->privacy == ClanPrivacy::open && clan->Admits(player) &&
            std::ranges::count(player.invitations, clan->id) == 0) {
            player.invitations.push_back(clan->id);
            // The new invitation was put last, so back() is the one to announce. Its id is its
            // position in the list, counted from 1.
            const Json invitation = DescribeInvitations(player).items().back();
            world.Push(player.id, Protocol::NotificationAdded{.notification = invitation});
            return;
        }
    }
}

Json DescribeInvitations(const Player& player) {
    int id = 0;
    return Json::ListOf(player.invitations, [&](ClanID clan) {
        return Json::Map{{"type", kInviteNotification}, {"id", ++id}, {"cid", clan}};
    });
}

}  // namespace Tavro::Server
