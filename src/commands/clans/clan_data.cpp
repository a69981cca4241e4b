/*
 * Reads clans and their members from the server's JSON and derives from a member's role what that
 * member may do. The summary fields are parsed in one place, which the short and the full form of
 * a clan both build on. Permissions are bit flags, combined by `AllOf` and tested by `Can`.
 */
#include "commands/clans/clan_data.h"

#include <stdexcept>

#include "commands/clans/region.h"
#include "core/json.h"

namespace Tavro {
namespace {

// Needs at least one argument, as a fold over `|` has no value for an empty pack.
template <class... Permissions>
constexpr ClanPermission AllOf(Permissions... permissions) {
    return static_cast<ClanPermission>((static_cast<int>(permissions) | ...));
}

}  // namespace

ClanTitleInfo ClanTitleInfo::Parse(const Json& source) {
    return {source.GetUInt64("id"), source.GetString("name")};
}

PlayerClanData PlayerClanData::Parse(const Json& source) {
    return {ClanTitleInfo::Parse(source), source.GetEnum<ClanRole>("role")};
}

void ParticipantDesc::Parse(const Json& source) {
    *this = {ShortPlayerDesc::Parse(source), source.GetEnum<ClanRole>("role"), source.GetInt("wDon")};
}

// The rights are not sent but follow from the role, so a new role needs a case here. Until it has
// one, asking for its permissions throws.
ClanPermission ParticipantDesc::permissions() const {
    using enum ClanPermission;
    switch (role) {
        case ClanRole::newbie:
        case ClanRole::veteran: return none;
        case ClanRole::recruter: return invite;
        case ClanRole::hr: return AllOf(invite, kick);
        case ClanRole::viceHead: return AllOf(invite, kick, payout, grandPermissions);
        case ClanRole::head: return AllOf(invite, kick, payout, grandPermissions, admin);
        default: throw std::runtime_error("Unknown Clan role");
    }
}

bool ParticipantDesc::Can(ClanPermission permission) const {
    const ClanPermission held = permissions();
    // Adding a permission that is already held changes nothing. A recruter holds `invite`, so
    // asking for `kick` gives a larger set and the answer is no. For a combined permission every
    // part must be held.
    return AllOf(held, permission) == held;
}

void ClanSummary::Parse(const Json& source) {
    clanID = source.GetUInt64("id");
    name = source.GetString("name");
    info = source.GetString("info");
    privacy = source.GetEnum<ClanPrivacy>("privacy");
    ratingThreshold = source.GetInt("rt");
    rating = source.GetInt("rating");
}

void ClanShortData::Parse(const Json& source) {
    ClanSummary::Parse(source);
    partCount = source.GetInt("partCount");
}

ClanFullData::ClanFullData(const Json& source, int topPlace)
    : money(source.GetInt64("money")),
      region(source.GetEnum<Region>("loc")),
      topPlace(topPlace),
      participants(source.GetArray("particepants").ParseToArray<ParticipantDesc>()) {
    // Fills the summary fields, which the initialiser list leaves out.
    Parse(source);
}

}  // namespace Tavro
