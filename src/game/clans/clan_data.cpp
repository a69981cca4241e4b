/*
 * Reads clans, titles and members from the server's JSON, and derives from a member's role what
 * that member may do. The JSON is read through a CatalogueEntry that carries a name for the thing
 * being read. The structures for a search result and for a full clan let ClanSummary::Parse() fill
 * the fields they share and add their own.
 */
#include "game/clans/clan_data.h"

#include <stdexcept>

#include "catalogues/catalogue_entry.h"
#include "core/json.h"
#include "game/clans/region.h"

namespace Tavro {
namespace {

// Joins permissions bit by bit: invite and kick, 2 and 4, give 6.
template <class... Permissions>
constexpr ClanPermission AllOf(Permissions... permissions) {
    return static_cast<ClanPermission>((static_cast<int>(permissions) | ...));
}

ClanTitleInfo ReadTitle(const CatalogueEntry& source) {
    return {source.UInt64("id"), source.Text("name")};
}

/// Kept as sent; the screens show what they can of it.
ClanPrivacy ReadPrivacy(const CatalogueEntry& source) {
    const auto privacy = static_cast<ClanPrivacy>(source.Int64("privacy"));
    if (source.Contains("privacy") && (privacy < ClanPrivacy::open || privacy > ClanPrivacy::hidden)) {
        source.Report("privacy", "is no privacy");
    }
    return privacy;
}

}  // namespace

ClanTitleInfo ClanTitleInfo::Parse(const Json& source) {
    return ReadTitle({"clan title", source});
}

PlayerClanData PlayerClanData::Parse(const Json& source) {
    const CatalogueEntry entry("player's clan", source);
    return {ReadTitle(entry), entry.Declared<ClanRole>("role")};
}

void ParticipantDesc::Parse(const Json& source) {
    const CatalogueEntry entry("clan member", source);
    *this = {ShortPlayerDesc::Parse(source), entry.Declared<ClanRole>("role"), entry.Int("wDon")};
}

ClanPermission ParticipantDesc::permissions() const {
    using enum ClanPermission;
    // From recruter up, each rank keeps what the one before it had and adds to it. ClanRole::none
    // and numbers outside the enum reach the default and throw.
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
    // A permission is held if adding it changes nothing. An hr holds 6: with kick, 4, that stays
    // 6, but with payout, 32, it becomes 38.
    return AllOf(held, permission) == held;
}

void ClanSummary::Parse(const Json& source) {
    const CatalogueEntry entry("clan", source);
    clanID = entry.UInt64("id");
    name = entry.Text("name");
    info = entry.Text("info");
    privacy = ReadPrivacy(entry);
    ratingThreshold = entry.Int("rt");
    rating = entry.Int("rating");
}

void ClanShortData::Parse(const Json& source) {
    // Qualified because a plain Parse() would call this function again.
    ClanSummary::Parse(source);
    partCount = CatalogueEntry("clan", source).Int("partCount");
}

ClanFullData::ClanFullData(const Json& source, int topPlace) : topPlace(topPlace) {
    const CatalogueEntry entry("clan", source);
    money = entry.Int64("money");
    region = entry.Declared<Region>("loc");
    for (const CatalogueEntry& member : entry.Items("particepants", "member")) {
        participants.emplace_back().Parse(member.source());
    }
    // This is ClanSummary's Parse(), which sets only inherited fields and leaves those read above
    // alone.
    Parse(source);
}

}  // namespace Tavro
