/*
 * Checks the states of the four chest slots as chests are started, placed by the server and
 * finished. The slots depend on each other: while one is opening, the idle ones are blocked, and
 * they are released when it ends or is replaced.
 */
#include "game/player/chests.h"

#include <gmock/gmock.h>

#include "framework/application.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PlayerModel = GameTest;

TEST_F(PlayerModel, OneChestOpensAtATimeAndThePassReadiesRegularOnes) {
    using enum BoxSlotState;
    Load();
    const auto& slots = Player().Chests->slots;
    // The start lies 6000 - 1199 = 4801 seconds back, which gives the forced cost of 11 checked
    // below.
    slots[1]->StartOpeningChest(Application::serverTime() - 6000 + 1199);
    Push("player.chest.place", R"({"s": 3, "c": 11, "a": 1})");
    EXPECT_THAT(StatesOf(slots), ElementsAre(blocked, opening, ready, blocked));
    EXPECT_EQ(slots[1]->forsedCost(), 11);
    // However far the time is moved back, the cost stops at 10.
    slots[1]->CorrectComplitionTime(-100000);
    EXPECT_EQ(slots[1]->forsedCost(), 10);

    // With the ticket, the regular chest in slot 0 goes straight to ready once it is released,
    // while the rare one in slot 3 (type 11) only becomes idle.
    Player().Season->AddTicket();
    slots[1]->FinishOpen();
    EXPECT_THAT(StatesOf(slots), ElementsAre(ready, ready, ready, idle));
    Push("player.chest.place", R"({"s": 3, "c": 10, "a": 1})");
    EXPECT_EQ(slots[3]->State.value(), ready);
    // The slots run from 0 to 3, so this one is reported and not stored.
    Push("player.chest.place", R"({"s": 4, "c": 10})");
    EXPECT_THAT(TakeReports(), testing::Not(IsEmpty()));
}

TEST_F(PlayerModel, AChestPlacedOverTheOpeningOneLeavesNoSlotBlocked) {
    using enum BoxSlotState;
    Load();
    const auto& slots = Player().Chests->slots;
    std::vector<int> added;
    Player().Chests->crateAdded.Subscribe(owner, [&](ChestSlot& slot) { added.push_back(slot.Index); });
    slots[1]->StartOpeningChest(Application::serverTime());
    EXPECT_THAT(StatesOf(slots), ElementsAre(blocked, opening, ready, empty));

    // Replacing the chest also ends its opening: the blocked neighbour turns idle again and the
    // completion time goes back to 0.
    Push("player.chest.place", R"({"s": 1, "c": 11, "a": 1})");
    EXPECT_THAT(StatesOf(slots), ElementsAre(idle, idle, ready, empty));
    EXPECT_FALSE(Player().Chests->isAnyOpenning);
    EXPECT_EQ(slots[1]->ComplitionTime(), 0);
    EXPECT_THAT(added, ElementsAre(1));
}

}  // namespace
}  // namespace Tavro
