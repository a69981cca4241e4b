#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "core/object.h"
#include "rules/cards/card_ids.h"
#include "rules/cars/car_ids.h"
#include "rules/chest_type.h"
#include "rules/reward_type.h"

namespace YarroSDK {
class ApiInstruction;
class Json;
}  // namespace YarroSDK

namespace Tavro {

struct StreamReward;

struct RewardKeys {
    int count = 0;
};

struct RewardGold {
    int count = 0;
};

struct RewardSilver {
    int count = 0;
};

struct RewardCard {
    Tavro::CardID CardID = Tavro::CardID::none;
    int Count = 0;
};

struct RewardCar {
    CarPrefabID carID{};
    /// Silver, paid in place of a car that the player has.
    int compensation = 0;
    /// The player had the car when the reward was read.
    bool needCompensation = false;
};

struct RewardChest {
    Tavro::ChestType ChestType = Tavro::ChestType::none;
    int Arena = 0;
    int Count = 1;
};

/// What a stage, a place or a race promises. The screens visit `kind` to draw it.
struct Reward {
    // Nothing for a type that has no stored form.
    static std::optional<Reward> Parse(const Json& source);
    static std::optional<Reward> From(const StreamReward& source);
    /// Reads "reward0", "reward1" and so on.
    static std::vector<Reward> ParseNumbered(const Json& source);

    RewardType type() const;
    /// What the command that claims it carries. A chest's is an `OpenChest` that still needs its screen.
    Ref<ApiInstruction> GetInstruction() const;

    std::variant<RewardKeys, RewardGold, RewardSilver, RewardCard, RewardCar, RewardChest> kind;
};

}  // namespace Tavro
