/*
 * Plays the chests of the hub through the real screens against a test server, from a slot's tile
 * to its window, the reveal and back. A test seeds an account with StartAs, taps through the
 * fixture's helpers, and compares the game's slots, labels and balances with what is expected or
 * with what the server holds. TapSlot needs the hub on screen, TapThroughBlocks needs a reveal on
 * its way, and Accept needs the button that TapThroughBlocks waits for. Server answers are
 * altered, delayed or refused before the tap that asks for them, because those calls act on the
 * next answer.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/services/local_advertising.h"
#include "engine/services/local_services.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game/game.h"
#include "game/player/chests.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/item_canvas.h"
#include "game_ui/windows/window.h"
#include "screens/home/chests/chests_block.h"
#include "screens/home/chests/slot_contents.h"
#include "screens/home/home_screen.h"
#include "screens/rewards/card_rewards.h"
#include "screens/rewards/chest_icon.h"
#include "screens/rewards/reveal/chest_reward_screens.h"
#include "screens/rewards/reward_card.h"
#include "server/catalogue/catalogue.h"
#include "server/world/chests.h"
#include "server/world/grants.h"
#include "tests/journeys/support/journey.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

using Rewards = UI::Rewards::GetRewardScreen;

// Steps shared by the tests, each of which gets a fresh fixture. The helpers look slots, tiles and
// the reveal up again at each call, as a change of state or screen can put another object in their
// place.
class RewardsJourney : public Journey {
protected:
    // This is the game's live slot, so Parse or PlaceChest through it changes what the hub shows.
    // An index past the last slot throws from `at`.
    static ChestSlot& Slot(std::size_t index) { return *Player().Chests->slots.at(index); }

    // Opens the window of a slot. The hub must be the current screen already.
    void TapSlot(std::size_t index) {
        const UI::Element& tile = UI::HomeScreen::current().chests().slot(index);
        // A tile still fading in, or one behind a window that is closing, is not ready for the
        // finger; this lets a test call Back and then TapSlot.
        WaitUntil([&] { return tile.color().a > 0.99f && !UI::Window::windowOpenned; }, "the chest tile");
        Hands::Tap(tile);
        Pass(0.3);
    }

    // Null while another kind of screen is current, so waits test it before they reach into the
    // reveal.
    static Rewards* Reveal() { return UI::ScreenManager::Current<Rewards>(); }

    /// Until the reveal shows its first block.
    void WaitForFirstBlock() {
        // The reveal can be on screen with no block yet, while the chest flies in or the answer is
        // awaited, so both are checked.
        WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the first reward");
        Pass(1.2);
    }

    /// Taps through every block of the current reveal, picturing each as `prefix` and its kind.
    void TapThroughBlocks(std::string_view prefix) {
        WaitForFirstBlock();
        // The block becomes null once the last reward has been tapped away and the grid takes
        // over, which ends the loop.
        while (Reveal() && Reveal()->rewardBlock()) {
            // The reveal's index has already moved past the block on show: at index 1 the reward
            // shown is element 0.
            const auto& reward =
                Reveal()->link().rewards->at(static_cast<std::size_t>(Reveal()->rewardIndex() - 1));
            Picture(fmt::format("{}-{}", prefix, EnumName(reward.type())));
            if (const auto* block = dynamic_cast<UI::Rewards::CardRewardBlock*>(Reveal()->rewardBlock());
                block && block->upgradable()) {
                // That the card can be upgraded now is told last, and read once it rests.
                const UI::Element* line = block->GetChild("upgradeAwalible_holder/upgradeAwalible");
                // A failed ASSERT returns from the function it stands in, so this helper has to
                // stay void.
                ASSERT_NE(line, nullptr);
                WaitUntil(
                    [&] {
                        // Full opacity is not enough, as the line or the holder around it may
                        // still be moving; the picture would then differ from run to run.
                        return line->color().a > 0.99f && !line->animating() &&
                               !line->parentNode()->animating();
                    },
                    "the upgrade line at rest");
                Picture(fmt::format("{}-{}-upgradable", prefix, EnumName(reward.type())));
            }
            if (reward.type() == RewardType::Car) {
                // A car the player has already turns into its coins.
                Pass(1.5);
                // Pictured a second time, so that both the car and what it may have turned into
                // are on record.
                Picture(fmt::format("{}-{}-later", prefix, EnumName(reward.type())));
            }
            // A point on the screen and not a control: the reveal goes on wherever it is tapped.
            Hands::Tap(Vector2(200, 360));
            // Gives the next block time to replace this one before the loop reads the index again.
            Pass(1.6);
        }
        // Reached for an ordinary end and for the grid alike; on return the button can be tapped,
        // which Accept relies on.
        WaitUntil([] { return Reveal() && Reveal()->acceptButton().isButtonActive(); }, "Accept");
    }

    // Does not wait for the hub, since a reveal can be followed by another one, as with doubled
    // content or a chest inside a chest.
    void Accept() {
        Tap("button_accept");
        Pass(0.5);
    }

    // The slot is read afresh at each check, and `what` names the wait.
    void WaitForState(std::size_t slot, BoxSlotState state, std::string_view what) {
        WaitUntil([&] { return Slot(slot).State.value() == state; }, what);
    }

    // AllowChange is false while the stack is moving between screens, so the hub counts only once
    // it has settled. Windows are not looked at here; TapSlot waits for those.
    void WaitForHub() {
        WaitUntil(
            [] { return UI::ScreenManager::AllowChange() && UI::ScreenManager::Current<UI::HomeScreen>(); },
            "the hub");
    }

    /// The chest's picture reaches down over the idle tile's open time, which must then be drawn in front of
    /// it.
    static void ExpectTheOpenTimeInFrontOfTheChest(std::size_t slot) {
        const UI::Element& tile = UI::HomeScreen::current().chests().slot(slot);
        const auto* time = dynamic_cast<const UI::Label*>(
            tile.GetChild([](UI::Element& child) { return child.name() == "timeLabel"; }, true));
        const UI::Element* holder =
            tile.GetChild([](UI::Element& child) { return child.name() == "icon.chest"; }, true);
        // Both are needed before the holder is searched for the picture itself.
        ASSERT_TRUE(time && holder);
        const UI::Element* chest = holder->GetChild("icon");
        ASSERT_TRUE(chest);
        const UI::StyleRect picture = chest->clientRect();
        const float textTop = time->v2Position().y;
        // The text is centred in a label that may be wider than it. With the label at 100, 80
        // wide, and text 40 wide, the text starts at 100 + (80 - 40) / 2 = 120. Using the label's
        // own edge would count empty margin as text.
        const float textLeft = time->v2Position().x + (time->v2Size().x - time->calculatedSize().x) / 2;
        // Two boxes overlap when each starts before the other ends, on both axes. Text from 90 to
        // 110 and a picture from 40 to 100 overlap, as 90 < 100 and 40 < 110; boxes that only
        // touch do not.
        const bool overlap = textTop < picture.bottom && picture.top < textTop + time->calculatedSize().y &&
                             textLeft < picture.right && picture.left < textLeft + time->calculatedSize().x;
        // Where the two do not meet, the drawing order cannot be seen and is not checked.
        if (overlap) {
            EXPECT_GT(time->curentZIndex(), chest->curentZIndex()) << time->text();
        }
    }

    // Sits through a whole video: one second before the picture and kVideoSeconds + 1 after it, so
    // two seconds more than its length.
    void WatchVideo() {
        WaitFor("adPlaceholder");
        Pass(1);
        Picture("video-placeholder");
        Pass(Engine::LocalAdvertising::kVideoSeconds + 1);
    }
};

// Follows one chest through idle, opening, ready and empty, with a second one beside it to show
// that an opening chest blocks the others.
TEST_F(RewardsJourney, ChestIsStartedWaitedOutAndTaken) {
    StartAs(players::Rookie().WithChest(ChestType::random_rare).WithChest(ChestType::random_mechanic));
    Pass(1);
    Picture("hub-chests");
    ExpectTheOpenTimeInFrontOfTheChest(0);

    TapSlot(0);
    WaitFor("StartOpenButton");
    Picture("window-idle");
    Tap("StartOpenButton");
    WaitForState(0, BoxSlotState::opening, "the chest to open");
    EXPECT_EQ(Slot(1).State.value(), BoxSlotState::blocked);
    Pass(1);
    Picture("window-opening");
    Back();
    Pass(1);
    Picture("hub-opening");

    // Moves the clock by what is left and one second more: with completion at 5000 and server time
    // 4000 it advances 1001, which lands past the end and not on it.
    clock().Advance(Slot(0).ComplitionTime() - Application::serverTime() + 1);
    WaitForState(0, BoxSlotState::ready, "the chest to be ready");
    Pass(2);
    Picture("hub-ready");

    TapSlot(0);
    Picture("window-ready");
    Tap("TakeRewardButton");
    Pass(0.4);
    Picture("reveal-fly-in");
    // The chest's name in the player's language, and the rookie's arena, where it was won.
    const std::string chest =
        Localization::GetString(fmt::format("chest.chest_{}.name", static_cast<int>(ChestType::random_rare)));
    EXPECT_EQ(Reveal()->link().title, chest + "-" + Localization::GetString("arena.name.1"));
    TapThroughBlocks("reveal");
    Pass(1);
    Picture("reveal-grid");
    Accept();
    WaitForHub();
    EXPECT_EQ(Slot(0).State.value(), BoxSlotState::empty);
    ExpectBalancesAsTheServer();
    Picture("hub-taken");
}

TEST_F(RewardsJourney, ATileTurnedFromEmptyToOpeningCountsDownWithOnePriceRefresh) {
    StartAs(players::Rookie());
    Pass(1);
    // An hour ahead, so the countdown cannot run out during the test. The cast drops the fraction
    // of the server time, as the slot's JSON carries whole seconds here.
    const int readyAt = static_cast<int>(Application::serverTime()) + 3600;
    // As when the player's state is read again and the server has a chest opening there.
    Slot(2).Parse(Json::Map{{"state", BoxSlotState::opening},
                            {"complitionTime", readyAt},
                            {"chest", Json::Map{{"type", ChestType::random_rare}, {"arena", 1}}}});
    Pass(1);
    auto* canvas = dynamic_cast<UI::Home::ChestsBlock::OpeningCanvas*>(
        &UI::HomeScreen::current().chests().slot(2).innerRect().stateCanvasElement());
    // The pointer cast gives null if the tile did not change to its opening look, and the test
    // stops before the canvas is used.
    ASSERT_TRUE(canvas);
    EXPECT_FALSE(canvas->openingTimer().isTimerStopped());
    const auto& tile = dynamic_cast<UI::Home::ChestsBlock::RectWithBoxIcon&>(
        UI::HomeScreen::current().chests().slot(2).innerRect());
    EXPECT_GT(tile.boxIcon().icon().color().a, 0.99f) << "the chest is shown";
    Picture("hub-opening-after-correction");

    // Each return to the hub shows the tile again; a refresh timer left behind each time would soon fill
    // the table of timers, and the game's delays would stop firing.
    for (std::size_t i = 0; i < Timer::kSlotCount + 10; ++i) {
        canvas->Appear();
    }
    Pass(1);
}

// Checks that the tile and the window follow a corrected completion time, whether the correction
// comes before the window opens or while it is open.
TEST_F(RewardsJourney, TheSlotAndItsWindowCountToTheServersCompletionTime) {
    StartAs(players::Rookie().WithChest(ChestType::random_rare));
    TapSlot(0);
    Tap("StartOpenButton");
    WaitForState(0, BoxSlotState::opening, "the chest to open");
    Pass(1);
    Back();
    Pass(1);
    // As when the server began a second later than the game foresaw.
    Slot(0).CorrectComplitionTime(1);
    Pass(1);
    // Worked out with no frame between it and the reading of the label, so both speak of the same
    // second.
    const std::string expected = "<* e=icon;> " + UI::ExpireTimer::GetTimerString(Slot(0).ComplitionTime());
    auto* canvas = dynamic_cast<UI::Home::ChestsBlock::OpeningCanvas*>(
        &UI::HomeScreen::current().chests().slot(0).innerRect().stateCanvasElement());
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->openingTimer().visualTimer().text(), expected);
    TapSlot(0);
    const auto* window = dynamic_cast<const UI::ExpireTimer*>(&WaitFor("opening timer"));
    ASSERT_TRUE(window);
    // The tile's text starts with the icon tag and a space, `<* e=icon;> `, which is 12
    // characters; the window shows the time without it.
    EXPECT_EQ(window->visualTimer().text(), canvas->openingTimer().visualTimer().text().substr(12));
    // The correction goes the other way, this time with the window open, which must show the new
    // time without being opened again.
    Slot(0).CorrectComplitionTime(-1);
    Pass(1);
    EXPECT_EQ(window->visualTimer().text(), UI::ExpireTimer::GetTimerString(Slot(0).ComplitionTime()));
}

TEST_F(RewardsJourney, ANewChestScalesInAloneAndShakesInBesideAnOpeningOneWhereARegularOneOnlyWaits) {
    StartAs(players::Rookie());
    Pass(1);
    // Looked up at each use, because a slot that changes state gets a rect of another type: slot 0
    // is an IdleRect at first and a BlockedRect by the end. A rect of an unrelated type would
    // throw from the reference cast.
    const auto tile = [](std::size_t index) -> UI::Home::ChestsBlock::RectWithBoxIcon& {
        return dynamic_cast<UI::Home::ChestsBlock::RectWithBoxIcon&>(
            UI::HomeScreen::current().chests().slot(index).innerRect());
    };

    // With nothing opening, the chest drops in from twice its size.
    Slot(0).PlaceChest(ChestType::random_rare, 1);
    Pass(0.1);
    ASSERT_NE(dynamic_cast<UI::Home::ChestsBlock::IdleRect*>(&tile(0)), nullptr);
    // A tenth of a second in, the scale is still on its way from 2 down to 1, so anything above
    // 1.5 shows that the drop has begun from the large size.
    EXPECT_GT(tile(0).boxIconHolder().scale().x, 1.5f);
    Pass(1);
    EXPECT_FLOAT_EQ(tile(0).boxIconHolder().scale().x, 1);

    // Beside an opening chest it arrives blocked, shaking on the spot at its own size.
    Slot(1).Parse(Json::Map{{"state", BoxSlotState::opening},
                            {"complitionTime", static_cast<int>(Application::serverTime()) + 3600},
                            {"chest", Json::Map{{"type", ChestType::random_rare}, {"arena", 1}}}});
    // Has to come before slot 2 gets its chest, which is expected to arrive blocked by the one
    // opening in slot 1.
    Player().Chests->CheckOpening();
    Pass(1);
    Slot(2).PlaceChest(ChestType::random_regular, 1);
    // A shake swings through zero, so one sample could find the chest in the middle. The largest
    // distance to either side over 20 frames, a third of a second, is kept instead.
    float widest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Pass(1.0 / 60);
        widest = std::max(widest, std::abs(tile(2).boxIconHolder().horizontalRaw().value));
        // Checked on every frame, as a scale that ever leaves 1 would mean the drop-in of the lone
        // chest.
        EXPECT_FLOAT_EQ(tile(2).boxIconHolder().scale().x, 1);
    }
    ASSERT_NE(dynamic_cast<UI::Home::ChestsBlock::BlockedRect*>(&tile(2)), nullptr);
    EXPECT_GT(widest, 0.003f);
    Pass(1);
    // The shake must leave no offset behind.
    EXPECT_FLOAT_EQ(tile(2).boxIconHolder().horizontalRaw().value, 0);

    // A regular chest cannot be bought open: it only waits, in grey, with no price.
    const UI::Element& canvas = tile(2).stateCanvasElement();
    const auto* label = dynamic_cast<const UI::Label*>(canvas.GetChild("label.open"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), Localization::GetString("chest.wait"));
    EXPECT_EQ(canvas.GetChild("costLabel"), nullptr);
    // Slot 0 was idle until the chest in slot 1 began to open; it serves as the contrast to the
    // regular chest, being blocked but with a price.
    ASSERT_NE(dynamic_cast<UI::Home::ChestsBlock::BlockedRect*>(&tile(0)), nullptr);
    EXPECT_NE(tile(0).stateCanvasElement().GetChild("costLabel"), nullptr)
        << "a blocked rare chest has a price";
    Picture("hub-arrivals");
}

// The opening chest in slot 3 keeps slots 0 to 2 blocked, so gold and video are the ways to open
// them. Slot 0 goes by gold; slot 1 by video, first skipped and then watched, and its content is
// doubled by another video.
TEST_F(RewardsJourney, OpenedForGoldByVideoAndDoubled) {
    StartAs(players::Rookie()
                .WithGold(500)
                .WithChest(ChestType::random_rare)
                .WithChest(ChestType::random_regular)
                .WithChest(ChestType::random_regular)
                .WithChest(ChestType::random_rare, BoxSlotState::opening));

    TapSlot(0);
    WaitFor("ForcedOpenButton");
    Picture("window-blocked-gold");
    const int gold = Player().Consumables->Gold;
    // Price and balance are read before the tap, which spends the gold and changes the slot.
    const int price = Slot(0).forsedCost();
    Tap("ForcedOpenButton");
    WaitForState(0, BoxSlotState::ready, "the chest opened for gold");
    EXPECT_EQ(Player().Consumables->Gold.value(), gold - price);
    Tap("TakeRewardButton");
    TapThroughBlocks("gold-opened");
    Accept();
    WaitForHub();
    ExpectBalancesAsTheServer();

    TapSlot(1);
    WaitFor("OpenForAdsButton");
    Picture("window-blocked-regular");
    Tap("OpenForAdsButton");
    WaitFor("adSkip");
    Tap("adSkip");
    Pass(1);
    EXPECT_EQ(Slot(1).State.value(), BoxSlotState::blocked) << "a skipped video gives nothing";
    Back();
    Pass(1);

    TapSlot(1);
    Tap("OpenForAdsButton");
    WatchVideo();
    WaitForState(1, BoxSlotState::ready, "the chest opened by video");
    Pass(1);
    Picture("window-ready-regular");

    // Counted beforehand, to show below that the doubled content came from one take and not from
    // two.
    const int taken = server().TimesAnswered("chests.personal.take");
    Tap("TakeForAdsButton");
    WatchVideo();
    TapThroughBlocks("doubled-first");
    Accept();
    // The second of the doubled content comes in a reveal of its own.
    TapThroughBlocks("doubled-second");
    Accept();
    WaitForHub();
    EXPECT_EQ(server().TimesAnswered("chests.personal.take"), taken + 1);
    ExpectBalancesAsTheServer();
}

// The video is started for one chest and ends over another, and the reward must not be claimed
// from the newcomer.
TEST_F(RewardsJourney, AVideoThatEndsAfterTheSlotHasChangedTakesNothing) {
    StartAs(players::Rookie().WithChest(ChestType::random_regular, BoxSlotState::ready));
    TapSlot(0);
    Tap("TakeForAdsButton");
    // The video must be running before the slot is changed on the server, or the tap would concern
    // the new chest from the start.
    WaitFor("adPlaceholder");
    // Meanwhile the chest has gone from the slot on the server, and another one has come in its place.
    server().Edit([](Server::World& world, Server::Player& player) {
        player.chests.at(0) = {};
        Server::PlaceChest(world, player, {ChestType::random_rare, 1});
    });
    // Waits until the game itself knows of the new chest, so the end of the video finds the slot
    // already changed.
    WaitForState(0, BoxSlotState::idle, "the new chest");
    const int taken = server().TimesAnswered("chests.personal.take");
    Pass(Engine::LocalAdvertising::kVideoSeconds + 2);
    EXPECT_FALSE(Reveal());
    // No reveal alone could also mean a take that failed; the unchanged count shows that none was
    // answered.
    EXPECT_EQ(server().TimesAnswered("chests.personal.take"), taken);
    ExpectBalancesAsTheServer();
}

/// Every kind that a chest can hold, with a car the player has and a chest inside.
void GrantEveryKind(Server::TestServer& server, Json& answer) {
    Server::World& world = server.world();
    // The Grant calls change the player's record and give back the entry for the answer, so what
    // the reveal shows and what the server holds stay in step for the comparison of balances.
    world.Transaction([&] {
        Server::Player& player = world.Edit(server.player().id);
        // A reference into the answer: the entries are added after whatever the chest held
        // already.
        Json& list = answer["chest"]["content"]["list"];
        const auto& catalogue = world.catalogue();
        list.Append(Server::GrantCurrency(player, RewardType::Key, 3));
        list.Append(Server::GrantCurrency(player, RewardType::Tickets, 2));
        list.Append(Server::GrantCards(world, player, catalogue.CardsOf(CardTier::epic, 1).front()->Id, 4));
        // The first car in the garage, so the player is certain to have it and the grant is a
        // duplicate.
        list.Append(Server::GrantCar(world, player, player.garage.cars.begin()->first));
        list.Append(Server::GrantKit(world, player, catalogue.cars.prefabs().front().prefabID, 1));
        list.Append(Server::GrantPaint(player, Server::AllPaints().back()));
        list.Append(Server::GrantDisc(player, catalogue.cars.discs().back().Id));
        list.Append(Server::GrantSeasonPass(player));
        // Written by hand: this entry goes into the answer without a change to the player's
        // record.
        list.Append(Json::Map{{"_t", RewardType::PromoReward}, {"pid", PromoID::NewYear22}, {"prg", 2}});
        list.Append(Server::GrantChest(world, player, {ChestType::random_regular, 0}));
    });
}

TEST_F(RewardsJourney, RevealOfEveryKindWithADuplicateAndAChestInside) {
    StartAs(players::Rookie().WithChest(ChestType::random_mechanic, BoxSlotState::ready));
    server().AlterNext("chests.personal.take", [this](Json& answer) { GrantEveryKind(server(), answer); });

    TapSlot(0);
    Tap("TakeRewardButton");
    TapThroughBlocks("kind");
    Pass(1);
    Picture("every-kind-grid");
    // A sphere or a rim alone does not say what it is: these cards carry its name, inside the card.
    int named = 0;
    // The grid holds a card for each kind of reward, and only paints and discs are held to a
    // caption.
    for (const auto& card : Reveal()->gridCards()) {
        if (card->rewardType != RewardType::Paint && card->rewardType != RewardType::Disc) {
            continue;
        }
        const auto* caption = dynamic_cast<const UI::Label*>(
            card->GetChild([](UI::Element& child) { return child.name() == "caption"; }, true));
        ASSERT_TRUE(caption) << EnumName(card->rewardType);
        EXPECT_FALSE(caption->text().empty());
        EXPECT_GT(caption->color().a, 0.99f);
        // The left edge of the centred text itself, as the label may reach beyond the text on both
        // sides.
        const float textLeft =
            caption->v2Position().x + (caption->v2Size().x - caption->calculatedSize().x) / 2;
        const UI::StyleRect bounds = card->GetChild<UI::CardCanvas>(true)->clientRect();
        EXPECT_GE(textLeft, bounds.left) << caption->text();
        EXPECT_LE(textLeft + caption->calculatedSize().x, bounds.right) << caption->text();
        ++named;
    }
    // One paint and one disc were granted. The count also keeps the loop from passing without
    // having met either.
    EXPECT_EQ(named, 2);
    Accept();
    // Both reveals are of the same type; a parent in the link tells the inner one from the outer
    // one that is being left.
    WaitUntil([] { return Reveal() && Reveal()->link().parent; }, "the chest inside");
    Pass(0.5);
    Picture("inner-chest-fly-in");
    TapThroughBlocks("inner");
    Accept();
    WaitForHub();
    ExpectBalancesAsTheServer();
}

TEST_F(RewardsJourney, AChestWithNothingInsideGoesStraightToAccept) {
    StartAs(players::Rookie().WithChest(ChestType::random_rare, BoxSlotState::ready));
    server().AlterNext("chests.personal.take",
                       [](Json& answer) { answer["chest"]["content"]["list"] = Json::List{}; });

    TapSlot(0);
    Tap("TakeRewardButton");
    // TapThroughBlocks would not do here, as it first waits for a block and this reveal has none.
    WaitUntil([] { return Reveal() && Reveal()->acceptButton().isButtonActive(); }, "Accept");
    EXPECT_FALSE(Reveal()->rewardBlock());
    EXPECT_TRUE(Reveal()->gridCards().empty());
    Pass(0.5);
    Picture("nothing-inside");
    Accept();
    WaitForHub();
    EXPECT_EQ(Slot(0).State.value(), BoxSlotState::empty);
}

TEST_F(RewardsJourney, AcceptAsAnEscapeActionLeavesTheRevealLikeItsButton) {
    StartAs(players::Rookie().WithChest(ChestType::random_rare, BoxSlotState::ready));
    server().AlterNext("chests.personal.take",
                       [](Json& answer) { answer["chest"]["content"]["list"] = Json::List{}; });

    TapSlot(0);
    Tap("TakeRewardButton");
    WaitUntil([] { return Reveal() && Reveal()->acceptButton().isButtonActive(); }, "Accept");
    // The call itself has to leave the reveal; no button is tapped before the wait for the hub.
    EXPECT_FALSE(Reveal()->AcceptEsapeAction());
    WaitForHub();
    EXPECT_EQ(Slot(0).State.value(), BoxSlotState::empty);
}

// Each stage needs a chest of its own, because a take empties the slot whatever the stage at which
// the player leaves.
TEST_F(RewardsJourney, BackKeyLeavesTheRevealAtEachStage) {
    StartAs(players::Rookie()
                .WithChest(ChestType::random_rare, BoxSlotState::ready)
                .WithChest(ChestType::random_rare, BoxSlotState::ready)
                .WithChest(ChestType::random_rare, BoxSlotState::ready)
                .WithChest(ChestType::random_rare, BoxSlotState::ready));
    // Takes the chest in `slot`, lets `until` bring the reveal to the wanted stage, and goes back
    // from there. The slot must end up empty, so leaving early does not return the chest.
    const auto takeAndBack = [&](std::size_t slot, const std::function<void()>& until,
                                 std::string_view step) {
        TapSlot(slot);
        Tap("TakeRewardButton");
        until();
        Picture(step);
        Back();
        WaitForHub();
        EXPECT_EQ(Slot(slot).State.value(), BoxSlotState::empty) << step;
    };

    // While the reveal is being pushed the stack takes no back key; the chest is still flying in after.
    takeAndBack(
        0, [&] { WaitUntil([] { return Reveal() && UI::ScreenManager::AllowChange(); }, "the reveal"); },
        "back-while-flying");
    takeAndBack(
        1, [&] { WaitForFirstBlock(); }, "back-on-a-block");
    // Goes through all the blocks but does not accept, which leaves the reveal on its grid.
    takeAndBack(
        2,
        [&] {
            TapThroughBlocks("before-back");
            Pass(1);
        },
        "back-on-the-grid");
    // Set only now, as it acts on the next take; set earlier, it would hold up the answer of one
    // of the stages above.
    server().DelayNext("chests.personal.take", 4);
    takeAndBack(
        3,
        [&] {
            // The spinner shows while the answer is held back, so this stage is left before the
            // rewards are known.
            WaitUntil([] { return Reveal() && Find("waitingIcon"); }, "the spinner");
            Pass(0.5);
        },
        "back-while-waiting");
    ExpectBalancesAsTheServer();
}

TEST_F(RewardsJourney, TheChestWindowsAndTheRevealInGermanAndRussian) {
    StartAs(players::Rookie()
                .WithChest(ChestType::random_rare)
                .WithChest(ChestType::random_mechanic)
                .WithChest(ChestType::random_regular, BoxSlotState::ready));
    for (const std::string_view language : {"de", "ru"}) {
        SCOPED_TRACE(language);
        ChangeLanguage(language);
        Pass(1);
        const auto& idle = dynamic_cast<const UI::Home::ChestsBlock::IdleCanvas&>(
            UI::HomeScreen::current().chests().slot(0).innerRect().stateCanvasElement());
        // The expected text is made after the change of language, so a label that kept its old
        // words would not match.
        EXPECT_EQ(idle.timeLabel().text(),
                  "<* e=icon;> " + UI::ExpireTimer::GetOpenTime(Slot(0).Chest.value()->GetOpenTime(), true));
        Picture(fmt::format("hub-{}", language));
        TapSlot(0);
        WaitFor("StartOpenButton");
        Picture(fmt::format("window-idle-{}", language));
        Back();
        Pass(0.5);
        TapSlot(2);
        WaitFor("TakeForAdsButton");
        Pass(0.5);
        Picture(fmt::format("window-ready-{}", language));
        Back();
        Pass(0.5);
    }
    // The chest can be taken only once, so the reveal is pictured in the last language of the
    // loop, Russian.
    TapSlot(2);
    Tap("TakeRewardButton");
    WaitForFirstBlock();
    Picture("reveal-ru");
    TapThroughBlocks("reveal-ru");
    Pass(1);
    Picture("reveal-grid-ru");
}

// The reveal starts before the server has answered, so a refusal has to undo it: the chest is
// ready in its slot again, the hub is back and the balances are unchanged from the server's.
TEST_F(RewardsJourney, RefusedOpeningLeavesTheChestInItsSlot) {
    StartAs(players::Rookie().WithChest(ChestType::random_rare, BoxSlotState::ready));
    server().RefuseNext("chests.personal.take");

    TapSlot(0);
    Tap("TakeRewardButton");
    // Long enough for the fly-in to be seen before the refusal is acted on.
    Pass(0.5);
    Picture("refused-fly-in");
    WaitForState(0, BoxSlotState::ready, "the chest to come back");
    WaitForHub();
    Pass(1);
    Picture("refused-back-at-hub");
    EXPECT_FALSE(Reveal());
    ExpectBalancesAsTheServer();
    TakeReports();
}

}  // namespace
}  // namespace Tavro
