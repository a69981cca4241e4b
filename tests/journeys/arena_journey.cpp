/*
 * Plays the rating ladder, the path of wins and the celebration of a new arena through the whole
 * game, with taps on the client and checks on both the client and the test server. A test seeds a
 * player, walks from the hub to a screen, waits until that screen is current and lets it fade in
 * before touching a tile. Rewards show as taken on the client at once, while the server's record
 * follows later, so server checks come after a wait. The helpers at the top reach into whichever
 * screen is current and hold no state of their own.
 */
#include "catalogues/cards.h"
#include "framework/localization.h"
#include "game/player/career.h"
#include "game/player/common_data.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/indicators/progress_bar.h"
#include "game_ui/stack/screen_manager.h"
#include "race/client/race_client.h"
#include "race/race_env.h"
#include "screens/arena/arena_block.h"
#include "screens/arena/arena_cards_block.h"
#include "screens/arena/arena_reward_tiles.h"
#include "screens/arena/arena_rewards_block.h"
#include "screens/arena/arena_screen.h"
#include "screens/arena/change_arena.h"
#include "screens/path/path_of_champion.h"
#include "screens/path/path_reward_tiles.h"
#include "screens/path/stage_track.h"
#include "screens/rewards/reveal/get_reward_screen.h"
#include "screens/rewards/stages/stage_hint.h"
#include "tests/journeys/support/progression_journey.h"
#include "ui/gui.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

using UI::Arena::ArenaScreen;
using UI::Arena::ChangeArena;
using UI::PathOfChampion::PathOfChampion;

/// Long enough for a screen or a window to have faded in.
constexpr double kSettle = 0.6;
/// For a tap's action to run.
constexpr double kTouch = 0.3;

// Dereferences the current screen, so it may be called only while the ladder is on top; a test
// waits for ArenaScreen first. With a reveal or a celebration over the ladder, Current gives null
// here.
ArenaScreen& Ladder() {
    return *UI::ScreenManager::Current<ArenaScreen>();
}

/// The tile of a ladder stage, by the list place of the arena whose gap holds it and its place in the gap.
UI::Element& LadderTile(std::size_t arena, std::size_t stage) {
    // Both places count from zero while stage IDs run on through the arenas: LadderTile(1, 0), (1,
    // 1) and (1, 2) are the stages with IDs 4, 5 and 6. The tile is looked up afresh on each call,
    // so a test need not hold an element that the ladder may have replaced.
    return Ladder()
        .arenaScrollingZone()
        .arenaRewardsBlock()
        .at(arena)
        ->stages()
        .at(stage)
        ->rewardCard()
        ->RefElement();
}

PathOfChampion& Path() {
    return *UI::ScreenManager::Current<PathOfChampion>();
}

// The index counts from zero and the stage IDs from one, so PathTile(2) is the tile of
// PathState(3). The block must exist at the time of the call, and the path makes blocks only for
// the stages near the view.
UI::Element& PathTile(int index) {
    return Path().rewardsContainer().stageBlocks().at(index)->pathRewardCard().RefElement();
}

// The client's view of the stage, which can run ahead of the server's: a tap turns it taken before
// the request is answered, and a refusal turns it back.
RewardStageState LadderState(int stageID) {
    return Player().Career->LadderData->GetStage(stageID)->State.value();
}

RewardStageState PathState(int stageID) {
    return Player().Career->PathData->GetStage(stageID)->State.value();
}

/// The text of the hint, or nothing.
std::string HintText(UI::Element* found) {
    // The cast gives null both for a null element and for one of another kind, so a hint that did
    // not appear makes the text comparison fail instead of ending the run.
    const auto* hint = dynamic_cast<UI::StageHint*>(found);
    return hint ? hint->text().text() : "";
}

}  // namespace

