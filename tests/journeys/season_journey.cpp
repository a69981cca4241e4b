/*
 * Plays the season pass, the achievements and the promotion by tapping through the game's own
 * screens, and checks them against the client's state and the server's. Each test seeds a player
 * with StartAs, opens a screen from the hub, acts on it and then compares the widgets, Player()
 * and server().player(). The small lookup functions ask for the current screen anew at each call,
 * so a test has to wait until that screen is up before it reads through them. The macros hold
 * steps shared by several tests and expand inside the test body. Time moves through Pass and
 * WaitUntil, so the order of pauses and checks is part of what is tested.
 */
#include <algorithm>

#include "framework/application.h"
#include "framework/localization.h"
#include "game/meta/season.h"
#include "game/player/cars_collection.h"
#include "game/player/consumables.h"
#include "game/player/player_achivements.h"
#include "game/player/player_state.h"
#include "game/player/promo.h"
#include "game/player/season_progress.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/achievements/achievement_block.h"
#include "screens/achievements/achievements_screen.h"
#include "screens/home/settings/settings_screen.h"
#include "screens/promo/promo_screen.h"
#include "screens/rewards/reveal/get_reward_screen.h"
#include "screens/season/battle_pass_screen.h"
#include "screens/season/reward_cards.h"
#include "screens/season/rewards_container.h"
#include "screens/shop/chests_section.h"
#include "screens/shop/shop_screen.h"
#include "screens/shop/shop_section.h"
#include "server/world/garage.h"
#include "server/world/grants.h"
#include "server/world/progress.h"
#include "server/world/season.h"
#include "server/world/shop.h"
#include "tests/journeys/support/progression_journey.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

using UI::Achievements::AchievementsScreen;
using UI::SeasonPass::BattlePassRewardCard;
using UI::SeasonPass::BattlePassScreen;
using Status = UI::SeasonPass::SeasonRewardDisplayedStatus;

// Time given to a take to reach the server and be answered. The card changes well before that, so
// checks on server().player() come after this pause and checks on the card may come ahead of it.
constexpr double kBatchSeconds = 6;

// Null while another screen is current. The waits rely on this in both directions: a non-null
// result says the pass has arrived, a null one that it has been left.
BattlePassScreen* PassScreen() {
    return UI::ScreenManager::Current<BattlePassScreen>();
}

/// Stage `stage` counts from 0, as the server's bits do.
BattlePassRewardCard& Card(int stage, bool premium) {
    // Blocks exist just for the stages in view, so the track must be scrolled to a stage before
    // its card is asked for. The reference is best used at once, as a scroll replaces the blocks.
    const auto& block = *PassScreen()->rewardsContainer().stageBlocks().at(stage);
    return premium ? block.premiumReward() : block.freeReward();
}

// Each stage owns two neighbouring bits, the free reward first and the premium one above it. Stage
// 3 premium is bit 2 * 3 + 1 = 7, so the mask is shifted right by 7 and its lowest bit tested.
bool TakenOnServer(const Server::Player& player, int stage, bool premium) {
    return (player.season.taken >> (2 * stage + (premium ? 1 : 0)) & 1) != 0;
}

/// The free rewards of these stages are taken already.
players::Seed WithFreeTaken(const players::Seed& seed, std::initializer_list<int> stages) {
    // The list is copied into a vector because an initializer_list does not own its elements, and
    // the lambda may run after the caller's list is gone.
    return seed.With([stages = std::vector<int>(stages)](Server::World&, Server::Player& player) {
        for (const int stage : stages) {
            // Or-ing keeps the bits that are set already. Stages {0, 1, 2, 4} set bits 0, 2, 4 and
            // 8, and leave the premium bits between them alone.
            player.season.taken |= 1u << (2 * stage);
        }
    });
}

// Null once the reveal has gone, which is why the loops below ask again before each tap instead of
// keeping the pointer.
UI::Rewards::GetRewardScreen* Reveal() {
    return UI::ScreenManager::Current<UI::Rewards::GetRewardScreen>();
}

AchievementsScreen* AchievementsShown() {
    return UI::ScreenManager::Current<AchievementsScreen>();
}

// Dereferences the current screen without a check, so the achievements have to be on top. Looking
// the block up on each call also keeps a test from holding a reference while the screen is covered
// and brought back.
UI::Achievements::AchievementBlock& Block(std::size_t index) {
    return *AchievementsShown()->blocks().at(index);
}

