/*
 * Plays the hub's quest panel, quest chests, name label, lessons and chest grants in a running
 * game with a test server behind it. A test calls StartAs with a player built to have certain
 * slots, box progress or unknown features, then acts through taps, touches or edits of the
 * server's player. What follows is awaited by condition and checked on two sides: the elements on
 * the display and the player's state behind them. Delays and refusals are set on the server before
 * the tap that is to meet them.
 */
#include <climits>

#include <gmock/gmock.h>

#include "framework/localization.h"
#include "game/player/consumables.h"
#include "game/player/personal_quests.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/hub_buttons.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "screens/home/chests/chests_block.h"
#include "screens/home/home_screen.h"
#include "screens/home/menu/main_menu.h"
#include "screens/home/menu/main_menu_button.h"
#include "screens/home/player_info_block.h"
#include "screens/rewards/quests/quest_box_progress.h"
#include "screens/rewards/quests/quest_panel.h"
#include "screens/rewards/quests/quest_slot_cards.h"
#include "screens/rewards/reveal/get_reward_screen.h"
#include "server/world/grants.h"
#include "server/world/progress.h"
#include "server/world/quests.h"
#include "tests/journeys/support/journey.h"
#include "ui/gui.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro {
namespace {

using Rewards = UI::Rewards::GetRewardScreen;

/// A task that any finished rated race moves on, since every race pays some silver.
Server::QuestTask EarnSilver(int target, int progress = 0) {
    return {.id = QuestTaskID::race_earn_silver,
            .target = target,
            .progress = progress,
            .experience = 3,
            .silver = 350};
}

// With progress equal to target, as in Win(1, 1), the task is already done when the player starts,
// so its card has to offer the reward from the outset.
Server::QuestTask Win(int target, int progress = 0) {
    return {.id = QuestTaskID::race_win_any_race,
            .target = target,
            .progress = progress,
            .experience = 2,
            .silver = 200};
}

// The accessors look up the current home screen or player at each call and store nothing, so a
// wait that polls through them follows a card or screen that is replaced meanwhile. Panel and
// SlotBlock need the home screen to be there.
class QuestJourney : public Journey {
protected:
    static UI::QuestPanel& Panel() { return UI::HomeScreen::current().questPanel(); }
    // Indices here and in SlotBlock start at 0, while WithTask counts from 1: the task given by
    // WithTask(2, ...) is read as Slot(1). An index past the end throws from at().
    static QuestSlot& Slot(std::size_t index) { return *Player().QuestManager->slots.at(index); }
    static UI::QuestSlotBlock& SlotBlock(std::size_t index) { return Panel().questSlot(index); }

    // The one button toggles the panel, so this must start from a closed panel; on an open one the
    // tap would close it and the wait would never be met.
    void OpenPanel() {
        Tap("OpenQuestPanelButton");
        WaitUntil([] { return Panel().opened() && !Panel().inProcess(); }, "the panel to open");
        Pass(0.5);
    }

    void ClosePanel() {
        Tap("OpenQuestPanelButton");
        WaitUntil([] { return !Panel().opened() && !Panel().inProcess(); }, "the panel to close");
        // The slots stay for about a second after the panel has closed. The pause outlasts that,
        // so callers may expect them hidden on return.
        Pass(1.2);
    }

    /// No caption of the hub's menu shows through the opened panel, is cut at its edge or lies under its
    /// arrow; once it is closed, every caption is back.
    static void ExpectTheMenuClearOfThePanel() {
        UI::StyleRect panel = Panel().clientRect();
        // The bottom edge is worked out from the opened height, a share of the screen's height,
        // and not taken from the client rectangle.
        panel.bottom = panel.top + UI::QuestPanel::kOpenedHeight * UI::GUI::screenHeight();
        for (const auto& button : UI::HomeScreen::current().mainMenu().buttons()) {
            const UI::Element* caption = button->GetChild("label");
            // A failed ASSERT leaves this helper only; the test that called it runs on.
            ASSERT_TRUE(caption);
            const UI::StyleRect drawn = button->drawnRect();
            // Two rectangles overlap when each starts before the other ends, on both axes. The
            // comparisons are strict, so a button whose right edge is at 300 is clear of a panel
            // whose left edge is at 300. With the panel closed this is false for each button, and
            // all captions must be back.
            const bool under = Panel().opened() && drawn.left < panel.right && panel.left < drawn.right &&
                               drawn.top < panel.bottom && panel.top < drawn.bottom;
            if (under) {
                // Captions fade, so the alpha is held against a narrow margin and not against
                // exactly 0 or 1.
                EXPECT_LT(caption->color().a, 0.01f) << button->name() << " under the opened panel";
            } else {
                EXPECT_GT(caption->color().a, 0.99f) << button->name();
            }
        }
    }