// Follows one win through all it touches: the race, the arena on the server and on the client, the
// path score, the celebration with its cards, and the hub afterwards.
TEST_F(ProgressionJourney, AWinIntoTheNextArenaIsCelebratedWithItsCards) {
    // A point short of the second arena. Rivals are drawn within a hundredth of the player's own time, and
    // the server's seeded draw gives this start one that the car outruns.
    StartAs(players::Veteran().WithRating(119).Driving(CarPrefabID::NissanGTR));
    const auto touch = [&](const UI::Element& element) {
        Hands::Tap(element);
        Pass(kTouch);
    };
    // Read before the race, because the later checks are on the change: the arena one higher and
    // the path score one higher.
    const int arena = Player().Common->maxArenaIndex.value();
    const int pathScore = server().player().career.pathScore;

    Tap("RaceButton");
    // Both are asked anew at each poll, since the environment changes from the hub to the race
    // while the test waits, and the race client may not be there yet when the race environment is.
    const auto race = [] { return dynamic_cast<RaceEnv*>(Environment::current()); };
    const auto client = [&] { return race() ? race()->raceClient() : nullptr; };
    WaitUntil([&] { return client() && client()->IsIn(RaceStateID::starting) && Find("StartRaceTimer"); },
              "the countdown");
    // No null check is needed here, as the wait before it ended only once the client existed and
    // was in its starting state.
    WaitUntil([&] { return client()->starting().countdownState.value() == StartingCountdown::countdown_2; },
              "the count of two");
    Pass(0.2);
    // Every shift is in the green, and the bottle goes too.
    DriveInTheGreen(true);
    const State_Ending& ending = *client()->currentState()->As<State_Ending>();
    ASSERT_TRUE(ending.playerResult().winner)
        << ending.playerResult().finishTime << " against " << ending.opponentResult().finishTime;
    WaitFor("buttonNEXT");
    Pass(kSettle);
    Back();

    // Back at the hub, the celebration of the arena that the win reached.
    WaitUntil([] { return UI::ScreenManager::Current<ChangeArena>() != nullptr; }, "the celebration");
    EXPECT_EQ(server().player().maxArena, arena + 1);
    EXPECT_EQ(Player().Common->maxArenaIndex.value(), arena + 1);
    EXPECT_EQ(server().player().career.pathScore, pathScore + 1) << "a win counts on the path too";
    // The server's score was already checked above; the client hears of it separately, so this is
    // a wait and not a plain comparison.
    WaitUntil([&] { return Player().Career->PathData->Scores.value() == pathScore + 1; }, "the path score");
    ChangeArena& celebration = *UI::ScreenManager::Current<ChangeArena>();
    EXPECT_EQ(celebration.oldArenaIndex, arena);
    EXPECT_EQ(celebration.newArenaIndex, arena + 1);
    // Long enough to see the landing, yet still before the cards, as the allowClose() check after
    // it requires.
    Pass(1.2);
    Picture("celebration-landing");
    EXPECT_FALSE(celebration.allowClose());
    touch(celebration.shakableRect());
    Pass(kSettle);
    // The address is compared and not just the type, so a celebration that closed and was replaced
    // by another would fail too.
    EXPECT_EQ(UI::ScreenManager::Current<ChangeArena>(), &celebration)
        << "a tap before the cards does nothing";

    WaitUntil([&] { return celebration.allowClose(); }, "the cards of the new arena");
    Pass(kSettle);
    EXPECT_EQ(celebration.rewardsBlock().details().size(), Cards::GetArenaCards(arena + 1).size());
    Picture("celebration-cards");
    touch(celebration.shakableRect());
    // Both conditions are needed: being at home and having no celebration on top, so that the look
    // at the hub's button is not taken too early.
    WaitUntil([] { return AtHome() && UI::ScreenManager::Current<ChangeArena>() == nullptr; },
              "the hub again");
    Pass(kSettle);
    EXPECT_TRUE(Find("ArenaButton")->realVisible()) << "the hub shows itself again";
    Picture("hub-in-the-new-arena");
}

