/*
 * Checks the smaller parts of the player, such as currencies, level, arena, flags, promotions,
 * rewards, sessions, offers and reminders, and how they move together. A test typically loads the
 * state, sends events through Push() or calls a component directly, and then reads the components
 * back. Where time matters it is moved with RunFor() or SetServerTime(), so expiry times are set
 * relative to the server time. Reminders work the other way round: a request is raised as an
 * event, and the components fill it in.
 */
#include <gmock/gmock.h>

#include "framework/application.h"
#include "game/game.h"
#include "game/meta/car_collection.h"
#include "game/meta/season.h"
#include "game/player/career.h"
#include "game/player/cars_collection.h"
#include "game/player/chests.h"
#include "game/player/collectables.h"
#include "game/player/common_data.h"
#include "game/player/consumables.h"
#include "game/player/flags.h"
#include "game/player/leveling.h"
#include "game/player/mailbox.h"
#include "game/player/player_cards.h"
#include "game/player/player_notifications.h"
#include "game/player/player_state.h"
#include "game/player/promo.h"
#include "game/player/shop_offers.h"
#include "game/rewards/get_reward.h"
#include "game/system_dialogs.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using PlayerModel = GameTest;

TEST_F(PlayerModel, AnOverdraftStopsAtZeroAndIsReported) {
    Load();
    // The small state holds 100 gold, so 150 would leave -50; the balance stops at 0 instead.
    Player().Consumables->Reduce(Currency::gold, 150);
    EXPECT_EQ(Player().Consumables->Gold, 0);
    ExpectReport("reduce gold: delta bigger than oldGold");
}

TEST_F(PlayerModel, TheLevelFollowsTheExperienceAndStopsAtBothEnds) {
    Load();
    std::vector<int> levels;
    // Binding reports the present level at once, which is the leading 1 in the list below.
    Player().Leveling->level.BindObserver(owner, [&](int level) { levels.push_back(level); });
    // Each level passed is heard on its own. The 160 points land exactly on 250, the start of
    // level 3, so -1 is enough to fall back to 2. The -1000 stops at the bottom, and the second
    // INT32_MAX has to be capped where a plain sum would overflow.
    for (const int delta : {160, -1, -1000, INT32_MAX, INT32_MAX}) {
        Player().Leveling->AddExpa(delta);
    }
    EXPECT_THAT(levels, ElementsAre(1, 2, 3, 2, 1, 2, 3, 4));
    EXPECT_EQ(Player().Leveling->currentRange.value(), (Range<int>{500, INT32_MAX}));

    // The new table has two levels, the second starting at 1000. It is set before the list is
    // cleared, so only the fall is recorded.
    Player().Leveling->SetInitData(Json::Parse("[0, 1000]"));
    levels.clear();
    // The experience stands at its cap, INT32_MAX, so this takes it to exactly 0.
    Player().Leveling->AddExpa(-INT32_MAX);
    EXPECT_THAT(levels, ElementsAre(2, 1));
    EXPECT_EQ(Player().Leveling->currentRange.value(), (Range<int>{0, 1000}));
    // With an empty table, level 1 covers the whole range.
    Player().Leveling->SetInitData(Json::Parse("[]"));
    EXPECT_EQ(Player().Leveling->GetLevelRange(1), (Range<int>{0, INT32_MAX}));
}

TEST_F(PlayerModel, ARatingMovesTheArenaAndTheLadderButNeverLowersTheHighestArena) {
    Load();
    const CommonData& common = *Player().Common;
    // Raises the highest arena to 3, which the drop to arena 1 below must leave alone. The
    // ladder's count does follow the rating down, from 4 to 2.
    Push("player.rating.changed", R"({"r": 810, "a": 3})");
    EXPECT_EQ(Player().Career->LadderData->UntakedCount, 4);
    Push("player.rating.changed", R"({"r": 250, "a": 1})");
    EXPECT_EQ(
        std::tuple(common.arenaIndex.value(), common.arena.value()->maxRating, common.maxArenaIndex.value()),
        std::tuple(1, 400, 3));
    EXPECT_EQ(Player().Career->LadderData->UntakedCount, 2);
}

