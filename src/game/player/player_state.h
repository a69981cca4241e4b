#pragma once

#include <cstdint>

#include "core/object.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

class Career;
class CarsCollection;
class Chests;
class Collectables;
class CommonData;
class Consumables;
class Flags;
class Leveling;
class Mailbox;
class PersonalQuests;
class PlayerAchivements;
class PlayerCards;
class PlayerClan;
class Promo;
class SeasonProgress;
class ShopOffers;
class SocialData;
class Statistic;
struct GetChest;

struct PlayerSession {
    /// Whole days since the first start, 999 at most.
    int DaysCount() const;

    /// This is the account's first session.
    bool IsFirst = false;
    int firstStartTime = 0;
};

/// The local player as the game server holds them. Built once, from the first full state; its components are
/// never replaced, so observers stay bound. Include the header of each component that you use.
class PlayerState final : public Object {
public:
    PlayerState();

    void Parse(const Json& source);
    /// For a later full state, which refreshes only the common data, the currencies and the level.
    void UpdateFullData(const Json& source);
    /// For a later full state that came with nothing queued, after the server carried out commands whose
    /// answers were lost: also takes in place what those answers would have brought, beyond what
    /// `UpdateFullData` refreshes. The season that the state names must be known.
    void CatchUp(const Json& source);
    /// Once a second.
    void Update();

    std::uint64_t Uid() const { return uid_; }
    const PlayerSession& Session() const { return session_; }

    // Some bind to those before them.
    const Ref<CommonData> Common;
    const Ref<Tavro::Flags> Flags;
    const Ref<Tavro::Consumables> Consumables;
    const Ref<Tavro::Leveling> Leveling;
    const Ref<SeasonProgress> Season;
    const Ref<Tavro::Chests> Chests;
    const Ref<PersonalQuests> QuestManager;
    const Ref<PlayerCards> Cards;
    const Ref<Tavro::Collectables> Collectables;
    const Ref<CarsCollection> Cars;
    const Ref<Tavro::Career> Career;
    const Ref<PlayerClan> ClanInfo;
    const Ref<Tavro::Statistic> Statistic;
    const Ref<PlayerAchivements> Achivements;
    const Ref<Tavro::Mailbox> Mailbox;
    const Ref<ShopOffers> Shop;
    const Ref<Tavro::Promo> Promo;
    const Ref<SocialData> Social;

private:
    void SilentReward(const Json& params);
    void TryShowChest(const GetChest& chest);

    std::uint64_t uid_ = 0;
    PlayerSession session_;
};

/// Throws before the first full state has come.
PlayerState& Player();

}  // namespace Tavro