// The close button and the back key need not wait for the cards, and the button's corner is not the
// picture's.
TEST_F(ProgressionJourney, TheCelebrationClosesEarlyByItsButtonOrTheBackKey) {
    StartAs(players::Rookie().WithRating(340));
    // Pushes the celebration directly, with no race behind it, so that it can be shown twice in
    // one test, once for each way of closing it.
    const auto celebrate = [] { UI::ScreenManager::instance().PushScreen(Make<ChangeArena>(3)); };

    celebrate();
    WaitUntil([] { return UI::ScreenManager::Current<ChangeArena>() != nullptr; }, "the celebration");
    Tap("buttonClose");
    WaitUntil([] { return AtHome() && UI::ScreenManager::Current<ChangeArena>() == nullptr; },
              "the hub after the close button");
    Pass(kSettle);

    celebrate();
    WaitUntil([] { return UI::ScreenManager::Current<ChangeArena>() != nullptr; }, "the celebration again");
    Pass(kSettle);
    // Checked just before the key is pressed, to show that the back key works while a tap on the
    // picture would still be refused.
    EXPECT_FALSE(UI::ScreenManager::Current<ChangeArena>()->allowClose());
    Back();
    WaitUntil([] { return AtHome() && UI::ScreenManager::Current<ChangeArena>() == nullptr; },
              "the hub after the back key");
}

// Takes the three kinds of reward in turn, as they differ in their way: keys are paid by a tap on
// the tile, a card needs its window's button, and a chest goes on from its window to a reveal.
TEST_F(ProgressionJourney, TheLadderPaysEachReachedRewardOnceAsTheServerCounts) {
    // In the second arena, with its three stages reached: a card, keys and a rare chest.
    StartAs(players::Rookie().WithRating(340));
    const auto touch = [&](const UI::Element& element) {
        Hands::Tap(element);
        Pass(kTouch);
    };
    const Server::Player& onServer = server().player();
    const int keys = onServer.keys;
    Tap("ArenaButton");
    WaitUntil([] { return UI::ScreenManager::Current<ArenaScreen>() != nullptr; }, "the ladder");
    Pass(kSettle);
    Picture("ladder");
    // An assertion that stops the test, since the steps below index the stages 0 to 2 of this
    // arena.
    ASSERT_EQ(Ladder().arenaScrollingZone().arenaRewardsBlock().at(1)->stages().size(), 3u);
    // The ladder opens at the player's own arena, the second, placed 0.05 before that arena's left
    // edge and not at the start of the strip.
    EXPECT_NEAR(Ladder().arenaScrollingZone().startOffsetSH(),
                Ladder().arenaScrollingZone().arenaBlockLeft().at(1) - 0.05f, 1e-4f);

    // Keys: they fly to the top bar, the tile turns taken at once, and a second tap only explains.
    touch(LadderTile(1, 1));
    EXPECT_EQ(LadderState(5), RewardStageState::Taked);
    WaitUntil([&] { return onServer.career.ladderTaken.contains(5); }, "the keys taken on the server");
    EXPECT_EQ(onServer.keys, keys + 5);
    Pass(1.5);
    touch(LadderTile(1, 1));
    EXPECT_EQ(HintText(Find("StageHint")), Localization::GetString("stages.reward.taken"));
    Pass(0.4);
    Picture("ladder-keys-taken");
    // Two taps were made on the tile but one take was answered, so the second tap showed its hint
    // without asking the server.
    EXPECT_EQ(server().TimesAnswered("career.rladder.take"), 1);

    // The card, through its window.
    const int cards = ValueAt(onServer.garage.cards, CardID{4}).count;
    touch(LadderTile(1, 0));
    WaitFor("buttonBuy");
    Pass(kSettle);
    Picture("ladder-card-window");
    Tap("buttonBuy");
    WaitUntil([&] { return onServer.career.ladderTaken.contains(4); }, "the card taken on the server");
    EXPECT_EQ(ValueAt(onServer.garage.cards, CardID{4}).count, cards + 2);
    // The flag is shared by all card windows and not kept per tile. Waiting for it to fall keeps
    // the chest's tap from landing while the card window is still up.
    WaitUntil([] { return !UI::Arena::ArenaReward_Card::windowOpenned; }, "the card window to close");
    Pass(kSettle);

    // The chest, through its window, into its reveal.
    touch(LadderTile(1, 2));
    WaitFor("button");
    Pass(kSettle);
    Picture("ladder-chest-window");
    Tap("button");
    WaitUntil([] { return UI::ScreenManager::Current<UI::Rewards::GetRewardScreen>() != nullptr; },
              "the reveal");
    WaitUntil([&] { return onServer.career.ladderTaken.contains(6); }, "the chest taken on the server");
    Pass(2);
    Picture("ladder-chest-reveal");
    EXPECT_EQ(LadderState(6), RewardStageState::Taked);
    // Compared with the server's present total and not with keys + 5, so the check holds whatever
    // the chest gave.
    EXPECT_EQ(Player().Consumables->Keys.value(), onServer.keys);
}

