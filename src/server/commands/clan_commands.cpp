/*
 * Handles founding, finding, joining and running clans. Commands that need a rank get the clan
 * through ClanAs, which hands out an editable clan or null, and those aimed at another member
 * check the two ranks as well. Create and Edit share WantedClan and Configure, so both read and
 * store the same terms. Kick, SetRole and Transfer change the members first and then end in
 * Announce, which posts the change to the clan and gives the answer.
 */
#include <algorithm>

#include "core/text.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/events.h"
#include "rules/protocol/methods.h"
#include "server/commands/call.h"
#include "server/world/clans.h"
#include "server/world/names.h"
#include "server/world/progress.h"

namespace Tavro::Server {
namespace {

constexpr int kFoundingCost = 1000;
constexpr int kMaxSearchResults = 30;

/// The player's clan, to be changed; null unless they have at least this role in it.
Clan* ClanAs(Call& call, ClanRole role) {
    // The lookup is read-only, and EditClan is called once the role is known to be enough. The
    // comparison relies on ClanRole being declared from the lowest rank to the highest.
    const Clan* clan = call.world.ClanOf(call.player.id);
    return clan && clan->RoleOf(call.player.id) >= role ? &call.world.EditClan(clan->id) : nullptr;
}

// The comparison is strict, so equals have no power over one another and nobody outranks
// themselves. Membership is tested first, so that a stranger does not pass as somebody of low
// rank.
bool Outranks(const Clan& clan, PlayerID officer, PlayerID member) {
    return clan.members.contains(member) && clan.RoleOf(member) < clan.RoleOf(officer);
}

/// The name, description and terms that the player asks for, as a clan without members.
Clan WantedClan(const Call& call) {
    const Json& config = call.arguments[Protocol::ClanArguments::kConfig];
    const Clan clan{.name = std::string(Trim(config.GetString(Protocol::ClanArguments::kName))),
                    .info = config.GetString(Protocol::ClanArguments::kInfo),
                    .privacy = config.GetEnum<ClanPrivacy>(Protocol::ClanArguments::kPrivacy),
                    .ratingThreshold = config.GetInt(Protocol::ClanArguments::kRatingThreshold)};
    // Privacy and threshold are refused outright when out of range. The texts are left to
    // CheckClanTexts, whose result goes back to the game as an error code.
    Require(clan.privacy >= ClanPrivacy::open && clan.privacy <= ClanPrivacy::hidden &&
            clan.ratingThreshold >= 0);
    return clan;
}

// The first failure wins: having a clan, then too little silver, then the texts. With 999 silver
// the answer is notEnoughSilver whatever the name; with 1000 the texts decide.
ClanSaveError CheckFounding(const Call& call, const Clan& wanted) {
    if (call.world.ClanOf(call.player.id)) {
        return ClanSaveError::noPermission;
    }
    return call.player.silver < kFoundingCost ? ClanSaveError::notEnoughSilver
                                              : CheckClanTexts(call.world, 0, wanted.name, wanted.info);
}

// Copies just the terms that a player may choose. The id, members and region of the target stay as
// they were, which is what lets Edit use this on a living clan.
void Configure(Clan& clan, const Clan& wanted) {
    clan.name = wanted.name;
    clan.info = wanted.info;
    clan.privacy = wanted.privacy;
    clan.ratingThreshold = wanted.ratingThreshold;
}

Json Create(Call& call) {
    const Clan wanted = WantedClan(call);
    const ClanSaveError error = CheckFounding(call, wanted);
    if (error == ClanSaveError::none) {
        // Nothing is charged or added until all the checks have passed.
        Spend(call.player.silver, kFoundingCost);
        Clan& clan = call.world.AddClan();
        Configure(clan, wanted);
        // Indexing adds the founder to the members, and the role is then set on that new entry.
        clan.members[call.player.id].role = ClanRole::head;
    }
    // The clan is looked up again, so a player refused because they have a clan gets the title of
    // that one. The silver is sent on failure too.
    return Json::Map{{Protocol::CommandAnswers::kError, error},
                     {"newClan", ClanTitle(call.world.ClanOf(call.player.id))},
                     {Protocol::CommandAnswers::kSilver, call.player.silver}};
}

Json Edit(Call& call) {
    const Clan wanted = WantedClan(call);
    Clan* clan = ClanAs(call, ClanRole::head);
    const ClanSaveError error =
        clan ? CheckClanTexts(call.world, clan->id, wanted.name, wanted.info) : ClanSaveError::noPermission;
    if (error == ClanSaveError::none) {
        // The clan cannot be null here, because a missing one has already set the error to
        // noPermission.
        Configure(*clan, wanted);
    }
    return Json::Map{{Protocol::CommandAnswers::kError, error}};
}

/// Only a head who is alone in the clan may delete it: anyone else in it would lose it without a word.
Json Delete(Call& call) {
    const Clan* clan = ClanAs(call, ClanRole::head);
    const bool isAllowed = clan != nullptr && clan->members.size() == 1;
    if (isAllowed) {
        call.world.DeleteClan(clan->id);
    }
    return Success(isAllowed);
}

/// A player who is turned away is told the clan that they have, which is usually none.
Json JoinClan(Call& call) {
    const Clan* clan = call.world.FindClan(call.GetID(Protocol::ClanArguments::kClan));
    if (clan && clan->Admits(call.player) && !call.world.ClanOf(call.player.id)) {
        Join(call.world, call.world.EditClan(clan->id), call.player.id);
    }
    return Json::Map{{"clanInfo", ClanTitle(call.world.ClanOf(call.player.id))}};
}

/// The game does not notice when its player is expelled, so it may leave a clan that it is no longer in.
Json LeaveClan(Call& call) {
    // A player without a clan gets null here and the same empty answer, so repeating the call does
    // no harm.
    if (Clan* clan = ClanAs(call, ClanRole::newbie)) {
        Leave(call.world, *clan, call.player.id);
    }
    return {};
}

// The part that Search and GetInfo have in common; GetInfo adds the members to it. The rating is
// worked out for the call and not read from a field of the clan.
Json Describe(const World& world, const Clan& clan) {
    return Json::Map{{"id", clan.id},
                     {"name", clan.name},
                     {"info", clan.info},
                     {"rt", clan.ratingThreshold},
                     {"rating", RatingOf(world, clan)},
                     {"partCount", clan.members.size()},
                     {"privacy", clan.privacy},
                     {"loc", clan.region}};
}

/// Those that would take the player come first. A hidden clan is found only by its whole name.
Json Search(Call& call) {
    const std::string filter = ToLower(Trim(call.arguments.GetString(Protocol::ClanArguments::kFilter)));
    std::vector<const Clan*> clans = RankClans(call.world);
    // The partition is stable, so both halves keep the order of RankClans. It must come before the
    // loop, because the limit on results cuts off the end of the list.
    std::stable_partition(clans.begin(), clans.end(),
                          [&](const Clan* clan) { return clan->Admits(call.player); });
    Json found = Json::List{};
    for (const Clan* clan : clans) {
        const std::string name = ToLower(clan->name);
        // With the filter "fox", an open clan named "Red Foxes" matches, while a hidden one named
        // "Foxes" does not. An empty filter is found in any name, so it lists the clans that are
        // not hidden.
        const bool matches =
            clan->privacy == ClanPrivacy::hidden ? name == filter : name.find(filter) != std::string::npos;
        if (matches && found.size() < kMaxSearchResults) {
            found.Append(Describe(call.world, *clan));
        }
    }
    return Json::Map{{"clans", found}};
}

Json GetInfo(Call& call) {
    const Clan& clan = Required(call.world.FindClan(call.GetID(Protocol::ClanArguments::kClan)));
    Json info = Describe(call.world, clan);
    // This is a reference into info, so the sort below orders the list that is sent.
    Json& members = info["particepants"] = Json::ListOf(
        clan.members, [&](const auto& member) { return DescribeMember(call.world, clan, member.first); });
    // Highest first; members with equal values keep the order in which the clan holds them.
    std::ranges::stable_sort(members.EditItems(), std::greater(),
                             [](const Json& member) { return member.GetInt("mmr"); });
    const std::vector<const Clan*> ranked = RankClans(call.world);
    // The clan is found by its address, so RankClans has to point at the same objects as FindClan.
    // The first in the ranking has offset 0 and gets place 1.
    return Json::Map{{"clanInfo", info}, {"topPlace", std::ranges::find(ranked, &clan) - ranked.begin() + 1}};
}

// Call this after the change, since the role is read from the clan at that moment: SetRole posts
// the new role, and Transfer posts the heir's role as head.
Json Announce(Call& call, Clan& clan, MessageType type, PlayerID subject) {
    clan.Post({.time = call.world.now(),
               .type = type,
               .author = call.player.id,
               .subject = subject,
               .role = clan.RoleOf(subject)});
    return Success(true);
}

Json Kick(Call& call) {
    const PlayerID member = call.GetID(Protocol::ClanArguments::kMember);
    Clan* clan = ClanAs(call, ClanRole::hr);
    // The strict ranking also stops officers from kicking themselves; they have to leave instead.
    if (!clan || !Outranks(*clan, call.player.id, member)) {
        return Success(false);
    }
    clan->members.erase(member);
    call.world.Push(member, Protocol::Events::ClanKicked, Json::Map{});
    return Announce(call, *clan, MessageType::particepantKick, member);
}

Json SetRole(Call& call) {
    const PlayerID member = call.GetID(Protocol::ClanArguments::kMember);
    // A number that is no role becomes none, which is refused below along with a none that was
    // really sent.
    const ClanRole role =
        EnumFromNumber<ClanRole>(call.Get(Protocol::ClanArguments::kRole)).value_or(ClanRole::none);
    Clan* clan = ClanAs(call, ClanRole::viceHead);
    // The new role must be lower than the officer's own. A vice head therefore cannot name another
    // vice head, and a head cannot make a second head this way.
    if (!clan || !Outranks(*clan, call.player.id, member) || role == ClanRole::none ||
        role >= clan->RoleOf(call.player.id)) {
        return Success(false);
    }
    clan->members[member].role = role;
    return Announce(call, *clan, MessageType::particepantChangeRole, member);
}

Json Transfer(Call& call) {
    const PlayerID heir = call.GetID(Protocol::ClanArguments::kHeir);
    Clan* clan = ClanAs(call, ClanRole::head);
    // Requiring a vice head also rules out strangers and the head themselves.
    if (!clan || clan->RoleOf(heir) != ClanRole::viceHead) {
        return Success(false);
    }
    // Swapping keeps the number of heads the same: the old head becomes vice head in the same
    // step. Both are members already, so the indexing adds nobody.
    std::swap(clan->members[heir].role, clan->members[call.player.id].role);
    return Announce(call, *clan, MessageType::particepantClanHeadTransfer, heir);
}

}  // namespace

CommandHandlers ClanCommands() {
    static constexpr CommandHandler kHandlers[] = {
        {Protocol::Methods::ClansAdminCreateNew, Create}, {Protocol::Methods::ClansAdminEdit, Edit},
        {Protocol::Methods::ClansAdminDelete, Delete},    {Protocol::Methods::ClansJoin, JoinClan},
        {Protocol::Methods::ClansLeave, LeaveClan},       {Protocol::Methods::ClansSearch, Search},
        {Protocol::Methods::ClansGetInfo, GetInfo},       {Protocol::Methods::ClansAdminKick, Kick},
        {Protocol::Methods::ClansAdminSetRole, SetRole},  {Protocol::Methods::ClansAdminTransfer, Transfer},
    };
    return kHandlers;
}

}  // namespace Tavro::Server
