#pragma once

#include <optional>
#include <span>
#include <vector>

#include "rules/reward_type.h"

namespace Tavro {

class BufferWriter;
class Chank;

/// A reward as the race server sends it: keys, gold, silver, a card, a car or a chest.
struct StreamReward {
    RewardType type{};
    int id = 0;     ///< The `CardID`, `CarPrefabID` or `ChestType`.
    int count = 0;  ///< For a car, the silver paid to a player who has it already.
    int arena = 0;  ///< A chest's.

    /// Nothing, with only the type read, for a type that has no such form.
    static std::optional<StreamReward> Read(Chank& chank);
    /// Throws std::invalid_argument for such a type.
    void Write(BufferWriter& writer) const;

    bool operator==(const StreamReward&) const = default;
};

/// One participant's list in `ChankType::soloRewards`. It ends at an unknown type, whose length nobody knows.
std::vector<StreamReward> ReadRewardList(Chank& chank);
void WriteRewardList(BufferWriter& writer, std::span<const StreamReward> rewards);

}  // namespace Tavro