// An answer with a list of no chests leaves the reveal by itself, back to the ladder: the stage is taken all
// the same.
TEST_F(ProgressionJourney, ARewardChestAnsweredWithNoChestsLeavesItsReveal) {
    StartAs(players::Rookie().WithRating(340));
    // Only the answer on its way to the client is rewritten. The server has handled the take as
    // usual, which is why the stage still ends as taken. The single chest is erased as well, so
    // that the empty list is all the client has to read.
    server().AlterNext("career.rladder.take", [](Json& answer) {
        answer.Erase("chest");
        answer["chests"] = Json::List{};
    });
    Tap("ArenaButton");
    WaitUntil([] { return UI::ScreenManager::Current<ArenaScreen>() != nullptr; }, "the ladder");
    Pass(kSettle);
    Hands::Tap(LadderTile(1, 2));
    Pass(kTouch);
    Tap("button");
    WaitUntil([] { return UI::ScreenManager::Current<UI::Rewards::GetRewardScreen>() != nullptr; },
              "the reveal");
    // Nothing is tapped between the two waits: the reveal has to leave without help, or this wait
    // runs out.
    WaitUntil([] { return UI::ScreenManager::Current<ArenaScreen>() != nullptr; }, "the ladder again");
    EXPECT_EQ(server().TimesAnswered("career.rladder.take"), 1);
    EXPECT_EQ(LadderState(6), RewardStageState::Taked);
    Pass(kSettle);
    Picture("ladder-after-an-empty-chest-list");
}

// A rating of 200 is inside the second arena but under its stages at 250 and 330. A locked stage
// of keys answers a tap with a hint, a locked chest with a window that carries the same text as
// its status.
TEST_F(ProgressionJourney, LockedLadderStagesSayWhatReachesThem) {
    StartAs(players::Rookie().WithRating(200));
    const auto touch = [&](const UI::Element& element) {
        Hands::Tap(element);
        Pass(kTouch);
    };
    Tap("ArenaButton");
    WaitUntil([] { return UI::ScreenManager::Current<ArenaScreen>() != nullptr; }, "the ladder");
    Pass(kSettle);
    ASSERT_EQ(LadderState(5), RewardStageState::Locked);
    touch(LadderTile(1, 1));
    EXPECT_EQ(HintText(Find("StageHint")), Localization::GetFormatetString("arena.reward.locked", 250));
    Pass(0.4);
    Picture("ladder-locked-hint");

    touch(LadderTile(1, 2));
    WaitFor("button");
    Pass(kSettle);
    EXPECT_EQ(dynamic_cast<UI::Label*>(Find("statusLabel"))->text(),
              Localization::GetFormatetString("arena.reward.locked", 330));
    Picture("ladder-locked-chest");
    Tap("button");
    WaitUntil([] { return !Find("statusLabel"); }, "the window to close");
    // The button of a locked chest's window only closes it; neither this tap nor the one on the
    // keys sent a take.
    EXPECT_EQ(server().TimesAnswered("career.rladder.take"), 0);

    // The chests of an arena, from its info button.
    touch(Ladder().arenaScrollingZone().arenaBlock().at(1)->rewardInfoButton());
    WaitFor("chestNameLabel");
    Pass(kSettle);
    Picture("ladder-chest-list");
}

