/*
 * Checks the arithmetic behind the arena screen's layout and statuses through static and free
 * functions, so no stage has to be set up.
 */
#include <gtest/gtest.h>

#include "screens/arena/arena_block.h"
#include "screens/arena/arena_cards_block.h"
#include "screens/arena/arena_rewards_block.h"

namespace Tavro::UI::Arena {
namespace {

TEST(ArenaLayout, CardRowsAreCentredWithAFixedPitch) {
    // A centre is (column - (cards in the row - 1) / 2) * 0.154, so the first of five lies at (0 -
    // 2) * 0.154 = -0.308. The index runs on over rows of five, and card 5 is column 0 again.
    const float five[] = {-0.308f, -0.154f, 0, 0.154f, 0.308f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(ArenaCardsBlock::CardCenter(i, 5), five[i], 1e-6f) << i;
        EXPECT_NEAR(ArenaCardsBlock::CardCenter(i + 5, 5), five[i], 1e-6f) << "second row, " << i;
    }
    EXPECT_NEAR(ArenaCardsBlock::CardCenter(5, 1), 0, 1e-6f) << "a sixth card alone in its row";
    EXPECT_NEAR(ArenaCardsBlock::CardCenter(0, 2), -0.077f, 1e-6f);
}

TEST(ArenaLayout, StatusAndGapWidthFollowTheirRules) {
    // The player's arena is the first argument and the arena shown the second.
    EXPECT_EQ(GetCurrentStatus(3, 3), ArenaStatus::current);
    EXPECT_EQ(GetCurrentStatus(3, 1), ArenaStatus::passed);
    EXPECT_EQ(GetCurrentStatus(3, 4), ArenaStatus::closed);
    EXPECT_NEAR(ArenaRewardsBlock::GetWidthSH(0), 0.09f, 1e-6f);
    EXPECT_NEAR(ArenaRewardsBlock::GetWidthSH(3), 0.885f, 1e-6f);
}

}  // namespace
}  // namespace Tavro::UI::Arena
