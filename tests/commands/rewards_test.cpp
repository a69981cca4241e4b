/*
 * Parses stored rewards from JSON and checks which texts yield a reward, which fields are filled
 * from which keys, and when a car calls for compensation. That last answer depends on the loaded
 * player, so the order of the checks around Load matters.
 */
#include <gmock/gmock.h>

#include "game/rewards/reward.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using StoredReward = GameTest;

std::optional<Reward> Read(std::string_view text) {
    return Reward::Parse(J(text));
}

TEST_F(StoredReward, ReadsItsKeysAndKnowsACarThatThePlayerHas) {
    // Without a player, nobody owns anything yet.
    EXPECT_FALSE(std::get<RewardCar>(Read(R"({"_t": 14, "cid": 1})")->kind).needCompensation);
    // Ownership is settled while parsing: car 1 needs no compensation before this call and does
    // after it, whereas car 2, which the player lacks, still needs none.
    Load();
    for (const char* unstored : {"{}", R"({"_t": 15, "carID": 1})", R"({"_t": 19})", R"({"_t": 99})"}) {
        EXPECT_FALSE(Read(unstored)) << unstored;
    }

    const auto chest =
        std::get<RewardChest>(Read(R"({"_t": 16, "chest": 11, "arena": 3, "count": 2})")->kind);
    EXPECT_EQ(std::tuple(chest.ChestType, chest.Arena, chest.Count),
              std::tuple(ChestType::random_rare, 3, 2));
    const auto card = std::get<RewardCard>(Read(R"({"_t": 13, "cid": 4, "count": 2})")->kind);
    EXPECT_EQ(std::tuple(card.CardID, card.Count), std::tuple(CardID::engine_l6, 2));

    const auto owned = std::get<RewardCar>(Read(R"({"_t": 14, "cid": 1, "comp": 300})")->kind);
    EXPECT_EQ(std::tuple(owned.carID, owned.compensation, owned.needCompensation),
              std::tuple(CarPrefabID::VwGolfGT6, 300, true));
    EXPECT_FALSE(std::get<RewardCar>(Read(R"({"_t": 14, "cid": 2, "comp": 300})")->kind).needCompensation);
}

}  // namespace
}  // namespace Tavro