// An arena reached while the ladder is open moves the shadow and the silhouettes, but not the strip.
TEST_F(ProgressionJourney, TheLadderFollowsAnArenaReachedWhileItIsOpen) {
    StartAs(players::Rookie().WithRating(119));
    Tap("ArenaButton");
    WaitUntil([] { return UI::ScreenManager::Current<ArenaScreen>() != nullptr; }, "the ladder");
    Pass(kSettle);
    // These references are used again after a celebration has come and gone, so they rely on the
    // same ladder screen staying on the stack beneath it.
    const UI::Arena::ArenaScrollingZone& zone = Ladder().arenaScrollingZone();
    const UI::Arena::ArenaBlock& first = *zone.arenaBlock().at(0);
    const UI::Arena::ArenaBlock& second = *zone.arenaBlock().at(1);
    ASSERT_EQ(second.status(), UI::Arena::ArenaStatus::closed);
    EXPECT_NEAR(second.shadow().color().a, 0.4f, 1e-3f);
    // Kept to be compared exactly at the end, as the strip must not move at all when the arena
    // changes.
    const float scrolled = zone.scrollOffset();

    // The second arena begins at 120 points and the player has 119, so one win is enough. The loop
    // stops as soon as arenaIndex leaves 1 and after five races at most; the assertion below then
    // tells a run that got nowhere from one that arrived. arenaIndex counts from one and the
    // blocks from zero, so index 2 is the block at place 1.
    for (int race = 0; race < 5 && Player().Common->arenaIndex.value() == 1; ++race) {
        server().PlayRatedRace(1);
        Pass(1);
    }
    ASSERT_EQ(Player().Common->arenaIndex.value(), 2);
    // The celebration lies over the ladder, which is not the current screen until it closes. The
    // loop also copes with several celebrations in a row, or with none.
    while (UI::ScreenManager::Current<ChangeArena>()) {
        Pass(kSettle);
        Back();
        WaitUntil([] { return UI::ScreenManager::Current<ArenaScreen>() != nullptr; }, "the ladder again");
    }
    Pass(kSettle);
    EXPECT_EQ(first.status(), UI::Arena::ArenaStatus::passed);
    EXPECT_EQ(second.status(), UI::Arena::ArenaStatus::current);
    EXPECT_EQ(zone.arenaBlock().at(2)->status(), UI::Arena::ArenaStatus::closed);
    EXPECT_NEAR(first.shadow().color().a, 0.4f, 1e-3f) << "the arena left behind lies in shadow";
    EXPECT_NEAR(second.shadow().color().a, 0, 1e-3f);
    EXPECT_EQ(second.arenaIcon().color(), Rgba(1, 1, 1, 1)) << "no longer a silhouette";
    EXPECT_EQ(zone.scrollOffset(), scrolled);
    Picture("ladder-arena-reached");
}

// A take is shown as done before the server agrees, so a refusal has to undo it on the client. The
// test goes through this once for keys, paid from the tile, and once for a chest, whose reveal is
// already open when the refusal comes.
TEST_F(ProgressionJourney, ARefusedLadderTakeGivesTheStageBack) {
    StartAs(players::Rookie().WithRating(340));
    const auto touch = [&](const UI::Element& element) {
        Hands::Tap(element);
        Pass(kTouch);
    };
    const Server::Player& onServer = server().player();
    const int keys = onServer.keys;
    Tap("ArenaButton");
    WaitUntil([] { return UI::ScreenManager::Current<ArenaScreen>() != nullptr; }, "the ladder");
    Pass(kSettle);

    // Set before the tap, as it applies to the next request of that name; the second refusal below
    // has to be set again for the same reason.
    server().RefuseNext("career.rladder.take");
    touch(LadderTile(1, 1));
    WaitUntil([] { return LadderState(5) == RewardStageState::Available; }, "the keys to come back");
    ExpectReport("BackFail/career.rladder.take");
    ExpectReport("execute failed career.rladder.take");
    // Time for the counter and the tile to come to rest, so that keys added late, or not given
    // back, would show in the checks below.
    Pass(2);
    EXPECT_EQ(onServer.keys, keys);
    EXPECT_EQ(Player().Consumables->Keys.value(), keys);
    EXPECT_NE(Ladder().arenaScrollingZone().arenaRewardsBlock().at(1)->stages().at(1)->rewardCard(), nullptr);
    Picture("ladder-refused");

    // A refused chest: its reveal leaves by itself, and the tile waits again.
    server().RefuseNext("career.rladder.take");
    touch(LadderTile(1, 2));
    Tap("button");
    WaitUntil([] { return UI::ScreenManager::Current<UI::Rewards::GetRewardScreen>() != nullptr; },
              "the reveal");
    WaitUntil([] { return UI::ScreenManager::Current<ArenaScreen>() != nullptr; }, "the ladder again");
    ExpectReport("BackFail/career.rladder.take");
    ExpectReport("execute failed career.rladder.take");
    EXPECT_EQ(LadderState(6), RewardStageState::Available);
    EXPECT_FALSE(onServer.career.ladderTaken.contains(6));
}

