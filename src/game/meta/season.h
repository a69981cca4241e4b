#pragma once

#include <variant>
#include <vector>

#include "core/object.h"
#include "framework/observable_value.h"
#include "game/meta/chest_prefab.h"
#include "rules/cars/car_ids.h"
#include "rules/meta/progress_ids.h"

namespace Tavro {

namespace Seasons {

struct RewardSilver {
    int amount = 0;
};

struct RewardGold {
    int amount = 0;
};

struct RewardChest {
    ChestDescription chest;
    int count = 0;
};

struct RewardCar {
    CarPrefabID carID{};
};

struct RewardCarStyle {
    CarPrefabID carID{};
    int variantIndex = 0;
};

}  // namespace Seasons

struct SeasonReward {
    /// Reports, then throws, for an unknown type.
    static SeasonReward Create(int stage, const Json& source, bool isPass);

    SeasonRewardType type() const { return static_cast<SeasonRewardType>(kind.index() + 1); }

    int stage = 0;
    bool isPassReward = false;
    // In the order of SeasonRewardType.
    std::variant<Seasons::RewardSilver, Seasons::RewardGold, Seasons::RewardChest, Seasons::RewardCar,
                 Seasons::RewardCarStyle>
        kind;
};

struct SeasonStage {
    /// From 0.
    int stage = 0;
    int threshold = 0;
    SeasonReward baseReward;
    SeasonReward passReward;
};

/// One season of the pass. The catalogue holds the current one and, while it matters, the one before.
class Season final : public Object {
public:
    static void ParseInitData(const Json& source);
    static void Shutdown();

    static Season& current();
    /// The previous season if it has that id, else the current one.
    static Season& Get(int id);
    /// Does nothing for the season that is current already.
    static void SetNewSeason(Ref<Season> season);
    /// Once a second.
    static void UpdateSeasons();

    explicit Season(const Json& source);

    const int id;
    /// Server time.
    const int expireTime;
    const std::vector<SeasonStage> stages;
    /// Its time is up.
    Observable<bool, Season> complited{"season.complited"};
};

}  // namespace Tavro