UI::ShopScreen* ShopShown() {
    return UI::ScreenManager::Current<UI::ShopScreen>();
}

// Needs the shop to be current. The cast is unchecked and rests on the section's ID alone, so the
// ID chests must stay tied to the type Chests. A shop without that section ends the test with a
// message instead of a null reference.
UI::Shop::Chests& ChestsOnSale() {
    for (const auto& section : ShopShown()->sections()) {
        if (section->sectionID == UI::ShopSectionID::chests) {
            return static_cast<UI::Shop::Chests&>(*section);
        }
    }
    throw std::runtime_error("the shop has no chests");
}

UI::Promo::Febrary22Promo* PromoShown() {
    return UI::ScreenManager::Current<UI::Promo::Febrary22Promo>();
}

}  // namespace

// The journeys below share these steps through the fixture, whose members only a test body can reach.
#define OPEN_SEASON_PASS()                                                                             \
    do {                                                                                               \
        Tap("LevelBlock");                                                                             \
        WaitUntil([] { return PassScreen() && UI::ScreenManager::AllowChange(); }, "the season pass"); \
        Pass(0.5);                                                                                     \
    } while (false)

// The 0.3 s let the card react to the tap, yet are short enough that a hint, which lives 1.75 s,
// can still be found afterwards.
#define TAP_CARD(stage, premium)          \
    do {                                  \
        Hands::Tap(Card(stage, premium)); \
        Pass(0.3);                        \
    } while (false)

/// A stage's hint fades in by itself, and is read once it has.
#define WAIT_FOR_THE_HINT_TO_REST()                      \
    WaitUntil(                                           \
        [] {                                             \
            const UI::Element* hint = Find("StageHint"); \
            return hint && hint->color().a >= 1;         \
        },                                               \
        "the hint to rest")