    /// Each slot has a replace button of that name.
    void TapReplace(std::size_t slot) {
        WaitUntil([&] { return SlotBlock(slot).activeTaskBlock() != nullptr; }, "the task card");
        Pass(0.3);
        // The card is looked up again after the pause, and the element itself is tapped, since a
        // name could not tell one slot's button from another's.
        Hands::Tap(static_cast<const UI::Element&>(SlotBlock(slot).activeTaskBlock()->replaceQuestButton()));
        Pass(0.3);
    }

    // Null while any other screen is current, which is why callers test it before they ask for its
    // reward block.
    static Rewards* Reveal() { return UI::ScreenManager::Current<Rewards>(); }
};

TEST_F(QuestJourney, PanelOpensOverEverySlotStateAndClosesAgain) {
    // One slot for each state: the first has a task at 120 of 500, the second a finished one, and
    // the third is cooling down.
    StartAs(players::Rookie()
                .WithTask(1, EarnSilver(500, 120))
                .WithTask(2, Win(1, 1))
                .WithQuestBoxProgress(12)
                .With([](Server::World& world, Server::Player& player) {
                    // The whole slot is assigned, so whatever it held before is replaced along
                    // with its cooldown.
                    player.quests.slots.at(2) = {.cooldownEnd = world.now() + 5400};
                }));
    Pass(1.5);
    Picture("panel-closed");
    EXPECT_FALSE(SlotBlock(0).realVisible());

    OpenPanel();
    Picture("panel-open");
    ExpectTheMenuClearOfThePanel();
    ASSERT_TRUE(SlotBlock(0).activeTaskBlock());
    EXPECT_TRUE(SlotBlock(0).activeTaskBlock()->progressBar());
    ASSERT_TRUE(SlotBlock(1).activeTaskBlock());
    EXPECT_TRUE(SlotBlock(1).activeTaskBlock()->getRewardButton()) << "a task done before the card was built";
    // A finished card carries the reward button in place of the progress bar.
    EXPECT_FALSE(SlotBlock(1).activeTaskBlock()->progressBar());
    EXPECT_TRUE(SlotBlock(2).slotCooldown());

    ClosePanel();
    ExpectTheMenuClearOfThePanel();
    EXPECT_FALSE(SlotBlock(0).realVisible());
    EXPECT_TRUE(Panel().openPanelButton().blinking()) << "a task waits to be claimed";
    Picture("panel-closed-blinking");
}

TEST_F(QuestJourney, ATasksDescriptionFollowsTheLanguageOfTheHubThatKeepsIt) {
    StartAs(players::Rookie().WithTask(1, Win(3)));
    OpenPanel();
    // The panel is opened and closed once in the starting language, so the changes below meet a
    // hub that has already shown this task.
    ClosePanel();
    for (const char* language : {"de", "ru"}) {
        SCOPED_TRACE(language);
        ChangeLanguage(language);
        OpenPanel();
        ASSERT_TRUE(SlotBlock(0).activeTaskBlock());
        // The expected text is looked up after the change of language, under a key made from the
        // task's number, with the target of 3 filled in.
        const std::string expected = Localization::GetFormatetString(
            "quest." + std::to_string(static_cast<int>(QuestTaskID::race_win_any_race)) + ".description", 3,
            "");
        EXPECT_EQ(SlotBlock(0).activeTaskBlock()->description().text(), expected);
        Picture(std::string("panel-") + language);
        ExpectTheMenuClearOfThePanel();
        ClosePanel();
    }
}

TEST_F(QuestJourney, AQuestCompletedByRacingIsClaimedOnce) {
    StartAs(players::Rookie().WithTask(1, EarnSilver(1)));
    OpenPanel();
    ASSERT_TRUE(SlotBlock(0).activeTaskBlock());
    EXPECT_FALSE(SlotBlock(0).activeTaskBlock()->getRewardButton());

    // The race is played on the server alone, so the open panel has to learn of the progress by
    // itself. A target of 1 silver means one race is enough.
    server().PlayRatedRace(1);
    WaitUntil(
        [] { return SlotBlock(0).activeTaskBlock() && SlotBlock(0).activeTaskBlock()->getRewardButton(); },
        "the task to be done");
    Pass(0.5);
    Picture("slot-done");

    // The held answer keeps the slot updating through the second tap and the checks 0.8 later;
    // without it the refill could come first and leave nothing to observe.
    server().DelayNext("quest.compliteTask", 3);
    const int silver = Player().Consumables->Silver;
    // Read before the claim, because the slot no longer holds this task once it has been refilled.
    const int reward = Slot(0).activeTask.value()->rewardSilver;
    Tap("getRewardButton");
    // A second tap while the slot waits for the server gives nothing more.
    Hands::Tap(static_cast<const UI::Element&>(*SlotBlock(0).activeTaskBlock()->getRewardButton()));
    Pass(0.8);
    EXPECT_EQ(Slot(0).state.value(), QuestSlotState::updating);
    EXPECT_TRUE(SlotBlock(0).waitingUpdateShadow().realVisible());
    Picture("slot-updating");
    WaitUntil([] { return Slot(0).state.value() != QuestSlotState::updating; }, "the slot's refill");
    // A second claim that got through would make this 2, even if the server paid only once.
    EXPECT_EQ(server().TimesAnswered("quest.compliteTask"), 1);
    EXPECT_EQ(Player().Consumables->Silver.value(), silver + reward);
    Pass(1);
    Picture("slot-cooldown");
    EXPECT_TRUE(SlotBlock(0).slotCooldown());
    ExpectBalancesAsTheServer();
}

TEST_F(QuestJourney, AQuestIsReplacedOnceAndThenWaits) {
    StartAs(players::Rookie().WithTask(1, Win(3)));
    OpenPanel();
    const QuestTaskID before = Slot(0).activeTask.value()->id;
    TapReplace(0);
    WaitUntil([] { return Slot(0).state.value() == QuestSlotState::active; }, "the new task");
    // The slot is already active before the replacement, so the wait above can pass at once. The
    // change of id is what proves that a new task came.
    WaitUntil([&] { return Slot(0).activeTask.value()->id != before; }, "another task");
    Pass(1);
    Picture("slot-replaced");

    // The next replacement is a day off: the panel says when, and replaces nothing.
    const int skips = server().TimesAnswered("quest.skip");
    TapReplace(0);
    ASSERT_TRUE(Panel().cooldownTooltipLabel());
    Pass(0.6);
    Picture("replace-cooldown-tooltip");
    TapReplace(0);
    Pass(2);
    EXPECT_FALSE(Panel().cooldownTooltipLabel());
    EXPECT_EQ(server().TimesAnswered("quest.skip"), skips);
    ExpectBalancesAsTheServer();
}

TEST_F(QuestJourney, AnEmptySlotWaitsForTheNextCycle) {
    StartAs(players::Rookie().With([](Server::World& world, Server::Player& player) {
        // The renewal comes first so that the emptied slot written after it stands.
        Server::RenewQuests(world, player);
        // A cooldown that ends at INT_MAX reaches the game as the empty state, not as a very long
        // wait. The timer shown is then the quest manager's expiry, as checked below.
        player.quests.slots.at(0) = {.cooldownEnd = INT_MAX};
    }));
    OpenPanel();
    EXPECT_EQ(Slot(0).state.value(), QuestSlotState::empty);
    ASSERT_TRUE(SlotBlock(0).slotCooldown()) << "an empty slot shows the wait";
    EXPECT_EQ(SlotBlock(0).slotCooldown()->cooldownTimer(), Player().QuestManager->expireTime.value());
    Picture("slot-empty");
}

TEST_F(QuestJourney, AQuestChestIsTaken) {
    StartAs(players::Rookie().WithQuestBoxProgress(30));
    Pass(1);
    const QuestBoxStage& first = *Player().QuestManager->questBox->stages.front();
    EXPECT_EQ(first.state.value(), QuestBoxStageState::available);
    Picture("box-full");
    // While another hub window is open, the stage waits for it to close.
    UI::Window::windowOpenned = true;
    Tap("checkPointIcon_1");
    Pass(1);
    EXPECT_FALSE(Find("TakeRewardButton"));
    UI::Window::windowOpenned = false;
    Tap("checkPointIcon_1");
    EXPECT_TRUE(UI::Window::windowOpenned);
    Tap("TakeRewardButton");
    WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the first reward");
    Pass(1.2);
    Picture("box-reveal");
    // Each tap moves the reveal on by one reward. The number of rewards is not assumed: the loop
    // ends when no reward block is left or the screen has gone.
    while (Reveal() && Reveal()->rewardBlock()) {
        Hands::Tap(Vector2(200, 360));
        Pass(1.6);
    }
    Tap("button_accept");
    // The home screen may be current while the change of screens is still running, so both are
    // awaited.
    WaitUntil([] { return UI::ScreenManager::AllowChange() && UI::ScreenManager::Current<UI::HomeScreen>(); },
              "the hub");
    EXPECT_EQ(first.state.value(), QuestBoxStageState::taked);
    Pass(1);
    Picture("box-first-taken");
    ExpectBalancesAsTheServer();
}

TEST_F(QuestJourney, AQuestChestNotYetEarnedSaysHowMuchIsMissing) {
    StartAs(players::Rookie().WithQuestBoxProgress(7));
    Pass(1);
    const QuestBoxStage& first = *Player().QuestManager->questBox->stages.front();
    ASSERT_EQ(first.state.value(), QuestBoxStageState::unavailable);
    // Makes sure that something is missing. With a first stage at 10, for example, the window
    // would have to name 10 - 7 = 3.
    ASSERT_GT(first.count(), 7);
    Tap("checkPointIcon_1");
    // The cast to a reference throws if the element of that name is not a label.
    const auto& missing = dynamic_cast<const UI::Label&>(WaitFor("unableDesk"));
    EXPECT_EQ(missing.text(), Localization::GetFormatetString("chest.quest.unable.desk", first.count() - 7));
    EXPECT_FALSE(Find("TakeRewardButton"));
    Back();
    // The flag outlives the window as a static, so the test ends only once it has been cleared.
    WaitUntil([] { return !UI::Window::windowOpenned; }, "the window to close");
}

TEST_F(QuestJourney, ARefusedQuestChestLeavesItsRevealAndStaysToTake) {
    StartAs(players::Rookie().WithQuestBoxProgress(30));
    server().RefuseNext("quest.takeBox");
    Pass(1);
    Tap("checkPointIcon_1");
    Tap("TakeRewardButton");
    // The reveal comes up in spite of the refusal, and the game must then find its own way back to
    // the hub, with no tap from here.
    WaitUntil([] { return Reveal(); }, "the reveal");
    WaitUntil([] { return UI::ScreenManager::AllowChange() && UI::ScreenManager::Current<UI::HomeScreen>(); },
              "the hub");
    EXPECT_FALSE(Reveal());
    ExpectReport("BackFail/quest.takeBox");
    ExpectReport("execute failed quest.takeBox");
    EXPECT_EQ(Player().QuestManager->questBox->stages.front()->state.value(), QuestBoxStageState::available);
    ExpectBalancesAsTheServer();
}

TEST_F(QuestJourney, ClosingAClosedPanelKeepsItsArrowAndABoxOfNoStagesStaysEmpty) {
    StartAs(players::Rookie().WithQuestBoxProgress(5));
    UI::OpenQuestPanelButton& arrow = Panel().openPanelButton();
    EXPECT_FALSE(arrow.iconFlipped());
    // Called on the panel itself, since a tap on the arrow would open a closed panel.
    Panel().ClosePanel(true);
    Pass(1.5);
    EXPECT_FALSE(arrow.iconFlipped()) << "the arrow of a closed panel still points down";
    OpenPanel();
    EXPECT_TRUE(arrow.iconFlipped());
    ClosePanel();
    EXPECT_FALSE(arrow.iconFlipped());

    // A stage of size 0 counts as full, which avoids a division by zero. Otherwise the share is a
    // percentage: 10 of 30 gives 33.3.
    EXPECT_EQ(UI::StageShare(3, 0), 100);
    EXPECT_FLOAT_EQ(UI::StageShare(10, 30), 100.0f / 3);
    Panel().progressBar().SetValue(UI::StageShare(15, 30));
    EXPECT_EQ(Panel().progressBar().progressRect().width(), UI::Percent(50));
    // A share above 100 is cut to the full width of the bar.
    Panel().progressBar().SetValue(150);
    EXPECT_EQ(Panel().progressBar().progressRect().width(), UI::Percent(100));
}

// A finger that strays sideways first spends its touch; one that opens the panel holds off any other gesture
// until it lifts, however long that takes.
TEST_F(QuestJourney, ASwipeTogglesThePanelOncePerTouch) {
    StartAs(players::Rookie().WithTask(1, Win(3)));
    Pass(1.5);
    const Vector2 at = MiddleOf(Panel());
    const float step = UI::GUI::screenHeight() * 0.05f;

    Press(at);
    MoveTo({at.x + step, at.y});
    // Three steps down is further than the two that open the panel below, so only the sideways
    // start can be why nothing happens.
    MoveTo({at.x + step, at.y + 3 * step});
    Pass(0.5);
    EXPECT_FALSE(Panel().opened()) << "a sideways stroke is no swipe";
    Lift({at.x + step, at.y + 3 * step});
    EXPECT_FALSE(Panel().inProcess());

    Press(at);
    MoveTo({at.x, at.y + step});
    MoveTo({at.x, at.y + 2 * step});
    EXPECT_TRUE(Panel().opened());
    Pass(0.5);
    EXPECT_TRUE(Panel().inProcess()) << "until the finger lifts";
    // The finger goes from two steps below its start to two above it. That stroke would be long
    // enough to toggle again, but this touch has already been used.
    MoveTo({at.x, at.y - 2 * step});
    EXPECT_TRUE(Panel().opened());
    Lift({at.x, at.y - 2 * step});
    EXPECT_FALSE(Panel().inProcess());
    EXPECT_FALSE(Panel().fingerBuisy());

    // Opened again within the second that the slots stay, they stay for good.
    Tap("OpenQuestPanelButton");
    WaitUntil([] { return !Panel().opened() && !Panel().inProcess(); }, "the panel to close");
    // Tapped without ClosePanel's pause, so the hiding of the slots is still pending when the
    // panel opens. The 1.5 that follows runs past the moment it was due.
    Tap("OpenQuestPanelButton");
    Pass(1.5);
    for (std::size_t slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(SlotBlock(slot).realVisible()) << slot;
    }
}

TEST_F(QuestJourney, ThePlayersNameIsShownAsWrittenAndCutToFit) {
    const std::string name = "<* c:f00;>Wolfgang-Maximilian von Drag";
    StartAs(players::Rookie().Named(name));
    Pass(1);
    const UI::Label& label = UI::HomeScreen::current().playerInfo().playerName();
    const std::string shown = label.text();
    ASSERT_THAT(shown, testing::EndsWith(".."));
    // The cut mark shows in full, short of the level circle.
    const UI::Element* circle = Find("levelCircleProgressBar");
    ASSERT_TRUE(circle);
    EXPECT_LT(label.v2Position().x + label.calculatedSize().x, circle->v2Position().x);
    // Drops the two dots of the cut mark. What is left must begin the literal name, markup
    // characters included; had the markup been read, the text would start at "Wolfgang".
    const std::string kept = shown.substr(0, shown.size() - 2);
    EXPECT_THAT(UI::LiteralText(name), testing::StartsWith(kept)) << "no markup read";
    EXPECT_GT(kept.size(), 8u);
    Picture("player-block");
}

TEST_F(QuestJourney, TheLessonsBringInTheChestsAndTheQuestsLive) {
    // Before the first card, so that the quests' own lesson does not bring the panel in.
    StartAs(players::Rookie().NotKnowing({PlayerFlagFeature::gameFirstPersChest,
                                          PlayerFlagFeature::gamePersonalQuests,
                                          PlayerFlagFeature::cardsInstall}));
    EXPECT_FALSE(UI::HomeScreen::current().chests().bVisible());
    EXPECT_FALSE(Panel().bVisible());
    // The features are learned on the server while the hub is on the display, so the blocks must
    // appear without a restart.
    server().Edit([](Server::World& world, Server::Player& player) {
        Server::LearnFeature(world, player, PlayerFlagFeature::gameFirstPersChest);
        Server::LearnFeature(world, player, PlayerFlagFeature::gamePersonalQuests);
    });
    WaitUntil([] { return UI::HomeScreen::current().chests().realVisible() && Panel().realVisible(); },
              "the chests and the quests");
    Pass(1);
    Picture("hub-after-lessons");
    // A newcomer's lessons ask for their own art, which is not drawn yet.
    TakeReports();
}

TEST_F(QuestJourney, AChestTheServerGrantsIsRevealed) {
    StartAs(players::Rookie());
    // The grant is pushed by the server, so the reveal must open with no tap from the player.
    server().Edit([](Server::World& world, Server::Player& player) {
        Server::PushGrants(world, player, {Server::GrantChest(world, player, {ChestType::random_rare, 0})});
    });
    WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the granted chest's reveal");
    Pass(1.2);
    Picture("granted-chest-reveal");
    EXPECT_EQ(Reveal()->link().title, "");
    while (Reveal() && Reveal()->rewardBlock()) {
        Hands::Tap(Vector2(200, 360));
        Pass(1.6);
    }
    Tap("button_accept");
    WaitUntil([] { return UI::ScreenManager::AllowChange() && UI::ScreenManager::Current<UI::HomeScreen>(); },
              "the hub");
    ExpectBalancesAsTheServer();
}

}  // namespace
}  // namespace Tavro
