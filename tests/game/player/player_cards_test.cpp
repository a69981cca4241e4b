/*
 * Checks the player's cards, from copies and upgrades to the deck they are placed in. A card from
 * storage carries its own level and count and points to a catalogue prefab, which the deck uses to
 * decide where the card fits. The tests cover both ordinary play and values from outside the
 * catalogue or the enums, where the code has to refuse or throw with an exact message.
 */
#include "game/player/player_cards.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "catalogues/cards.h"
#include "game/player/player_state.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PlayerModel = GameTest;

TEST_F(PlayerModel, AnUpgradeNeedsCopiesSilverAndALevelToGo) {
    playerJson()["consumables"]["silver"] = 0;
    Load();
    PlayerOwnedCard& card = *Player().Cards->storage.GetCard(CardID::engine_l4);
    // Silver is 0 here, so readiness depends on copies and level alone. The silver is checked by
    // TryUpgrade, which then queues no request.
    EXPECT_TRUE(card.readyToUpgrade);
    card.TryUpgrade();
    EXPECT_THAT(Queued(), IsEmpty());
    // Copies are plentiful, so only the top level can hold the upgrade back.
    card.CorrectValues(card.prefab->upgradeTable.maxLevel, 100000);
    EXPECT_FALSE(card.readyToUpgrade);
}

TEST_F(PlayerModel, ACardOpensOnceAndAnUndoneUpgradeCanBeTriedAgain) {
    Load();
    std::vector<std::string> events;
    const auto hear = [&](const char* event) {
        // The inner lambda outlives this call, so it copies the pointer to the event name; events
        // itself lasts as long as the test.
        return [&events, event](PlayerOwnedCard& card) {
            events.push_back(fmt::format("{} {} {}", event, card.level.value(), card.isNew()));
        };
    };
    PlayerOwnedCard::onAnyCardOpened.Subscribe(owner, hear("opened"));
    PlayerOwnedCard::onAnyCardUpdated.Subscribe(owner, hear("updated"));

    PlayerOwnedCard& fresh = *Player().Cards->storage.GetCard(CardID::engine_l6);
    // The first copies open the card and raise "opened" while it is still new. The second
    // increment is silent, the first Lookup() raises "opened" again with the new mark gone, and
    // the second Lookup() is silent.
    fresh.IncremenrCount(2);
    fresh.IncremenrCount(1);
    fresh.Lookup();
    fresh.Lookup();
    EXPECT_EQ(fresh.cardsCount, 3);

    PlayerOwnedCard& card = *Player().Cards->storage.GetCard(CardID::engine_l4);
    const UpgradeCost cost = card.upgradeCost();
    EXPECT_EQ(card.UpgradeAction(), cost.silverCount);
    // The deck's figures are read again on hearing of it, so the level is back by then.
    card.CorrectValues(1, 3);
    EXPECT_TRUE(card.readyToUpgrade);
    // The level is already 1, so changing the count alone raises no event.
    card.CorrectValues(1, 0);
    // Upgrading with no copies left must stop the count at 0 and not take it below.
    card.UpgradeAction();
    EXPECT_EQ(card.cardsCount, 0);
    EXPECT_THAT(events, ElementsAre("opened 1 true", "opened 1 false", "updated 2 false", "updated 1 false",
                                    "updated 2 false"));
}

TEST_F(PlayerModel, ACardWithCopiesIsOwnedAndOneTheCatalogueLacksIsOnlyListed) {
    Json& owned = playerJson()["cards"]["owned"]["list"];
    // Carries no level on purpose; having copies is enough to own the card at level 1.
    owned.Append(Json::Map{{"id", static_cast<int>(CardID::engine_v8)}, {"count", 3}});
    owned.Append(Json::Map{{"id", 1000}, {"level", 1}, {"count", 100000}});
    Load();
    const CardsStorage& storage = Player().Cards->storage;
    EXPECT_EQ(storage.GetCard(CardID::engine_v8)->level, 1);

    const PlayerOwnedCard& stray = *storage.cards().back();
    EXPECT_EQ(stray.prefab, nullptr);
    EXPECT_EQ(storage.GetCard(stray.id), nullptr);
    // Its 100000 copies would cover this cost of 99999, so it is the null prefab that has to keep
    // the card from being ready.
    EXPECT_EQ(stray.upgradeCost().cardCount, 99999);
    EXPECT_EQ(stray.upgradeCost().silverCount, 999999);
    EXPECT_FALSE(stray.readyToUpgrade);
}

TEST_F(PlayerModel, ADeckTakesOnlyWhatFitsAndFindsRoomForEquipment) {
    Load();
    Deck& deck = Player().Cards->activeDeck();
    const CardPrefab* tires = Cards::GetPrefab(CardID::tires_slick);
    const CardPrefab* cooler = Cards::GetPrefab(CardID::coller_air);
    EXPECT_FALSE(deck.TrySetCard(DeckSlot::nitro, tires));
    EXPECT_FALSE(deck.TrySetCard(DeckSlot::equipment_3, tires));
    // A slot number that does not exist throws, while a card of the wrong type is merely refused
    // with false.
    EXPECT_THROW(deck.TrySetCard(DeckSlot{109}, cooler), std::out_of_range);
    EXPECT_EQ(FilterByDeck(Player().Cards->storage.cards(), deck).size(), 3);

    // The cooler is not in the deck yet, so there is no slot to release it from.
    EXPECT_EQ(deck.GetReleaseSlot(*cooler), DeckSlot::error);
    // Starts at 1 because the first equipment slot is already taken. The same card may fill
    // several slots.
    for (std::size_t next = 1; next < kEquipmentSlots.size(); ++next) {
        EXPECT_EQ(deck.GetTargetSlot(*cooler), kEquipmentSlots[next]);
        EXPECT_TRUE(deck.TrySetCard(kEquipmentSlots[next], cooler));
    }
    // With no free slot left the target falls back to equipment_1, while the slot to release is
    // equipment_2, the first one that holds a cooler.
    EXPECT_EQ(deck.GetTargetSlot(*cooler), DeckSlot::equipment_1);
    EXPECT_EQ(deck.GetReleaseSlot(*cooler), DeckSlot::equipment_2);
}

TEST_F(PlayerModel, ADeckNamesTheSlotOrTypeThatItCannotPlace) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    Load();
    const Deck& deck = Player().Cards->activeDeck();
    // Type 9 belongs to no known slot, so the lookup by type has to throw.
    const CardPrefab stray{.Id = CardID::none, .Type = CardType{9}};
    // These messages are compared in full, spelling and spacing included, so rewording one in the
    // game breaks the test. Slot 109 is treated as equipment, 9 and error as basic slots.
    EXPECT_THAT([&] { deck.GetCard(DeckSlot::error); },
                ThrowsMessage<std::out_of_range>("Unknown basic slot error"));
    EXPECT_THAT([&] { deck.GetCard(DeckSlot{109}); },
                ThrowsMessage<std::out_of_range>("Unknown equipment slot 109"));
    EXPECT_THAT([&] { Deck::CheckCard(DeckSlot{9}, &stray); },
                ThrowsMessage<std::out_of_range>("Unknown basicslot 9"));
    EXPECT_THAT([&] { deck.Contains(&stray); },
                ThrowsMessage<std::invalid_argument>("Unknown deck bacik contains type9"));
    // A null card is no error: it gives false before its type is looked at.
    EXPECT_FALSE(deck.Contains(nullptr));
    EXPECT_FALSE(Deck::CheckCard(DeckSlot::equipment_8, nullptr));
}

}  // namespace
}  // namespace Tavro