/// Taps a reveal through to its Accept, and takes it.
#define ACCEPT_REVEAL()                                                                            \
    do {                                                                                           \
        WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the first reward");         \
        Pass(1.2);                                                                                 \
        while (Reveal() && Reveal()->rewardBlock()) {                                              \
            Hands::Tap(Vector2(200, 360));                                                         \
            Pass(1.6);                                                                             \
        }                                                                                          \
        WaitUntil([] { return Reveal() && Reveal()->acceptButton().isButtonActive(); }, "Accept"); \
        Tap("button_accept");                                                                      \
        Pass(0.5);                                                                                 \
    } while (false)

// 25 points fill two whole stages of ten and five cells of the third. So stages 0 and 1 can be
// taken, stage 2 cannot, and in stage 2 cell 4 is the last one filled.
TEST_F(ProgressionJourney, SeasonRewardsAreTakenWithoutThePassAndThenWithIt) {
    StartAs(players::Rookie().WithSeasonProgress(25));
    OPEN_SEASON_PASS();
    Picture("season-pass-free");
    // The three statuses tell two obstacles apart: blocked is a stage that is reached but needs
    // the pass, notAvailable one whose points are still missing. Stage 2 premium stays
    // notAvailable further down even with the pass.
    EXPECT_EQ(Card(0, false).currentStatus(), Status::available);
    EXPECT_EQ(Card(0, true).currentStatus(), Status::blocked);
    EXPECT_EQ(Card(2, false).currentStatus(), Status::notAvailable);
    EXPECT_FALSE(PassScreen()->rewardsContainer().stageBlocks().contains(10)) << "only the stages in view";
    EXPECT_TRUE(PassScreen()->rewardsContainer().stageBlocks().at(2)->cellFilled(4));
    EXPECT_FALSE(PassScreen()->rewardsContainer().stageBlocks().at(2)->cellFilled(5));

    Tap("infoButton");
    Pass(0.5);
    Picture("season-tooltip");
    // Together with the half second before the picture this makes 6 s since the tap, after which
    // the tooltip must have closed with no further touch.
    Pass(5.5);
    EXPECT_FALSE(PassScreen()->infoButton().showIsTooltip()) << "the tooltip closes by itself";

    // A tap on a card that cannot be taken raises a hint and takes nothing. The picture waits for
    // the hint's fade to finish, since one taken halfway would vary with timing.
    TAP_CARD(0, true);
    WAIT_FOR_THE_HINT_TO_REST();
    Picture("season-hint-locked");
    TAP_CARD(2, false);
    EXPECT_TRUE(Find("StageHint"));
    // 0.3 s have passed in TAP_CARD already, so the hint of the second card is 2.3 s old at the
    // check, beyond its 1.75 s.
    Pass(2);
    EXPECT_FALSE(Find("StageHint")) << "a hint lives 1.75 s";

    const int silver = server().player().silver;
    TAP_CARD(0, false);
    // The client marks the card first and hears from the server later. This check has to stand
    // before the long pause, or it would no longer show that the card changes without waiting.
    EXPECT_EQ(Card(0, false).currentStatus(), Status::taken) << "taken before the server answers";
    Pass(kBatchSeconds);
    EXPECT_TRUE(TakenOnServer(server().player(), 0, false));
    // Measured from the balance read before the tap, so the seed's starting silver does not
    // matter. The next line compares the client with the server, which catches a reward counted on
    // one side alone.
    EXPECT_EQ(server().player().silver, silver + 150);
    EXPECT_EQ(Player().Consumables->Silver.value(), server().player().silver);

    // This stage's free reward is a chest. Its card opens a window first, and the take starts with
    // the button in that window, unlike the silver above that a single tap takes.
    TAP_CARD(1, false);
    WaitFor("TakeRewardButton");
    Pass(0.5);
    Picture("season-crate-window");
    Tap("TakeRewardButton");
    WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the chest's first reward");
    Pass(1.2);
    Picture("season-chest-reveal");
    // The wait at the head of the macro is met already, as the first reward is on show. What
    // remains is to tap the rewards away and accept.
    ACCEPT_REVEAL();
    WaitUntil([] { return PassScreen() && UI::ScreenManager::AllowChange(); }, "back at the season pass");
    EXPECT_TRUE(TakenOnServer(server().player(), 1, false));
    EXPECT_EQ(Card(1, false).currentStatus(), Status::taken);

    // The pass comes from elsewhere while the screen is open, and unlocks the lower row there and then.
    server().Edit([](Server::World& world, Server::Player& player) {
        Server::PushGrants(world, player, {Server::GrantSeasonPass(player)});
    });
    WaitUntil([] { return Player().Season->havePass.value(); }, "the pass");
    // The screen has not been reopened since the grant, so these cards must have followed havePass
    // by themselves. Stages 0 and 1 turn from blocked to available, while stage 2 still lacks its
    // points.
    EXPECT_EQ(Card(0, true).currentStatus(), Status::available);
    EXPECT_EQ(Card(1, true).currentStatus(), Status::available);
    EXPECT_EQ(Card(2, true).currentStatus(), Status::notAvailable);
    Pass(0.5);
    Picture("season-pass-bought");

    const int gold = server().player().gold;
    TAP_CARD(0, true);
    Pass(kBatchSeconds);
    EXPECT_TRUE(TakenOnServer(server().player(), 0, true));
    EXPECT_EQ(server().player().gold, gold + 30);
    EXPECT_EQ(Player().Consumables->Gold.value(), server().player().gold);
    // Two stages are reached, with a free and a premium card each, which makes four. Three of them
    // are taken by now, both of stage 0 and the free one of stage 1, so one is left.
    EXPECT_EQ(Player().Season->readyRewardsCount.value(), 1);
}

// 80 points at ten a stage reach stages 0 to 7, so with the pass the car at stage 3 and the style
// at stage 7 can both be taken from the start.
TEST_F(ProgressionJourney, SeasonPassGivesItsCarAndItsStyle) {
    StartAs(players::Rookie().WithSeasonPass().WithSeasonProgress(80));
    OPEN_SEASON_PASS();
    Picture("season-pass-owned");
    EXPECT_TRUE(PassScreen()->leftBlock().premiumPurchasedLabel());

    TAP_CARD(3, true);
    Pass(0.5);
    // Comes well inside kBatchSeconds of the first tap, so the card has to answer from the
    // client's own mark. A hint shows that the second tap was understood as one on a taken card.
    TAP_CARD(3, true);
    EXPECT_TRUE(Find("StageHint")) << "a second tap only says it is taken";
    Pass(kBatchSeconds);
    const Server::Player& onServer = server().player();
    EXPECT_TRUE(TakenOnServer(onServer, 3, true));
    EXPECT_TRUE(ValueAt(onServer.garage.cars, CarPrefabID(10)).isOpen);
    EXPECT_TRUE(Player().Cars->Owns(CarPrefabID(10)));

    // Further along the track the first stages give way to later ones.
    PassScreen()->rewardsContainer().ScrollintTo(0.5f);
    Pass(0.5);
    EXPECT_FALSE(PassScreen()->rewardsContainer().stageBlocks().contains(0));
    EXPECT_TRUE(PassScreen()->rewardsContainer().stageBlocks().contains(9));
    Picture("season-track-scrolled");
    TAP_CARD(7, true);
    Pass(kBatchSeconds);
    EXPECT_TRUE(TakenOnServer(server().player(), 7, true));
    // The style is variant 2 of the very car taken from stage 3, so server and client are both
    // asked about CarPrefabID(10).
    EXPECT_TRUE(Server::HasKit(server().player(), CarPrefabID(10), 2));
    EXPECT_TRUE(Player().Cars->GetVariant(CarPrefabID(10), 2)->opened());

    TAP_CARD(6, false);
    EXPECT_TRUE(Find("chestCount")) << "two chests say so";
    WaitFor("TakeRewardButton");
    Picture("season-crate-window-two");
    // Leaves the window by the back key, so TakeRewardButton is never tapped here and the track
    // can be scrolled on with no reveal in the way.
    Back();
    Pass(1);

    PassScreen()->rewardsContainer().ScrollintTo(1);
    Pass(0.5);
    EXPECT_TRUE(PassScreen()->rewardsContainer().stageBlocks().contains(15));
    Picture("season-track-end");
}

// The refusal is armed before the tap, since it applies to the next command of that name. The test
// taps nothing after TakeRewardButton: the way back to the pass has to come from the failed
// command.
TEST_F(ProgressionJourney, SeasonChestThatTheServerRefusesLeavesItsReveal) {
    StartAs(players::Rookie().WithSeasonProgress(25));
    OPEN_SEASON_PASS();
    server().RefuseNext("season.reward.take");
    TAP_CARD(1, false);
    Tap("TakeRewardButton");
    WaitUntil([] { return PassScreen() && UI::ScreenManager::AllowChange(); }, "the reveal to leave");
    ExpectReport("BackFail/season.reward.take");
    ExpectReport("execute failed season.reward.take");
    // The take had to be rolled back: the card offers its chest again and the server's bit was
    // never set. Checking both sides shows that they agree after the failure.
    EXPECT_EQ(Card(1, false).currentStatus(), Status::available);
    EXPECT_FALSE(TakenOnServer(server().player(), 1, false));
    Pass(0.5);
    Picture("season-chest-refused");
}

TEST_F(ProgressionJourney, SeasonThatEndsIsFinishedOnceItsRewardsAreTaken) {
    // 55 points reach stages 0 to 4. With 0, 1, 2 and 4 marked as taken, the free reward of stage
    // 3 is the one that still stands between the player and the finish.
    StartAs(WithFreeTaken(players::Rookie().WithSeasonProgress(55), {0, 1, 2, 4}));
    const int ended = Player().Season->seasonID;
    // Moves the clock by the time that the season has left and 2 s more, so that the end lies
    // clearly in the past. With the end at 1000 and the clock at 400 it advances by 602.
    clock().Advance(Season::current().expireTime - Application::serverTime() + 2);
    WaitUntil([] { return Season::current().complited.value(); }, "the season's end");
    // A game started after the end is given that season as the one before the current one.
    Restart();
    WaitForHome();
    // Stops the test here if the current season is still the old one, since everything below
    // speaks of a player who lags one season behind.
    ASSERT_NE(Season::current().id, ended);
    WaitUntil([ended] { return Season::Get(ended).complited.value(); }, "the old season to read as ended");

    OPEN_SEASON_PASS();
    Picture("season-ended-rewards-left");
    // No finish is offered while a free reward waits, and an ended season has no time left to
    // show.
    EXPECT_FALSE(PassScreen()->footer().finishButton());
    EXPECT_FALSE(PassScreen()->title().seasonTimer().bVisible());

    TAP_CARD(3, false);
    ASSERT_TRUE(PassScreen()->footer().finishButton()) << "the last reward brings the button";
    Pass(0.5);
    Picture("season-ended-finish");

    // The premium rewards of the reached stages are still untaken, and the first tap brings a
    // warning instead of the finish. The finish itself goes out with buttonContinue.
    Tap("finishButton");
    WaitFor("buttonContinue");
    Pass(0.5);
    Picture("season-last-chance");
    Back();
    WaitUntil([] { return !Find("buttonContinue"); }, "the warning to close");
    EXPECT_EQ(server().TimesAnswered("season.finish"), 0) << "closing the warning ends nothing";

    // The warning comes once for each opening of the screen.
    Back();
    WaitUntil([] { return UI::ScreenManager::AllowChange() && !PassScreen(); }, "the hub");
    // A fresh opening of the screen is needed to meet the warning again, so that the finish is
    // confirmed through it this time.
    OPEN_SEASON_PASS();
    Tap("finishButton");
    Tap("buttonContinue");
    // The change of the client's season is the sign that the finish has been answered, so the
    // server's values are read after it.
    WaitUntil([ended] { return Player().Season->seasonID != ended; }, "the next season");
    EXPECT_EQ(server().player().season.season, Server::CurrentSeason(server().world()));
    EXPECT_EQ(server().player().season.progress, 0);
    EXPECT_EQ(server().player().silver, Player().Consumables->Silver.value());
    EXPECT_TRUE(TakenOnServer(server().player(), 0, false) == false);

    WaitUntil([] { return UI::ScreenManager::AllowChange() && !PassScreen(); }, "the hub");
    OPEN_SEASON_PASS();
    // The same card was taken in the old season. It reads notAvailable because the new season
    // starts with 0 points and with its taken bits cleared.
    EXPECT_EQ(Card(0, false).currentStatus(), Status::notAvailable);
    Picture("season-next");
}

// The finish closes the pass, unless another screen is on its way over it: then the pass is still there when
// the player comes back, on a season that they have left. Its button must not send the finish again, which
// the server would refuse.
TEST_F(ProgressionJourney, ASeasonIsFinishedOnceFromAPassLeftOpen) {
    // A rookie without points has reached no stage, so there is nothing left to take. The finish
    // button is there at once, and letting it go finishes without the warning met in the test
    // above.
    StartAs(players::Rookie());
    const int ended = Player().Season->seasonID;
    clock().Advance(Season::current().expireTime - Application::serverTime() + 2);
    WaitUntil([] { return Season::current().complited.value(); }, "the season's end");

    OPEN_SEASON_PASS();
    // Both positions are worked out while the pass is still at rest. Once the fingers are down the
    // screens start to move, and a point looked up then could lie elsewhere.
    const Vector2 finish = Hands::MiddleOf(WaitFor("finishButton"));
    const Vector2 shop = Hands::MiddleOf(WaitFor("button.addcoins"));
    // The shop's button is let go first, so that the shop is on its way when the finish comes.
    Hands::Press(finish, 0);
    Hands::Press(shop, 1);
    Hands::Lift(shop, 1);
    Hands::Lift(finish, 0);
    WaitUntil([ended] { return Player().Season->seasonID != ended; }, "the next season");
    WaitUntil([] { return UI::ScreenManager::Current<UI::ShopScreen>() && UI::ScreenManager::AllowChange(); },
              "the shop");

    Back();
    WaitUntil([] { return PassScreen() && UI::ScreenManager::AllowChange(); }, "the pass, left open");
    // On a season already left, this tap has just the closing of the screen to do. The count of
    // one below covers both taps on the button.
    Tap("finishButton");
    WaitUntil([] { return UI::ScreenManager::AllowChange() && !PassScreen(); }, "the hub");
    EXPECT_EQ(server().TimesAnswered("season.finish"), 1);
}

TEST_F(ProgressionJourney, AchievementRewardIsTakenOnceReady) {
    // Three wins are enough for the winner's first stage and not for its second, so the overlay is
    // there before the take and gone after it.
    StartAs(players::Rookie().WithStatistic(StatisticMetric::winsCount, 3));
    Pass(1);
    Picture("hub-achievements");
    Tap("ArchivesButton");
    WaitUntil([] { return AchievementsShown() && UI::ScreenManager::AllowChange(); }, "the achievements");
    Pass(0.5);
    Picture("achievements");
    // An assertion that stops the test, because without the overlay there is no button to tap and
    // the checks below would fail for a misleading reason.
    ASSERT_TRUE(Block(0).rewardShown());

    const int silver = server().player().silver;
    const int gold = server().player().gold;
    Tap("getRewardButton");
    Pass(1);
    EXPECT_EQ(server().player().career.achievementStages.at(AchivementID::winner), 1);
    EXPECT_EQ(server().player().silver, silver + 100);
    EXPECT_EQ(server().player().gold, gold + 5);
    EXPECT_EQ(Player().Consumables->Silver.value(), server().player().silver);
    EXPECT_FALSE(Block(0).rewardShown());
    Picture("achievement-taken");
}

// Three wins make the first block ready from the start. Four opened chests leave the third block
// one short, so that a single count on the server tips it over.
TEST_F(ProgressionJourney, AchievementReadyAfterCoverOrLiveCanBeTaken) {
    StartAs(players::Rookie()
                .WithStatistic(StatisticMetric::winsCount, 3)
                .WithStatistic(StatisticMetric::chestOpened, 4));
    Tap("ArchivesButton");
    WaitUntil([] { return AchievementsShown() && UI::ScreenManager::AllowChange(); }, "the achievements");
    Pass(0.5);

    // The cover makes AchievementsShown() null, which the next wait uses to tell that the settings
    // are really on top before the back key is pressed.
    UI::ScreenManager::TryPush<UI::Settings::SettingsScreen>();
    WaitUntil([] { return !AchievementsShown() && UI::ScreenManager::AllowChange(); }, "the cover");
    Back();
    WaitUntil([] { return AchievementsShown() && UI::ScreenManager::AllowChange(); }, "back again");
    Pass(0.5);
    ASSERT_TRUE(Block(0).rewardShown()) << "the overlay comes back with the screen";
    // Tapped through its block and not by name, since more than one block has a button for its
    // reward.
    Hands::Tap(Block(0).getRewardButton());
    Pass(1);
    EXPECT_EQ(server().player().career.achievementStages.at(AchivementID::winner), 1);

    // The third achievement counts opened chests; the fifth is opened behind the screen's back.
    server().Edit([](Server::World& world, Server::Player& player) {
        Server::CountStatistic(world, player, StatisticMetric::chestOpened);
    });
    // The count goes from 4 to 5 on the server, and the wait ends when the open screen shows it,
    // without being left or reopened.
    WaitUntil([] { return Block(2).rewardShown(); }, "the live stage");
    Pass(0.5);
    Picture("achievement-ready-live");
    Hands::Tap(Block(2).getRewardButton());
    Pass(1);
    EXPECT_EQ(server().player().career.achievementStages.at(AchivementID::chestOpen), 1);
}

TEST_F(ProgressionJourney, AchievementWhoseLastTakeIsUndoneShowsItsStageAgain) {
    // With three stages taken and wins enough for the fourth, the next take is the last one. The
    // client then marks the whole achievement as complete, and that is the state the refusal must
    // undo.
    StartAs(players::Rookie()
                .WithStatistic(StatisticMetric::winsCount, 1000)
                .With([](Server::World&, Server::Player& player) {
                    player.career.achievementStages[AchivementID::winner] = 3;
                }));
    Tap("ArchivesButton");
    WaitUntil([] { return AchievementsShown() && UI::ScreenManager::AllowChange(); }, "the achievements");
    Pass(0.5);

    server().RefuseNext("achivement.takeReward");
    Hands::Tap(Block(0).getRewardButton());
    // Lets the client mark the achievement complete first. Without this pause the wait below could
    // be met at once, by the state from before the tap, and the undo would go untested.
    Pass(0.3);
    WaitUntil([] { return !Player().Achivements->achivementData().at(0)->complited.value(); }, "the undo");
    ExpectReport("BackFail/achivement.takeReward");
    ExpectReport("execute failed achivement.takeReward");
    Pass(0.5);
    EXPECT_FALSE(Block(0).complitedLabel().bVisible());
    ASSERT_TRUE(Block(0).rewardShown());
    Picture("achievement-undone");

    // The refusal was good for one command, so the same tap now goes through and raises the stage
    // from 3 to 4.
    Hands::Tap(Block(0).getRewardButton());
    Pass(1);
    EXPECT_EQ(server().player().career.achievementStages.at(AchivementID::winner), 4);
    EXPECT_TRUE(Block(0).complitedLabel().bVisible());
    Picture("achievement-complete");
}

TEST_F(ProgressionJourney, PromoChestScreenFollowsTheChestsBought) {
    StartAs(players::Rookie().WithGold(5000).With(
        [](Server::World&, Server::Player& player) { player.shop.promoChestsBought = 2; }));
    Pass(1);
    Picture("hub-promo");
    Tap("PromoButton");
    WaitUntil([] { return PromoShown() && UI::ScreenManager::AllowChange(); }, "the promotion");
    Pass(0.5);
    Picture("promo");
    // The expected text is built from the same localization key, so the check holds in whatever
    // language the game runs. The bar follows the same pair of numbers: 2 of 5 chests are 40
    // percent.
    EXPECT_EQ(PromoShown()->banner().openCountLabel().text(),
              Localization::GetFormatetString("promo.chest.banner.opencount", 2, 5));
    EXPECT_EQ(PromoShown()->chestProgress().progress().barHolder().width(), UI::Percent(40));
    Back();
    WaitUntil([] { return UI::ScreenManager::AllowChange() && !PromoShown(); }, "the hub");

    // The promotion's chest is the shop's huge one.
    Tap("buttonShop");
    WaitUntil([] { return ShopShown() && UI::ScreenManager::AllowChange(); }, "the shop");
    ShopShown()->ScrollToSection(UI::ShopSectionID::chests);
    Pass(1);
    Hands::Tap(*ChestsOnSale().chests().at(2));
    WaitFor("BuyButton");
    Pass(0.5);
    Tap("BuyButton");
    WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the first reward");
    Pass(1.2);
    // The steps of ACCEPT_REVEAL written out, because the picture has to be taken after the last
    // reward and before Accept is tapped.
    while (Reveal() && Reveal()->rewardBlock()) {
        Hands::Tap(Vector2(200, 360));
        Pass(1.6);
    }
    WaitUntil([] { return Reveal() && Reveal()->acceptButton().isButtonActive(); }, "Accept");
    Picture("promo-chest-reveal");
    Tap("button_accept");
    WaitUntil([] { return ShopShown() && UI::ScreenManager::AllowChange(); }, "back in the shop");
    // Server and client each keep a count, and both must have gone from 2 to 3 before the
    // promotion is opened again.
    EXPECT_EQ(server().player().shop.promoChestsBought, 3);
    EXPECT_EQ(Player().Promo->Action()->BoughtCount.value(), 3);
    Back();
    WaitUntil([] { return UI::ScreenManager::AllowChange() && !ShopShown(); }, "the hub");

    Tap("PromoButton");
    WaitUntil([] { return PromoShown() && UI::ScreenManager::AllowChange(); }, "the promotion");
    EXPECT_EQ(PromoShown()->banner().openCountLabel().text(),
              Localization::GetFormatetString("promo.chest.banner.opencount", 3, 5));
    EXPECT_EQ(PromoShown()->chestProgress().progress().barHolder().width(), UI::Percent(60));

    // The fourth comes while the screen is open.
    server().Edit([](Server::World& world, Server::Player& player) {
        // No chest is opened for this count, so the content handed in is an empty list of rewards.
        Json content = Json::Map{{"list", Json::List{}}};
        Server::CountPromoChest(world, player, ChestType::shop_huge, content);
    });
    WaitUntil([] { return Player().Promo->Action()->BoughtCount.value() == 4; }, "the fourth chest");
    EXPECT_EQ(PromoShown()->banner().openCountLabel().text(),
              Localization::GetFormatetString("promo.chest.banner.opencount", 4, 5));
    EXPECT_EQ(PromoShown()->chestProgress().progress().barHolder().width(), UI::Percent(80));
    Pass(0.5);
    Picture("promo-fourth");
}

TEST_F(ProgressionJourney, PromoScreenWithThePremiumCarOrWithoutItsEntry) {
    StartAs(players::Rookie().WithCar(CarPrefabID::newPremCar));
    Tap("PromoButton");
    WaitUntil([] { return PromoShown() && UI::ScreenManager::AllowChange(); }, "the promotion");
    Pass(0.5);
    EXPECT_FALSE(PromoShown()->chestProgress().bVisible()) << "the car is won";
    Picture("promo-car-owned");
    Back();

    // A game whose collection lacks the car shows the progress, as for a player without it.
    server().AlterNext("game.loadFullState", [](Json& state) {
        std::erase_if(state["playerState"]["cars"]["owned"].EditItems(), [](const Json& car) {
            return car.GetEnum<CarPrefabID>("id") == CarPrefabID::newPremCar;
        });
    });
    Restart();
    WaitForHome();
    // Proves that the altered state arrived. With the car still in the collection the screen would
    // hide its progress, as in the first half of the test.
    ASSERT_FALSE(Player().Cars->GetCar(CarPrefabID::newPremCar));
    Tap("PromoButton");
    WaitUntil([] { return PromoShown() && UI::ScreenManager::AllowChange(); }, "the promotion");
    EXPECT_TRUE(PromoShown()->chestProgress().bVisible());
    Pass(0.5);
    Picture("promo-without-car-entry");
}

// German and Russian run longest: every text of these screens must still fit.
TEST_F(ProgressionJourney, SeasonAchievementsAndPromoInGermanAndRussian) {
    StartAs(players::Rookie().WithSeasonProgress(25).WithStatistic(StatisticMetric::winsCount, 3));
    // Each round starts and ends on the hub, where the next one looks for SettingsButton. The
    // pictures carry the language in their names, so the second round does not reuse the names of
    // the first.
    for (const std::string language : {"de", "ru"}) {
        SCOPED_TRACE(language);
        Tap("SettingsButton");
        Tap("common.language");
        Tap("button." + language);
        WaitUntil([&language] { return Localization::prefix() == language; }, "the language");
        // Two steps back are needed: the first closes the language window, the second leaves the
        // settings.
        Back();
        WaitUntil([] { return !Find("ChooseLanguageWin"); }, "the language window to close");
        Back();
        WaitUntil([] { return UI::ScreenManager::AllowChange() && AtHome() && !PassScreen(); }, "the hub");
        Pass(0.5);

        OPEN_SEASON_PASS();
        TAP_CARD(0, true);
        WAIT_FOR_THE_HINT_TO_REST();
        Picture("season-pass-" + language);
        // The hint has to be gone before the tooltip opens, or both would be in the next picture.
        WaitUntil([] { return !Find("StageHint"); }, "the hint to go");
        Tap("infoButton");
        Pass(0.5);
        Picture("season-tooltip-" + language);
        Back();
        WaitUntil([] { return UI::ScreenManager::AllowChange() && !PassScreen(); }, "the hub");

        Tap("ArchivesButton");
        WaitUntil([] { return AchievementsShown() && UI::ScreenManager::AllowChange(); }, "the achievements");
        Pass(0.5);
        Picture("achievements-" + language);
        Back();
        WaitUntil([] { return UI::ScreenManager::AllowChange() && !AchievementsShown(); }, "the hub");

        Tap("PromoButton");
        WaitUntil([] { return PromoShown() && UI::ScreenManager::AllowChange(); }, "the promotion");
        Pass(0.5);
        Picture("promo-" + language);
        Back();
        WaitUntil([] { return UI::ScreenManager::AllowChange() && !PromoShown(); }, "the hub");
    }
}

// The late stages pay thousands of silver; their amounts must stay clear of the gold, below and on the
// overlay.
TEST_F(ProgressionJourney, LateAchievementStagesKeepTheirAmountsApart) {
    // Stage 3 of both achievements is seeded as taken, so their blocks show the fourth. The 600
    // chests also make the third block ready, which brings up the overlay checked at the end.
    StartAs(players::Rookie()
                .WithStatistic(StatisticMetric::winsCount, 200)
                .WithStatistic(StatisticMetric::chestOpened, 600)
                .With([](Server::World&, Server::Player& player) {
                    player.career.achievementStages[AchivementID::winner] = 3;
                    player.career.achievementStages[AchivementID::chestOpen] = 3;
                }));
    Tap("ArchivesButton");
    WaitUntil([] { return AchievementsShown() && UI::ScreenManager::AllowChange(); }, "the achievements");
    Pass(0.5);
    // Gold follows its amount: its text starts that far left of its icon.
    const auto apart = [](const UI::IconedLabel& silver, const UI::IconedLabel& gold) {
        // The silver ends at the right edge of its icon. An icon at 100 that is 20 wide ends at
        // 120; a gold icon at 200 with 60 of text starts at 140 and is clear, with 90 of text it
        // starts at 110 and overlaps.
        const float silverEnd = silver.Icon->v2Position().x + silver.Icon->v2Size().x;
        return silverEnd < gold.Icon->v2Position().x - gold.calculatedSize().x;
    };
    EXPECT_TRUE(apart(Block(0).silverLabel(), Block(0).goldLabel())) << "5000 silver and 100 gold";
    ASSERT_TRUE(Block(2).rewardShown());
    EXPECT_TRUE(apart(Block(2).getRewardSilverLabel(), Block(2).getRewardGoldLabel()))
        << "the same on the overlay";
    Picture("achievements-late-stages");
}

}  // namespace Tavro