TEST_F(PlayerModel, PushedEventsKeepTheSmallComponentsCurrent) {
    // One chest short of the limit: the button still shows at 4 and goes away when the push below
    // brings the count to 5.
    playerJson()["promo"] = J(R"({"action": {"id": 2, "cnt": 4}})");
    Load();
    const PlayerState& player = Player();
    constexpr auto kBoth = PlayerFlagFeature::cardsInstall | PlayerFlagFeature::cardsUpgrade;
    EXPECT_FALSE(player.Flags->GetFlag(kBoth));
    EXPECT_TRUE(player.Promo->offersHubButton());

    // 3072 is 1024 + 2048, one bit for each of the two flags. The next push clears another scope
    // and must not touch them.
    Push("player.flag.changed", R"({"scp": 3, "flg": 3072})");
    Push("player.flag.changed", R"({"scp": 7, "flg": 0})");
    Push("promo.feb22.cnt", R"({"cnt": 5})");
    Push("player.notifications.new", R"({"notification": {"type": 1, "id": 7}})");
    Push("clan.donate.accept", R"({"c": 4, "cnt": 2})");
    // No card has the id 5000; the push has to pass without upsetting the events after it.
    Push("clan.donate.accept", R"({"c": 5000, "cnt": 2})");
    Push("championship.forcedEnded", R"({"cid": 31})");
    Push("championship.forcedEnded", R"({"cid": 32})");
    // The second reward adds 5 to the 100 gold of the small state, hence 105 below.
    Push("championship.ended", R"({"rewards": {"reward0": {"_t": 19}, "reward1": {"_t": 11, "count": 5}}})");

    EXPECT_TRUE(player.Flags->GetFlag(kBoth));
    EXPECT_FALSE(player.Promo->offersHubButton());
    EXPECT_EQ(player.Mailbox->unreadCount, 2);
    EXPECT_TRUE(player.Cards->storage.GetCard(CardID::engine_l6)->isNew());
    EXPECT_EQ(player.Consumables->Tickets, 3);
    EXPECT_EQ(player.Consumables->Gold, 105);
}

TEST_F(PlayerModel, OnlyAKnownPromotionRunsAndCountsItsChests) {
    Load();
    // No action, an action that is no map, and ids on either side of the known 1 and 2.
    for (const char* unknown :
         {"{}", R"({"action": 2})", R"({"action": {"id": 0}})", R"({"action": {"id": 3}})"}) {
        const auto promo = Make<Promo>();
        promo->Parse(J(unknown));
        EXPECT_FALSE(promo->Action()) << unknown;
        EXPECT_FALSE(promo->offersHubButton()) << unknown;
    }
    const auto promo = Make<Promo>();
    // Gives no count, and the button is offered all the same, as for a count below the limit.
    promo->Parse(J(R"({"action": {"id": 1}})"));
    EXPECT_EQ(promo->Action()->Id, PromoID::NewYear22);
    EXPECT_TRUE(promo->offersHubButton());
    Push("promo.ny22.cnt", R"({"cnt": 5})");
    EXPECT_FALSE(promo->offersHubButton());
}

TEST_F(PlayerModel, SilentRewardsAreAllGrantedAndTheFirstChestIsRevealedWhenScreensAllow) {
    struct Dialogs : Object, SystemDialogs {
        // The result tells the game whether the chest was shown. While locked is true the answer
        // is false, and the game has to ask again later.
        bool TryRevealChest(const GetChest& chest) override {
            if (!locked) {
                revealed.push_back(chest.chest.type);
            }
            return !locked;
        }
        void AskToBuy(const std::string&, const std::string&, const std::string&, Callback<>) override {}
        void ShowNotice(const std::string&, const std::string&) override {}

        bool locked = true;
        std::vector<ChestType> revealed;
    };
    const auto dialogs = Make<Dialogs>();
    // Has to be in place before the rewards arrive, as the reveal goes through it.
    Game::SetDialogs(dialogs);
    Load();
    // The unknown kind 99 stands first so that the later checks prove the rest of the list is
    // still granted. Two chests come with contents: both contents are granted, but only the first
    // chest, type 11, is revealed.
    Push("player.reward.silent", R"({"lst": [
        {"_t": 99}, {"_t": 14, "carID": 2, "cmp": 500, "gld": 1},
            {"_t": 15, "carID": 1, "varID": 1, "gld": 1},
        {"_t": 16, "chest": {"type": 11}, "content": {"list": [{"_t": 13, "cid": 3, "c": 1, "e": 12}]}},
        {"_t": 16, "chest": {"type": 10}, "content": {"list": [{"_t": 18, "discID": 200, "cmp": 7}]}},
        {"_t": 14, "carID": 77}, {"_t": 21, "c": 1}]})");

    const PlayerState& player = Player();
    EXPECT_EQ(J(DescribePlayer())["wallet"], J("[1507, 600, 5, 3]"));
    EXPECT_EQ(player.Cards->storage.GetCard(CardID::engine_l4)->cardsCount, 12);
    EXPECT_TRUE(player.Cars->GetVariant(CarPrefabID::VwGolfGT6, 1)->opened());
    EXPECT_NE(player.Cars->GetVariant(CarPrefabID::CobraMustang, 0)->discFront(), 0);
    // The mustang was the one car still waiting in this collection, so the reward must have opened
    // it.
    EXPECT_EQ(GarageCollections::All().at(0)->UntakedCount, 0);
    EXPECT_TRUE(player.Collectables->discs.IsOpened(200));
    EXPECT_TRUE(player.Collectables->paints.IsOpened(9));
    // 265 would become 9 if cut to eight bits, and paint 9 is open; the id has to be compared in
    // full.
    EXPECT_FALSE(player.Collectables->paints.IsOpened(9 + 256));

    // Gives the game time to try while the screens are locked, so that the reveal below comes from
    // a later attempt.
    RunFor(0.2);
    dialogs->locked = false;
    RunFor(0.2);
    EXPECT_THAT(dialogs->revealed, ElementsAre(ChestType::random_rare));
}

