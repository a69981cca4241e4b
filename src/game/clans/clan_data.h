#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/player/short_player_desc.h"
#include "rules/meta/clan_ids.h"

namespace Tavro {

enum class Region : int;

/// Bits.
enum class ClanPermission {
    none = 0,
    invite = 2,
    kick = 4,
    payout = 32,
    grandPermissions = 1024,
    admin = 2048
};

/// A clan as shown next to a player.
struct ClanTitleInfo {
    static ClanTitleInfo Parse(const Json& source);

    bool isEmpty() const { return clanID == 0; }
    bool operator==(const ClanTitleInfo&) const = default;

    std::uint64_t clanID = 0;
    std::string name;
};

/// The clan of another player's profile.
struct PlayerClanData : ClanTitleInfo {
    static PlayerClanData Parse(const Json& source);

    ClanRole role = ClanRole::none;
};

/// One member. A default role and donation describe someone who has just joined.
struct ParticipantDesc {
    void Parse(const Json& source);

    /// Throws for a role that no member can have.
    ClanPermission permissions() const;
    bool Can(ClanPermission permission) const;

    bool operator==(const ParticipantDesc&) const = default;

    ShortPlayerDesc user;
    ClanRole role = ClanRole::newbie;
    int weekDonation = 0;
};

/// What the head of a clan decides.
struct ClanConfig {
    std::string name;
    std::string info;
    ClanPrivacy privacy = ClanPrivacy::open;
    /// The least rating with which one may join.
    int ratingThreshold = 0;
};

/// What a search result and a clan's page have in common.
struct ClanSummary : ClanConfig {
    void Parse(const Json& source);

    std::uint64_t clanID = 0;
    int rating = 0;
};

struct ClanShortData : ClanSummary {
    void Parse(const Json& source);

    int partCount = 0;
};

struct ClanFullData : ClanSummary {
    static constexpr int kNoPlace = -1;

    ClanFullData() = default;
    ClanFullData(const Json& source, int topPlace);

    std::int64_t money = 0;
    Region region{};
    int topPlace = kNoPlace;
    std::vector<ParticipantDesc> participants;
};

}  // namespace Tavro
