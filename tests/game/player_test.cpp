/*
 * Covers the player model broadly: money, levels, cards, decks, cars, chests, career, quests, shop
 * offers, reminders and account binding. A test edits the JSON first if it needs a special start,
 * calls Load(), then acts through pushed messages, the clock or direct calls, and reads the live
 * objects or the commands left in the queue. Several tests collect observer calls in a list, so
 * they fix the order and number of notices as well as the end state.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "commands/meta/car_collection.h"
#include "commands/meta/season.h"
#include "commands/rewards/get_reward.h"
#include "engine/platform/platform.h"
#include "engine/services/local_services.h"
#include "framework/application.h"
#include "framework/services/community.h"
#include "game/game.h"
#include "game/player/career.h"
#include "game/player/cars_collection.h"
#include "game/player/chests.h"
#include "game/player/collectables.h"
#include "game/player/common_data.h"
#include "game/player/consumables.h"
#include "game/player/flags.h"
#include "game/player/leveling.h"
#include "game/player/mailbox.h"
#include "game/player/personal_quests.h"
#include "game/player/player_achivements.h"
#include "game/player/player_cards.h"
#include "game/player/player_notifications.h"
#include "game/player/player_state.h"
#include "game/player/promo.h"
#include "game/player/season_progress.h"
#include "game/player/shop_offers.h"
#include "game/player/social_data.h"
#include "game/player/statistic.h"
#include "game/prefs/game_prefs.h"
#include "game/system_dialogs.h"
#include "race/cards/cards.h"
#include "rules/account_id.h"
#include "rules/race/race_result.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PlayerModel = GameTest;

// Copies the current State of each item into a vector, so one matcher can compare a whole row of
// slots or stages. decay_t strips reference and const from value(), leaving an element type that a
// vector can store. items[0] stands only inside decltype and is never evaluated, so an empty list
// gives an empty result.
template <class Items>
auto StatesOf(const Items& items) {
    std::vector<std::decay_t<decltype(items[0]->State.value())>> states;
    for (const auto& item : items) {
        states.push_back(item->State.value());
    }
    return states;
}

TEST_F(PlayerModel, AnOverdraftStopsAtZeroAndIsReported) {
    Load();
    // The debit is larger than the gold held. It is not refused: the balance goes to 0 and the
    // report tells of the shortfall.
    Player().Consumables->Reduce(Currency::gold, 150);
    EXPECT_EQ(Player().Consumables->Gold, 0);
    ExpectReport("reduce gold: delta bigger than oldGold");
}

TEST_F(PlayerModel, TheLevelFollowsTheExperienceAndStopsAtBothEnds) {
    Load();
    std::vector<int> levels;
    Player().Leveling->level.BindObserver(owner, [&](int level) { levels.push_back(level); });
    // The observer is called on binding, which gives the first 1. 160 then lifts the level through
    // 2 to 3, one notice a step, and losing a single point drops it to 2, so 160 lands exactly on
    // an edge. -1000 ends at 1, the first INT32_MAX passes 2, 3 and 4, and the second must neither
    // overflow the sum nor raise another notice.
    for (const int delta : {160, -1, -1000, INT32_MAX, INT32_MAX}) {
        Player().Leveling->AddExpa(delta);
    }
    EXPECT_THAT(levels, ElementsAre(1, 2, 3, 2, 1, 2, 3, 4));
    EXPECT_EQ(Player().Leveling->currentRange.value(), (Range<int>{500, INT32_MAX}));

    Player().Leveling->SetInitData(Json::Parse("[0, 1000]"));
    // Cleared after the new table is set, so 2 and 1 both come from AddExpa. The way down from the
    // old level 4 skips 3, which a table of two entries does not have.
    levels.clear();
    Player().Leveling->AddExpa(-INT32_MAX);
    EXPECT_THAT(levels, ElementsAre(2, 1));
    EXPECT_EQ(Player().Leveling->currentRange.value(), (Range<int>{0, 1000}));
    // Even with an empty table level 1 has a range, from 0 up to INT32_MAX.
    Player().Leveling->SetInitData(Json::Parse("[]"));
    EXPECT_EQ(Player().Leveling->GetLevelRange(1), (Range<int>{0, INT32_MAX}));
}

TEST_F(PlayerModel, ARatingMovesTheArenaAndTheLadderButNeverLowersTheHighestArena) {
    Load();
    const CommonData& common = *Player().Common;
    Push("player.rating.changed", R"({"r": 810, "a": 3})");
    EXPECT_EQ(Player().Career->LadderData->UntakedCount, 4);
    // The arena and the ladder follow the rating down, the untaken count falling from 4 to 2,
    // while maxArenaIndex keeps the 3 of the earlier message.
    Push("player.rating.changed", R"({"r": 250, "a": 1})");
    EXPECT_EQ(
        std::tuple(common.arenaIndex.value(), common.arena.value()->maxRating, common.maxArenaIndex.value()),
        std::tuple(1, 400, 3));
    EXPECT_EQ(Player().Career->LadderData->UntakedCount, 2);
}

TEST_F(PlayerModel, PushedEventsKeepTheSmallComponentsCurrent) {
    playerJson()["promo"] = J(R"({"action": {"id": 2, "cnt": 4}})");
    Load();
    const PlayerState& player = Player();
    constexpr auto kBoth = PlayerFlagFeature::cardsInstall | PlayerFlagFeature::cardsUpgrade;
    EXPECT_FALSE(player.Flags->GetFlag(kBoth));
    EXPECT_TRUE(player.Promo->offersHubButton());

    // 3072 is 1024 + 2048, two bits for the two flags joined in kBoth. The next message has no
    // bits set but names scope 7, so it must leave those of scope 3 alone.
    Push("player.flag.changed", R"({"scp": 3, "flg": 3072})");
    Push("player.flag.changed", R"({"scp": 7, "flg": 0})");
    // The count goes from 4 to 5, and at 5 the hub button is no longer offered.
    Push("promo.feb22.cnt", R"({"cnt": 5})");
    Push("player.notifications.new", R"({"notification": {"type": 1, "id": 7}})");
    Push("clan.donate.accept", R"({"c": 4, "cnt": 2})");
    Push("clan.donate.accept", R"({"c": 5000, "cnt": 2})");
    Push("championship.forcedEnded", R"({"cid": 31})");
    Push("championship.forcedEnded", R"({"cid": 32})");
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
    // The cases are no action, an action that is not an object, and the ids 0 and 3 on either side
    // of the known 1 and 2. A new Promo for each keeps one result from reaching the next.
    for (const char* unknown :
         {"{}", R"({"action": 2})", R"({"action": {"id": 0}})", R"({"action": {"id": 3}})"}) {
        const auto promo = Make<Promo>();
        promo->Parse(J(unknown));
        EXPECT_FALSE(promo->Action()) << unknown;
        EXPECT_FALSE(promo->offersHubButton()) << unknown;
    }
    // This Promo is not the player's own, yet it hears the pushed count. Without a cnt in the JSON
    // the button is offered, and a count of 5 ends that.
    const auto promo = Make<Promo>();
    promo->Parse(J(R"({"action": {"id": 1}})"));
    EXPECT_EQ(promo->Action()->Id, PromoID::NewYear22);
    EXPECT_TRUE(promo->offersHubButton());
    Push("promo.ny22.cnt", R"({"cnt": 5})");
    EXPECT_FALSE(promo->offersHubButton());
}

TEST_F(PlayerModel, SilentRewardsAreAllGrantedAndTheFirstChestIsRevealedWhenScreensAllow) {
    struct Dialogs : Object, SystemDialogs {
        // Answers false while locked and records nothing, which tells the caller that the chest
        // was not shown. The test relies on a later retry, since the chest has to turn up once
        // locked is cleared.
        bool TryRevealChest(const GetChest& chest) override {
            if (!locked) {
                revealed.push_back(chest.chest.type);
            }
            return !locked;
        }

        bool locked = true;
        std::vector<ChestType> revealed;
    };
    const auto dialogs = Make<Dialogs>();
    Game::SetDialogs(dialogs);
    Load();
    // Type 99 comes first and must not keep the rewards behind it from being granted. Cards and
    // discs that lie inside a chest's content count as rewards too.
    Push("player.reward.silent", R"({"lst": [
        {"_t": 99}, {"_t": 14, "carID": 2, "cmp": 500, "gld": 1},
            {"_t": 15, "carID": 1, "varID": 1, "gld": 1},
        {"_t": 16, "chest": {"type": 11}, "content": {"list": [{"_t": 13, "cid": 3, "c": 1, "e": 12}]}},
        {"_t": 16, "chest": {"type": 10}, "content": {"list": [{"_t": 18, "discID": 200, "cmp": 7}]}},
        {"_t": 14, "carID": 77}, {"_t": 21, "c": 1}]})");

    const PlayerState& player = Player();
    // The two cmp amounts go to different balances: the 500 marked gld is in the 600, which fits
    // 100 gold held before, and the unmarked 7 is in the 1507.
    EXPECT_EQ(J(DescribePlayer())["wallet"], J("[1507, 600, 5, 3]"));
    // The chest's cards are in place while the dialogs are still locked, so granting does not wait
    // for the reveal.
    EXPECT_EQ(player.Cards->storage.GetCard(CardID::engine_l4)->cardsCount, 12);
    EXPECT_TRUE(player.Cars->GetVariant(CarPrefabID::VwGolfGT6, 1)->opened());
    EXPECT_NE(player.Cars->GetVariant(CarPrefabID::CobraMustang, 0)->discFront(), 0);
    EXPECT_EQ(GarageCollections::All().at(0)->UntakedCount, 0);
    EXPECT_TRUE(player.Collectables->discs.IsOpened(200));
    EXPECT_TRUE(player.Collectables->paints.IsOpened(9));
    // 9 + 256 has the same low byte as 9, so this check fails if ids are cut to 8 bits.
    EXPECT_FALSE(player.Collectables->paints.IsOpened(9 + 256));

    // During the first 0.2 seconds a reveal is refused, during the next it is accepted. Two chests
    // were pushed, yet only one may be shown in that time.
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

    const int now = Application::serverTime();
    // Days are rounded down: 86399 seconds give 0 and 86400 give 1. The last two cases sit at the
    // cap, where 999 and 1000 days both give 999.
    const std::pair<int, int> cases[] = {
        {0, 0}, {86399, 0}, {86400, 1}, {998 * 86400 + 1, 998}, {999 * 86400, 999}, {1000 * 86400, 999},
    };
    for (const auto& [ago, days] : cases) {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((PlayerSession{true, now - ago}.DaysCount()), days) << ago;
    }
}

TEST_F(PlayerModel, AnUpgradeNeedsCopiesSilverAndALevelToGo) {
    playerJson()["consumables"]["silver"] = 0;
    Load();
    PlayerOwnedCard& card = *Player().Cards->storage.GetCard(CardID::engine_l4);
    // readyToUpgrade depends on copies and level but not on silver, so it is true here with 0
    // silver. TryUpgrade is what the lack of silver stops, and no command is queued. At the top
    // level even 100000 copies do not make the card ready.
    EXPECT_TRUE(card.readyToUpgrade);
    card.TryUpgrade();
    EXPECT_THAT(Queued(), IsEmpty());
    card.CorrectValues(card.prefab->upgradeTable.maxLevel, 100000);
    EXPECT_FALSE(card.readyToUpgrade);
}

TEST_F(PlayerModel, ACardOpensOnceAndAnUndoneUpgradeCanBeTriedAgain) {
    Load();
    std::vector<std::string> events;
    // Builds a listener that notes the event name with the card's level and newness at the moment
    // of the call, so the list shows what a subscriber would have read then.
    const auto hear = [&](const char* event) {
        return [&events, event](PlayerOwnedCard& card) {
            events.push_back(fmt::format("{} {} {}", event, card.level.value(), card.isNew()));
        };
    };
    PlayerOwnedCard::onAnyCardOpened.Subscribe(owner, hear("opened"));
    PlayerOwnedCard::onAnyCardUpdated.Subscribe(owner, hear("updated"));

    PlayerOwnedCard& fresh = *Player().Cards->storage.GetCard(CardID::engine_l6);
    // The first copies open the card and raise opened with isNew() true, while the third copy
    // raises nothing. The first Lookup ends the newness and raises opened again, now with false,
    // and the second is silent.
    fresh.IncremenrCount(2);
    fresh.IncremenrCount(1);
    fresh.Lookup();
    fresh.Lookup();
    EXPECT_EQ(fresh.cardsCount, 3);

    PlayerOwnedCard& card = *Player().Cards->storage.GetCard(CardID::engine_l4);
    // Taken before the upgrade, so that it is the price of the level being left.
    const UpgradeCost cost = card.upgradeCost();
    EXPECT_EQ(card.UpgradeAction(), cost.silverCount);
    // The deck's figures are read again on hearing of it, so the level is back by then.
    card.CorrectValues(1, 3);
    EXPECT_TRUE(card.readyToUpgrade);
    // The level is already 1, so this correction raises no event and only takes the copies away.
    // UpgradeAction goes ahead without them, and the count stays at 0 instead of turning negative.
    card.CorrectValues(1, 0);
    card.UpgradeAction();
    EXPECT_EQ(card.cardsCount, 0);
    EXPECT_THAT(events, ElementsAre("opened 1 true", "opened 1 false", "updated 2 false", "updated 1 false",
                                    "updated 2 false"));
}

TEST_F(PlayerModel, ACardWithCopiesIsOwnedAndOneTheCatalogueLacksIsOnlyListed) {
    Json& owned = playerJson()["cards"]["owned"]["list"];
    // Only copies are stored here, no level, and that is enough: the card loads as owned at level
    // 1.
    owned.Append(Json::Map{{"id", static_cast<int>(CardID::engine_v8)}, {"count", 3}});
    owned.Append(Json::Map{{"id", 1000}, {"level", 1}, {"count", 100000}});
    Load();
    const CardsStorage& storage = Player().Cards->storage;
    EXPECT_EQ(storage.GetCard(CardID::engine_v8)->level, 1);

    const PlayerOwnedCard& stray = *storage.cards().back();
    EXPECT_EQ(stray.prefab, nullptr);
    EXPECT_EQ(storage.GetCard(stray.id), nullptr);
    // The 100000 copies exceed the 99999 asked for, so the count alone would allow an upgrade. The
    // card must still not be ready, as it has no prefab.
    EXPECT_EQ(stray.upgradeCost().cardCount, 99999);
    EXPECT_EQ(stray.upgradeCost().silverCount, 999999);
    EXPECT_FALSE(stray.readyToUpgrade);
}

TEST_F(PlayerModel, ACarOpensOnceOnItsStockDiscsAndEveryRepaintIsHeard) {
    Json& golf = playerJson()["cars"]["owned"].EditItems().at(0);
    // 300 does not fit in 8 bits and is read back as 300 - 256 = 44.
    golf["var"].EditItems().at(0)["df"] = 300;
    golf["var"].EditItems().at(0)["a"] = 3;
    // The car has no variant 7, so loading falls back to variant 0.
    golf["av"] = 7;
    Load();
    CarsCollection& cars = *Player().Cars;
    int opened = 0;
    cars.OnAnyCarOpened.Subscribe(owner, [&] { ++opened; });
    PlayerCarData& vw = *cars.GetCar(CarPrefabID::VwGolfGT6);
    EXPECT_EQ(vw.activeVariant.value(), vw.variantsConfig().at(0));
    EXPECT_EQ(vw.activeVariant.value()->discFront(), 44);
    EXPECT_EQ(vw.GetCarData().visualData.aerography, 0);

    PlayerCarData& mustang = *cars.GetCar(CarPrefabID::CobraMustang);
    // Copied from the catalogue before the car opens, so the opened car is compared with the
    // default look and not with itself.
    const CarVisual stock = mustang.carPrefab.GetVariantDesc(0)->defaultVisual;
    mustang.OpenCar();
    mustang.OpenCar();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(std::pair(mustang.variantsConfig()[0]->discFront(), mustang.variantsConfig()[0]->discRear()),
              std::pair(stock.discFront, stock.discRear));

    int variants = 0;
    // Binding calls the observer once, and that is the one call counted. Choosing the active
    // variant 0 again or the missing 9 must add none, whereas setting the same paint again does
    // raise onChanged.
    mustang.activeVariant.BindObserver(owner, [&] { ++variants; });
    mustang.SetActiveVariant(0);
    mustang.SetActiveVariant(9);
    int repaints = 0;
    CarVariantConfig& look = *mustang.variantsConfig()[0];
    look.onChanged.Subscribe(owner, [&] { ++repaints; });
    look.SetPaintBody(look.paintBody());
    EXPECT_EQ(std::pair(variants, repaints), std::pair(1, 1));
}

TEST_F(PlayerModel, AGarageCollectionCountsTheOwnedCarsThatAreStillToOpen) {
    // Another kind, and ids without a slot, are left out; an id taken again counts for both.
    for (const char* other :
         {R"({"_t": 10, "_i": 1, "carClass": 2, "_list": [{"cid": 9, "wht": 2}]})",
          R"({"_t": 11, "_i": 2, "carClass": 3})", R"({"_t": 10, "_i": 256, "carClass": 4})",
          R"({"_t": 10, "_i": -1, "carClass": 4})"}) {
        state["carsCol"]["grg"].Append(J(other));
    }
    Load();
    const auto& all = GarageCollections::All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(std::pair(all[0]->CarClass, all[1]->CarClass), std::pair(CarClass::A, CarClass::A1));
    EXPECT_EQ(GarageCollections::GetByCarClass(CarClass::A1), all[1].get());
    EXPECT_EQ(GarageCollections::GetByCarClass(CarClass::B), nullptr);

    // Of the golf (opened), the mustang (not opened) and the gt86 (not owned), only the mustang waits.
    GarageCollection& collection = *all[0];
    EXPECT_EQ(std::tuple(collection.Id, collection.MinArena, collection.KeysCount), std::tuple(1, 1, 3));
    ASSERT_EQ(collection.GetUntakedCars().size(), 1u);
    EXPECT_EQ(collection.GetUntakedCars()[0].PrefabID, CarPrefabID::CobraMustang);
    // An item is found even for a car the player does not own, but not for one outside the
    // collection.
    EXPECT_EQ(collection.GetItemByCar(CarPrefabID::Gt86)->PrefabID, CarPrefabID::Gt86);
    EXPECT_EQ(collection.GetItemByCar(CarPrefabID::Mazda3), nullptr);
    EXPECT_EQ(all[1]->UntakedCount, 0);

    std::vector<int> counts;
    collection.UntakedCount.BindObserver(owner, [&](int count) { counts.push_back(count); });
    // Closing and opening a car that this collection does not hold must not move its count. The
    // observer hears 1 on binding and 0 when the mustang opens, with nothing between.
    PlayerCarData& mazda = *Player().Cars->GetCar(CarPrefabID::Mazda3);
    mazda.CloseCar();
    mazda.OpenCar();
    Player().Cars->GetCar(CarPrefabID::CobraMustang)->OpenCar();
    EXPECT_THAT(counts, ElementsAre(1, 0));
    EXPECT_THAT(collection.GetUntakedCars(), IsEmpty());
}

TEST_F(PlayerModel, ADeckTakesOnlyWhatFitsAndFindsRoomForEquipment) {
    Load();
    Deck& deck = Player().Cards->activeDeck();
    const CardPrefab* tires = Cards::GetPrefab(CardID::tires_slick);
    const CardPrefab* cooler = Cards::GetPrefab(CardID::coller_air);
    // Refusals come in two kinds: a known slot that does not take this card returns false, while
    // the value 109, which names no slot, throws.
    EXPECT_FALSE(deck.TrySetCard(DeckSlot::nitro, tires));
    EXPECT_FALSE(deck.TrySetCard(DeckSlot::equipment_3, tires));
    EXPECT_THROW(deck.TrySetCard(DeckSlot{109}, cooler), std::out_of_range);
    EXPECT_EQ(FilterByDeck(Player().Cards->storage.cards(), deck).size(), 3);

    EXPECT_EQ(deck.GetReleaseSlot(*cooler), DeckSlot::error);
    // Starts at 1 because the first equipment slot is not offered while others are free. Each pass
    // fills the slot that GetTargetSlot names, so the next must get the following one, and the
    // same card may sit in several slots at once.
    for (std::size_t next = 1; next < kEquipmentSlots.size(); ++next) {
        EXPECT_EQ(deck.GetTargetSlot(*cooler), kEquipmentSlots[next]);
        EXPECT_TRUE(deck.TrySetCard(kEquipmentSlots[next], cooler));
    }
    // With no free slot left the target falls back to equipment_1, while the slot to release is
    // equipment_2, the first one the loop filled.
    EXPECT_EQ(deck.GetTargetSlot(*cooler), DeckSlot::equipment_1);
    EXPECT_EQ(deck.GetReleaseSlot(*cooler), DeckSlot::equipment_2);
}

TEST_F(PlayerModel, ADeckNamesTheSlotOrTypeThatItCannotPlace) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    Load();
    const Deck& deck = Player().Cards->activeDeck();
    const CardPrefab stray{.Id = CardID::none, .Type = CardType{9}};
    // ThrowsMessage compares the whole text here, so changing a word or a space in these messages
    // breaks the test.
    EXPECT_THAT([&] { deck.GetCard(DeckSlot::error); },
                ThrowsMessage<std::out_of_range>("Unknown basic slot error"));
    EXPECT_THAT([&] { deck.GetCard(DeckSlot{109}); },
                ThrowsMessage<std::out_of_range>("Unknown equipment slot 109"));
    EXPECT_THAT([&] { Deck::CheckCard(DeckSlot{9}, &stray); },
                ThrowsMessage<std::out_of_range>("Unknown basicslot 9"));
    EXPECT_THAT([&] { deck.Contains(&stray); },
                ThrowsMessage<std::invalid_argument>("Unknown deck bacik contains type9"));
    // A null card is no error: both calls answer false instead of throwing.
    EXPECT_FALSE(deck.Contains(nullptr));
    EXPECT_FALSE(Deck::CheckCard(DeckSlot::equipment_8, nullptr));
}

TEST_F(PlayerModel, OneChestOpensAtATimeAndThePassReadiesRegularOnes) {
    using enum BoxSlotState;
    Load();
    const auto& slots = Player().Chests->slots;
    // The start lies 6000 - 1199 = 4801 seconds back, so the opening is under way but not over.
    slots[1]->StartOpeningChest(Application::serverTime() - 6000 + 1199);
    Push("player.chest.place", R"({"s": 3, "c": 11, "a": 1})");
    EXPECT_THAT(StatesOf(slots), ElementsAre(blocked, opening, ready, blocked));
    EXPECT_EQ(slots[1]->forsedCost(), 11);
    // A correction of -100000 still leaves a price of 10, so the cost has a floor and does not
    // reach zero.
    slots[1]->CorrectComplitionTime(-100000);
    EXPECT_EQ(slots[1]->forsedCost(), 10);

    Player().Season->AddTicket();
    // Ending the opening lifts the block from the other slots, and the ticket decides what they
    // become: slot 0 is ready at once, but the chest of type 11 in slot 3 is only idle. A type 10
    // chest placed in that same slot is then ready straight away.
    slots[1]->FinishOpen();
    EXPECT_THAT(StatesOf(slots), ElementsAre(ready, ready, ready, idle));
    Push("player.chest.place", R"({"s": 3, "c": 10, "a": 1})");
    EXPECT_EQ(slots[3]->State.value(), ready);
    // The slots run from 0 to 3, so slot 4 does not exist and must lead to a report.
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

    // Replacing the chest has to drop the opening with it: the completion time returns to 0,
    // isAnyOpenning to false and slot 0 from blocked to idle. Otherwise slot 0 would wait for an
    // opening that no longer exists.
    Push("player.chest.place", R"({"s": 1, "c": 11, "a": 1})");
    EXPECT_THAT(StatesOf(slots), ElementsAre(idle, idle, ready, empty));
    EXPECT_FALSE(Player().Chests->isAnyOpenning);
    EXPECT_EQ(slots[1]->ComplitionTime(), 0);
    EXPECT_THAT(added, ElementsAre(1));
}

TEST_F(PlayerModel, CareerStagesFollowTheirScores) {
    using enum RewardStageState;
    Load();
    const Career& career = *Player().Career;
    EXPECT_THAT(StatesOf(career.PathData->Stages()), ElementsAre(Taked, Available, Locked));
    EXPECT_THAT(StatesOf(career.SeriesData->Series().at(0)->Stages()), ElementsAre(Taked, Available, Locked));
    // The path and the series advance by separate messages. The score brings the path's untaken
    // count to 2, and the series moves only by the progress sent under its own id.
    Push("career.pathc.scr", R"({"scr": 20})");
    Push("career.series.pgr", R"({"sid": 1, "prg": 2})");
    Push("career.series.pgr", R"({"sid": -1, "prg": 0})");
    EXPECT_EQ(career.PathData->UntakedCount, 2);
    EXPECT_THAT(StatesOf(career.SeriesData->Series().at(0)->Stages()), ElementsAre(Taked, Taked, Available));

    // A lost race still leaves its outcome, with nothing in it to take.
    Player().Career->SetLastRaceReward({.isWinner = false, .silver = 40});
    ASSERT_TRUE(career.LastReward());
    EXPECT_EQ(*career.LastReward(), (LastRaceReward{false, 0}));
    EXPECT_FALSE(career.LastReward()->anyNotTaken());
}

TEST_F(PlayerModel, TheSeasonCountsTheRewardsThatAreReachedAndNotTaken) {
    playerJson()["season"]["packedRewards"] = 6;
    Load();
    SeasonProgress& season = *Player().Season;
    EXPECT_TRUE(season.stagesData()[0]->takedPass && season.stagesData()[1]->takedBase);
    EXPECT_EQ(season.readyRewardsCount, 1);
    // The ticket makes just one more reward ready, as the pass reward of stage 0 is already marked
    // as taken.
    season.AddTicket();
    EXPECT_EQ(season.readyRewardsCount, 2);
    season.IncrementProgress(500);
    EXPECT_EQ(season.progress, 160);
    EXPECT_EQ(season.readyRewardsCount, 4);
}

TEST_F(PlayerModel, ATaskHearsOnlyOfItsOwnProgress) {
    Load();
    const QuestTask& task = *Player().QuestManager->GetSlot(2)->activeTask.value();
    EXPECT_THAT(task.description(), testing::HasSubstr("25%"));
    // Slot and task id both have to match: the first two messages have the right task in another
    // slot, the third the right slot with another task.
    for (const char* other :
         {R"({"s": 4, "t": 70, "p": 5})", R"({"s": 3, "t": 70, "p": 5})", R"({"s": 2, "t": 1, "p": 5})"}) {
        Push("quest.progress.changed", other);
    }
    EXPECT_FALSE(task.complited);
    Push("quest.progress.changed", R"({"s": 2, "t": 70, "p": 7})");
    EXPECT_TRUE(task.complited);
    EXPECT_EQ(task.progress, 5);
}

TEST_F(PlayerModel, ExpiredCyclesAreAskedForAgainOnlyAfterAPause) {
    Load();
    Application::SetServerTime(Application::serverTime() + 30 * CYCLE_LENGH);
    // In 4.5 seconds each command is queued once, so a request still waiting for its answer is not
    // repeated.
    RunFor(4.5);
    EXPECT_THAT(Queued(), ElementsAre("quest.startNewCycle", "shop.UpdateDailyOffers"));
    EXPECT_TRUE(Season::current().complited);

    // Built for the new server time, so the daily offers in the answer are current and the shop
    // has no reason to ask again.
    const Json next = SmallFullState(Application::serverTime())["playerState"];
    ConfirmAll({J("{}"), Json::Map{{"newCycle", next["shop"]["daily"]}}});
    RunFor(4);
    EXPECT_THAT(Queued(), ElementsAre("quest.startNewCycle"));
}

TEST_F(PlayerModel, SpecialOffersSellOutAndExpire) {
    Load();
    const SpecialOffers& special = Player().Shop->specialOffers;
    Json offer = J(R"({"def": {"id": 50, "bnd": [{"cnt": 3}, {"cnt": 1}]}, "state": {"cnt": [2]}})");
    offer["state"]["expr"] = Application::serverTime() + 2;
    // The offer is already a Json object with a computed expiry time, so it is sent as it is and
    // not as text. Sending it twice lists two offers with the id 50; they are not merged.
    server.Push("shop.special.added", Json::Map{{"offer", offer}});
    server.Push("shop.special.added", Json::Map{{"offer", offer}});
    // 5 is cut to the 3 on sale, so with 3 of 3 and 1 of 1 the offer is sold out. Both offers
    // carry the id 50, but only the first is updated.
    Push("shop.special.bindingCnaged", R"({"oid": 50, "cnt": [5, 1]})");
    EXPECT_EQ(special.offers().at(0)->products().at(0)->boughtCount, 3);
    EXPECT_TRUE(special.offers().at(0)->complited());
    EXPECT_FALSE(special.offers().at(1)->complited());

    // 3 seconds go past the expiry set 2 seconds ahead. Both offers lapse, yet a single check
    // command is queued for them.
    RunFor(3);
    EXPECT_EQ(special.activeOffersCount, 0);
    EXPECT_THAT(Queued(), ElementsAre("shop.CheckExpiredSpecial"));
}

TEST_F(PlayerModel, AchievementsWatchTheStatisticsAndATimeStageNeedsATime) {
    Load();
    const PlayerAchivements& all = *Player().Achivements;
    AchivementData& wins = *all.achivementData().at(0);
    const AchivementData& time = *all.achivementData().at(2);
    EXPECT_FALSE(all.achivementData().at(1));
    // No time has been recorded yet, and that must not pass for a time that meets the stage.
    EXPECT_FALSE(time.stageReady);
    EXPECT_EQ(time.getStageProgress(), 0);

    wins.IncrementStage();
    EXPECT_EQ(wins.getStageProgressText(), "30 / 50");
    EXPECT_EQ(wins.getStageProgress(), 0.5f);
    EXPECT_EQ(all.readyStagesCount, 0);
    // Statistics arrive as strings. The first message brings the wins to their goal of 50 and the
    // second supplies the time, so two stages become ready; text that is not a number ends in a
    // report, as the last push shows.
    Push("player.statictic.changed", R"({"m": 50, "v": "50"})");
    Push("player.statictic.changed", R"({"m": 10, "v": "12500"})");
    EXPECT_EQ(all.readyStagesCount, 2);

    wins.IncrementStage();
    EXPECT_TRUE(wins.complited && !wins.stageReady);
    wins.CorrectStage(1);
    EXPECT_TRUE(!wins.complited && wins.stageReady);
    Push("player.statictic.changed", R"({"m": 50, "v": "many"})");
    ExpectReport("no number");
}

TEST_F(PlayerModel, RemindersFitTheState) {
    playerJson()["career"]["path"]["scr"] = 16;
    Load();
    Player().Chests->slots[0]->StartOpeningChest(Application::serverTime() - 3000);
    Player().Chests->slots[1]->StartOpeningChest(Application::serverTime() - 5000);
    Notifications::NotificationRequest request;
    // Raise hands this one request to the subscribers, which add their reminders to it, so the
    // list can be read right afterwards.
    Notifications::NotificationManager::onNotifictionRequest.Raise(request);

    std::vector<std::string> types;
    for (const auto& reminder : request.notifications) {
        types.push_back(reminder->type);
        EXPECT_NE(reminder->title(), reminder->text());
    }
    // ASSERT stops the test if the list has another shape, because the index below would then
    // point at the wrong reminder or past the end.
    ASSERT_THAT(types, ElementsAre("player.needToReturn", "season.ended", "personalChest.opened",
                                   "personalChest.opened", "championPath.winsLeft", "playerClan.comeback",
                                   "shopOffers.daily.new"));
    // 1010 is far below the server clock, so fireTime is a delay and not a point in time.
    EXPECT_EQ(request.notifications[2]->fireTime, 1010);
}

TEST_F(PlayerModel, RemindersLeaveOutWhatDoesNotApply) {
    Load();
    // Eight wins short of the path's next stage, and past the season's end.
    Application::SetServerTime(Application::serverTime() + 8 * CYCLE_LENGH);
    // Gives the season time to notice that it is over. Without the ASSERT that follows, a missing
    // season reminder would prove nothing.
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
    // The delays are held to a range, 600 to 3599, and not to one value.
    for (const std::size_t chest : {1, 2}) {
        EXPECT_THAT(request.notifications[chest]->fireTime,
                    testing::AllOf(testing::Ge(600), testing::Le(3599)));
    }
    EXPECT_EQ(request.notifications[1]->importance, Notifications::NotificationImportance::normal);
    EXPECT_EQ(request.notifications[2]->importance, Notifications::NotificationImportance::high);
}

class Binding : public GameTest {
protected:
    Binding() {
        Community::CommunityManager::Init();
        Load();
        // The callback may run long after the constructor has returned, so it writes to a member
        // and not to a local variable.
        services().TryBind({owner, [this](SocialNetworkBindingResult outcome) { result = outcome; }});
        request = server.NextRequest();
    }

    static GameServicesNetworkHandler& services() { return *Player().Social->GameServices; }

    Json request;
    std::optional<SocialNetworkBindingResult> result;
};

TEST_F(Binding, SucceedsOnlyWithTheServersAnswer) {
    EXPECT_EQ(request.GetString("method"), "system.bindAuth.gpg");
    // Sending the request must not count as success; the outcome comes only with the answer.
    EXPECT_FALSE(result);
    server.Answer(request, J(R"({"bindedID": "g1"})"));
    TakeReports();
    EXPECT_EQ(result, SocialNetworkBindingResult::Success);
    EXPECT_EQ(services().State.value(), SocialNetworkState::Connected);
    EXPECT_FALSE(Engine::Platform::relaunchRequested());
}

TEST_F(Binding, ARefusalFailsAndCanBeTriedAgain) {
    server.Refuse(request, ApiSystemResponceCode{500});
    TakeReports();
    EXPECT_EQ(result, SocialNetworkBindingResult::Failed);
    EXPECT_EQ(services().State.value(), SocialNetworkState::NotBinded);
}

TEST_F(Binding, AnotherPlayersAccountIsSavedForTheRelaunch) {
    server.Answer(request, J(R"({"otherAccaunt": {"userID": 99, "secureCode": "theirs"}})"));
    EXPECT_THAT(TakeReports(), testing::Each(testing::Not(testing::HasSubstr("theirs"))));
    EXPECT_TRUE(Engine::Platform::relaunchRequested());
    // Read back through GamePrefs and not from the running session, as the saved data is what a
    // relaunch has to go by.
    EXPECT_EQ(GamePrefs::TryLoadOrCreate()->connectionData.GetSessionData().secretKeyString, "theirs");
}

TEST_F(PlayerModel, AnAccountBoundToThisSignInNeedsNoServerAndAFailedSignInFails) {
    Engine::LocalSignIn& signIn = Engine::Services::local().signIn;
    signIn.account = "mine";
    playerJson()["sNetwork"]["gpg"] = Json::Map{{"binded", 1}, {"id", AccountIdOf("mine")}};
    Community::CommunityManager::Init();
    Load();
    GameServicesNetworkHandler& services = *Player().Social->GameServices;
    EXPECT_EQ(services.State.value(), SocialNetworkState::Binded);

    std::vector<SocialNetworkBindingResult> results;
    const auto bind = [&] {
        services.TryBind({owner, [&](SocialNetworkBindingResult outcome) { results.push_back(outcome); }});
        RunFor(0.1);
    };
    // signIn refers to the shared local service, so the answer set here applies to the next
    // bind(). The failed attempt must not spoil the handler: the second one succeeds on it, with
    // no server answer given in the test.
    signIn.answer = Engine::SignInStatus::internalError;
    bind();
    signIn.answer = Engine::SignInStatus::success;
    bind();
    EXPECT_THAT(results,
                ElementsAre(SocialNetworkBindingResult::Failed, SocialNetworkBindingResult::Success));
    EXPECT_EQ(services.State.value(), SocialNetworkState::Connected);
}

}  // namespace

}  // namespace Tavro
