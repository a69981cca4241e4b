#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/observable_value.h"
#include "game/rewards/reward.h"
#include "rules/cards/deck_snapshot.h"
#include "rules/race/race_info.h"

namespace Tavro {

/// Only `drag` is ever run.
enum class ChampoinshipsType { unknown, drag, custom, breakout, speed };

enum class ChampinshipState { prepreparation = 1, active, ended, removed };

struct DragParticipant {
    static DragParticipant Parse(const Json& source);

    std::uint64_t playerID = 0;
    std::string playerName;
    std::string playerClanName;
    CarPrefabID selectedCar{};
    DeckSnapshot deck;
    /// 0 until ranked.
    int place = 0;
    /// Seconds.
    float bestTime = 0;
    /// Tries used.
    int tryCont = 0;
};

/// A timed competition for the best time out of a few tries. It follows the server's events until it is
/// removed.
class Championship final : public Object {
public:
    /// Empty for any kind but drag.
    static Ref<Championship> Create(const Json& source, int pool);
    /// For `Create`.
    Championship(const Json& source, int pool);

    /// Moves on by one state, if its time has come.
    void Update();

    /// The player has entered.
    bool isActivated() const;
    /// Server time; 0 once it was stopped early.
    int endTime() const { return endTime_; }
    const std::optional<DragParticipant>& playerParticipant() const { return playerParticipant_; }

    void SetPlayerParticipant(const DragParticipant& participant) { playerParticipant_ = participant; }
    void SetPlayerPreregistred() { playerPreregistred.SetValue(true); }
    void SetParticipantsCount(int count) { participantsCount.SetValue(count); }

    const std::uint64_t id;
    const int pool;
    const int startTime;
    const int ticketsCost;
    const RaceInfo raceInfo;
    const CarClass carClass;
    const CardTier tierConstraint;
    /// 0 for none.
    const int levelConstraint;
    const int allowedRacesCount;
    /// The rewards of each place, the first place first.
    const std::vector<std::vector<Reward>> rewardsList;

    Observable<ChampinshipState, Championship> state{"champState", ChampinshipState::prepreparation};
    Observable<int, Championship> participantsCount;
    Observable<bool, Championship> playerPreregistred;

    // Both only while the player takes part.
    Signal<> onForcedEnded;
    Signal<const DragParticipant&> dataUpdated;

private:
    bool Concerns(std::uint64_t championship) const;
    void EntryUpdated(const Json& params);
    void ForcedEnded(const Json& params);

    int endTime_;
    std::optional<DragParticipant> playerParticipant_;
};

struct ChampionshipsPool {
    int poolID = 0;
    std::vector<Ref<Championship>> championships;
};

/// Keeps the listed championships current for as long as their screen is open.
class ChampionshipManager final : public Object {
public:
    static constexpr std::size_t CHAMPS_POOLS_COUNT = 3;
    using Pools = std::array<std::optional<ChampionshipsPool>, CHAMPS_POOLS_COUNT>;

    ChampionshipManager();

    /// Replaces the pool of that number. Throws for a number that has no place.
    const ChampionshipsPool& RegisterNewPool(int poolID, const Json& source);
    const Pools& championshipsPools() const { return pools_; }
    void Remove() override;

private:
    std::vector<Ref<Championship>> All() const;
    void Update() const;
    void CountChanged(const Json& params) const;

    Pools pools_;
};

}  // namespace Tavro