TEST_F(ProgressionJourney, ThePathPaysItsStagesAndOpensItsChest) {
    // Stages 1 to 3 reached (silver, gold, a chest), the fourth at 12 wins.
    StartAs(players::Rookie().WithPathScore(9));
    // The pause after the tap lets its action run before the test looks at the result; without it
    // the state could still be the old one.
    const auto touch = [&](const UI::Element& element) {
        Hands::Tap(element);
        Pass(kTouch);
    };
    const Server::Player& onServer = server().player();
    const int silver = onServer.silver;
    const int gold = onServer.gold;
    Tap("pathButton");
    WaitUntil([] { return UI::ScreenManager::Current<PathOfChampion>() != nullptr; }, "the path");
    Pass(kSettle);
    Picture("path");
    EXPECT_EQ(Path().footer().stageNumberLabel().text(), "4");
    // The bar counts from the stage last reached and not from zero: with stages at 8 and 12 wins
    // and a score of 9, it stands at 9 - 8 = 1 out of 12 - 8 = 4.
    EXPECT_EQ(Path().footer().pathProgressBar().curValue(), 1);
    EXPECT_EQ(Path().footer().pathProgressBar().maxValue(), 4);
    EXPECT_FALSE(Path().rewardsContainer().stageBlocks().contains(10)) << "only the stages near the view";

    touch(PathTile(0));
    touch(PathTile(1));
    EXPECT_EQ(PathState(1), RewardStageState::Taked);
    // The two takes are separate requests, so the silver and the gold are compared only once the
    // server holds both.
    WaitUntil([&] { return onServer.career.pathTaken.size() == 2; }, "both taken on the server");
    EXPECT_EQ(onServer.silver, silver + 100);
    EXPECT_EQ(onServer.gold, gold + 15);
    Pass(1.5);
    touch(PathTile(3));
    EXPECT_EQ(HintText(Find("StageHint")), Localization::GetFormatetString("pathofchampion.reward.stage", 4));
    Pass(0.4);
    Picture("path-taken-and-locked");

    // Tapped twice in a row on purpose: the chest must still be taken just once, which the count
    // of three answers below confirms, two for silver and gold and one for the chest.
    touch(PathTile(2));
    touch(PathTile(2));
    WaitFor("button");
    Pass(kSettle);
    Picture("path-chest-window");
    Tap("button");
    WaitUntil([] { return UI::ScreenManager::Current<UI::Rewards::GetRewardScreen>() != nullptr; },
              "the reveal");
    WaitUntil([&] { return onServer.career.pathTaken.contains(3); }, "the chest taken on the server");
    Pass(2);
    Picture("path-chest-reveal");
    EXPECT_EQ(server().TimesAnswered("career.pathChamp.take"), 3);
    EXPECT_FALSE(UI::PathOfChampion::PathReward_Chest::windowOpenned);
    // Through the reveal, a tap for each reward.
    for (int i = 0;
         i < 12 &&
         !UI::ScreenManager::Current<UI::Rewards::GetRewardScreen>()->acceptButton().isButtonActive();
         ++i) {
        // The number of rewards is not fixed here, so the taps go on until the accept button is
        // active. The limit of twelve keeps a reveal that gets stuck from holding the test for
        // ever.
        Hands::Tap(Vector2(200, 360));
        Pass(1.6);
    }
    Tap("button_accept");
    WaitUntil([] { return UI::ScreenManager::Current<PathOfChampion>() != nullptr; }, "the path again");
    Pass(kSettle);

    // Blocks are made as the track brings their stages near, and dropped as they leave. A drag is as long
    // in any window, counted in a 720-pixel one.
    const auto drag = [&](float by) {
        const Vector2 from = MiddleOf(Path().rewardsContainer());
        // Scales the distance with the window: a drag of -900 is 900 pixels in a window 720 high
        // and 1350 in one 1080 high. The pause after it lets the track run out before the blocks
        // are looked at.
        Drag(from, from + Vector2(by * UI::GUI::screenHeight() / 720, 0));
        Pass(3);
    };
    for (int i = 0; i < 5; ++i) {
        drag(-900);
    }
    // A reference to the screen's own container, so it follows the blocks that the drags back to
    // the start make and drop.
    const auto& blocks = Path().rewardsContainer().stageBlocks();
    EXPECT_TRUE(blocks.contains(19));
    EXPECT_FALSE(blocks.contains(0));
    EXPECT_EQ(blocks.at(19)->pathRewardCard().RefElement().As<UI::StageRewardCard>()->currentState(),
              RewardStageState::Locked);
    Picture("path-end");
    for (int i = 0; i < 5; ++i) {
        drag(900);
    }
    ASSERT_TRUE(blocks.contains(0));
    EXPECT_TRUE(blocks.at(0)->appeared());
    // Stage 1 was taken before its block was dropped, so the new block must read its state from
    // the player's data and not start as available.
    EXPECT_EQ(blocks.at(0)->pathRewardCard().RefElement().As<UI::StageRewardCard>()->currentState(),
              RewardStageState::Taked)
        << "a fresh block shows the stage as it is";
}

