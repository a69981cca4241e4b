/*
 * Drives the chest window over four prepared slots and checks which action parts it offers for
 * each slot state and chest kind, and how the gold price is refreshed. The tests change the
 * player's slots directly or through a tap, let time run, then read the window's canvas by part
 * name. Starting one slot blocks the other three, so the steps of the first test build on each
 * other and their order matters. Windows are opened one after another, and each is closed before
 * the next opens.
 */
#include "screens/rewards/chest_windows/slot_crate_window.h"

#include <set>

#include "core/json.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "game/meta/chest_prefab.h"
#include "game/player/chests.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game_ui/buttons/label_button.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro::UI::Home::Windows::Chests {
namespace {

// Shown reports only names from this list, so a part that is missing here can appear in the window
// without failing a comparison.
constexpr const char* kParts[] = {"StartOpenButton",  "ForcedOpenButton", "OpenForAdsButton",
                                  "TakeRewardButton", "TakeForAdsButton", "waitLabel",
                                  "opening timer",    "tipLabel"};

/// Four idle chests of the game's real kinds: a newcomer's, two regular ones and a rare one.
class SlotChestWindow : public GameUiTest {
protected:
    SlotChestWindow() {
        ChestPrefab::ParseInit(Testing::CatalogueJson("chests"));
        Player().Chests->Parse(J(R"({"slots": [{"state": 1, "chest": {"type": 1}},
            {"state": 1, "chest": {"type": 10, "arena": 1}}, {"state": 1, "chest": {"type": 11, "arena": 1}},
            {"state": 1, "chest": {"type": 10, "arena": 1}}]})"));
    }

    static ChestSlot& Slot(int index) { return *Player().Chests->slots.at(index); }

    // The half second lets the new window settle before its parts are looked up or tapped.
    Ref<SlotCrateWindow> Open(int index) {
        const auto window = Make<SlotCrateWindow>(Slot(index));
        RunFor(0.5);
        return window;
    }

    // Skips children marked as removed, since a part that has been taken away must not count as
    // offered. Shown and the tests treat a null result as a part that is not there.
    static Element* Find(const SlotCrateWindow& window, std::string_view name) {
        return window.windowCanvas().GetChild(
            [name](Element& child) { return child.name() == name && !child.removed(); }, true);
    }

    /// What the window offers, of the action areas' parts and the tip.
    static std::set<std::string> Shown(const SlotCrateWindow& window) {
        std::set<std::string> shown;
        for (const char* part : kParts) {
            if (Find(window, part)) {
                shown.insert(part);
            }
        }
        return shown;
    }

    void Close(SlotCrateWindow& window) {
        window.Close();
        RunFor(0.5);
    }
};

using Parts = std::set<std::string>;

TEST_F(SlotChestWindow, EachStateAndKindOfChestOffersItsOwnButtons) {
    // Slots 0, 1 and 2 cover the three chest types 1, 10 and 11; slot 3 repeats type 10 and is
    // needed only further down, once slot 1 is opening.
    for (const auto& [slot, parts] : {std::pair{0, Parts{"StartOpenButton"}},
                                      {1, Parts{"StartOpenButton", "tipLabel"}},
                                      {2, Parts{"StartOpenButton", "ForcedOpenButton"}}}) {
        const auto window = Open(slot);
        EXPECT_EQ(Shown(*window), parts) << "idle " << slot;
        Close(*window);
    }

    // Started, the window follows the slot into its opening, and the other chests wait.
    const auto started = Open(1);
    Tap(*Find(*started, "StartOpenButton"));
    RunFor(0.5);
    // The request is still waiting in the queue, yet the window already shows the timer, so the
    // slot moves on without an answer from the server.
    EXPECT_EQ(Queued(), std::vector<std::string>{"chests.personal.begin"});
    EXPECT_EQ(Shown(*started), (Parts{"opening timer", "tipLabel"}));
    Close(*started);

    // Slot 1 is left out because it is the one opening. Slot 3 has the same type as slot 1, which
    // shows how a regular chest looks while blocked.
    for (const auto& [slot, parts] : {std::pair{0, Parts{"waitLabel"}},
                                      {2, Parts{"ForcedOpenButton"}},
                                      {3, Parts{"OpenForAdsButton", "ForcedOpenButton", "tipLabel"}}}) {
        // Stops early if the slot is not blocked, because the expected parts mean nothing for
        // another state.
        ASSERT_EQ(Slot(slot).State.value(), BoxSlotState::blocked) << slot;
        const auto window = Open(slot);
        EXPECT_EQ(Shown(*window), parts) << "blocked " << slot;
        Close(*window);
    }

    // Once open, a regular chest may be doubled by a video, or at once with the season pass.
    const auto ready = Open(1);
    // The slot changes while the window is open, so the window has to swap its buttons by itself.
    Slot(1).FinishOpen();
    RunFor(0.5);
    EXPECT_EQ(Shown(*ready), (Parts{"TakeRewardButton", "TakeForAdsButton", "tipLabel"}));
    Close(*ready);
    // The ticket is added between two windows, so this covers a window built with the pass already
    // held. The video button and the tip go, and the doubling moves into the label of the take
    // button.
    Player().Season->AddTicket();
    const auto withPass = Open(1);
    EXPECT_EQ(Shown(*withPass), Parts{"TakeRewardButton"});
    const auto* take = dynamic_cast<const LabelButton*>(Find(*withPass, "TakeRewardButton"));
    ASSERT_TRUE(take);
    EXPECT_EQ(take->label().text(), Localization::GetString("chest.window.takeOpened") + "\n X2");
}

TEST_F(SlotChestWindow, TheGoldPriceFollowsTheOpeningWithinTenSeconds) {
    // Started on the slot itself and not by a tap, so the window is built for an opening that is
    // already running.
    Slot(2).StartOpeningChest(Application::serverTime());
    const auto window = Open(2);
    const auto* gold = dynamic_cast<const IconedLabelButton*>(Find(*window, "ForcedOpenButton"));
    ASSERT_TRUE(gold);
    const int before = Slot(2).forsedCost();
    EXPECT_TRUE(gold->label().text().ends_with(std::to_string(before))) << gold->label().text();

    Application::SetServerTime(Application::serverTime() + 1500);
    const int after = Slot(2).forsedCost();
    // Without a real drop in price the old text would also satisfy the last check, and a missing
    // refresh would go unnoticed.
    ASSERT_LT(after, before);
    // Halfway between two steps of the price, so that only the refresh can change the text.
    RunFor(10.5);
    // The button was looked up before the time jump, so the refresh has to rewrite the label of
    // this same button.
    EXPECT_TRUE(gold->label().text().ends_with(std::to_string(after))) << gold->label().text();
}

}  // namespace
}  // namespace Tavro::UI::Home::Windows::Chests