TEST_F(PlayerModel, TheSessionCountsWholeDaysSinceTheFirstStartUpTo999) {
    Load();
    // The small state carries no "session": an old account that is not on its first session.
    EXPECT_FALSE(Player().Session().IsFirst);
    EXPECT_EQ(Player().Session().firstStartTime, 0);
    EXPECT_EQ(Player().Session().DaysCount(), 999);

    // Read once for all cases. The clock must stand still during the loop, since 86399 is a single
    // second short of a full day.
    const int now = Application::serverTime();
    // Seconds since the first start, and the days expected. Days are rounded down, so 998 * 86400
    // + 1 gives 998, and 1000 days are capped at 999.
    const std::pair<int, int> cases[] = {
        {0, 0}, {86399, 0}, {86400, 1}, {998 * 86400 + 1, 998}, {999 * 86400, 999}, {1000 * 86400, 999},
    };
    for (const auto& [ago, days] : cases) {
        EXPECT_EQ((PlayerSession{true, now - ago}.DaysCount()), days) << ago;
    }
}

TEST_F(PlayerModel, SpecialOffersSellOutAndExpire) {
    Load();
    const SpecialOffers& special = Player().Shop->specialOffers;
    Json offer = J(R"({"def": {"id": 50, "bnd": [{"cnt": 3}, {"cnt": 1}]}, "state": {"cnt": [2]}})");
    // Two seconds ahead, so that RunFor(3) passes it.
    offer["state"]["expr"] = Application::serverTime() + 2;
    server.Push("shop.special.added", Json::Map{{"offer", offer}});
    // The same offer again makes a second entry with id 50. The change below reaches only the
    // first of them.
    server.Push("shop.special.added", Json::Map{{"offer", offer}});
    // Five bought of a limit of three is cut to 3. With the second product at 1 of 1, the offer is
    // sold out.
    Push("shop.special.bindingCnaged", R"({"oid": 50, "cnt": [5, 1]})");
    EXPECT_EQ(special.offers().at(0)->products().at(0)->boughtCount, 3);
    EXPECT_TRUE(special.offers().at(0)->complited());
    EXPECT_FALSE(special.offers().at(1)->complited());

    RunFor(3);
    EXPECT_EQ(special.activeOffersCount, 0);
    EXPECT_THAT(Queued(), ElementsAre("shop.CheckExpiredSpecial"));
}

TEST_F(PlayerModel, RemindersFitTheState) {
    // Brings the path near enough to its next stage for the winsLeft reminder, which is absent
    // from the test with the unedited state.
    playerJson()["career"]["path"]["scr"] = 16;
    Load();
    Player().Chests->slots[0]->StartOpeningChest(Application::serverTime() - 3000);
    Player().Chests->slots[1]->StartOpeningChest(Application::serverTime() - 5000);
    Notifications::NotificationRequest request;
    // The request goes out empty, and whoever listens to the event adds its own reminders.
    Notifications::NotificationManager::onNotifictionRequest.Raise(request);

    std::vector<std::string> types;
    for (const auto& reminder : request.notifications) {
        types.push_back(reminder->type);
        EXPECT_NE(reminder->title(), reminder->text());
    }
    // An assertion that ends the test here, because the index used next relies on the list having
    // this length.
    ASSERT_THAT(types, ElementsAre("player.needToReturn", "season.ended", "personalChest.opened",
                                   "personalChest.opened", "championPath.winsLeft", "playerClan.comeback",
                                   "shopOffers.daily.new"));
    // Counted in seconds from now, not as a server time.
    EXPECT_EQ(request.notifications[2]->fireTime, 1010);
}

TEST_F(PlayerModel, RemindersLeaveOutWhatDoesNotApply) {
    Load();
    // Eight wins short of the path's next stage, and past the season's end.
    Application::SetServerTime(Application::serverTime() + 8 * CYCLE_LENGH);
    // The clock was set by hand, so the game needs to run a little before it notices that the
    // season is over.
    RunFor(1.5);
    ASSERT_TRUE(Season::current().complited);
    Notifications::NotificationRequest request;
    Notifications::NotificationManager::onNotifictionRequest.Raise(request);

    std::vector<std::string> types;
    for (const auto& reminder : request.notifications) {
        types.push_back(reminder->type);
    }
    ASSERT_THAT(types, ElementsAre("player.needToReturn", "personalChest.idle", "personalChest.opened",
                                   "playerClan.comeback", "shopOffers.daily.new"));
    // Entries 1 and 2 are the two chest reminders. Their delay is checked as a span, from 10
    // minutes to one second under an hour, not as a fixed number.
    for (const std::size_t chest : {1, 2}) {
        EXPECT_THAT(request.notifications[chest]->fireTime,
                    testing::AllOf(testing::Ge(600), testing::Le(3599)));
    }
    // A chest that waits to be started matters less than one that is ready to be taken.
    EXPECT_EQ(request.notifications[1]->importance, Notifications::NotificationImportance::normal);
    EXPECT_EQ(request.notifications[2]->importance, Notifications::NotificationImportance::high);
}

}  // namespace
}  // namespace Tavro