TEST_F(ProgressionJourney, TheLadderAndThePathReadInRussianAndGerman) {
    StartAs(players::Rookie().WithRating(1200).WithPathScore(3));
    const auto touch = [&](const UI::Element& element) {
        Hands::Tap(element);
        Pass(kTouch);
    };
    ChangeLanguage("ru");
    Tap("ArenaButton");
    WaitUntil([] { return UI::ScreenManager::Current<ArenaScreen>() != nullptr; }, "the ladder");
    Pass(kSettle);
    Picture("ladder-ru");
    touch(LadderTile(4, 0));
    WaitFor("buttonBuy");
    Pass(kSettle);
    Picture("ladder-card-window-ru");
    Tap("buttonBuy");
    WaitUntil([] { return !UI::Arena::ArenaReward_Card::windowOpenned; }, "the card window to close");
    Pass(kSettle);
    Back();
    // A depth of zero means that no screen is left over the hub. The path is opened from there,
    // and the language is changed there too, so the next screen is built in the new one.
    WaitUntil([] { return UI::ScreenManager::instance().depth() == 0; }, "the hub");
    Tap("pathButton");
    WaitUntil([] { return UI::ScreenManager::Current<PathOfChampion>() != nullptr; }, "the path");
    Pass(kSettle);
    Picture("path-ru");
    Back();
    WaitUntil([] { return UI::ScreenManager::instance().depth() == 0; }, "the hub");
    Pass(kSettle);

    ChangeLanguage("de");
    Tap("pathButton");
    WaitUntil([] { return UI::ScreenManager::Current<PathOfChampion>() != nullptr; }, "the path");
    Pass(kSettle);
    touch(PathTile(0));
    Pass(0.4);
    Picture("path-de");
    touch(PathTile(2));
    WaitFor("button");
    Pass(kSettle);
    Picture("path-chest-window-de");
}

}  // namespace Tavro
