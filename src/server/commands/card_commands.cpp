/*
 * Carries out the commands on a player's cards and decks: choosing a deck, filling its slots,
 * upgrading, marking a card as seen and configuring it. Numbers from the game are checked against
 * the garage and the catalogue before they index anything, by DeckIndex for decks and OwnedPrefab
 * for cards. The handlers then change the player directly and, where the game predicts a figure,
 * answer with the value now stored.
 */
#include <algorithm>

#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "server/commands/call.h"
#include "server/world/garage.h"
#include "server/world/progress.h"
#include "server/world/quests.h"

namespace Tavro::Server {
namespace {

std::size_t DeckIndex(const Call& call) {
    const auto index = call.Get<std::size_t>(Protocol::CardArguments::kDeck);
    // Decks count from 0, so with five decks 4 is the last index accepted.
    Require(index < call.player.garage.decks.size());
    return index;
}

/// Refuses a card that the player does not have.
const CardPrefab& OwnedPrefab(const Call& call, CardID card) {
    // Ownership is a level above 0, not the presence of an entry, because Lookup can create an
    // entry for a card that the player has never had.
    Require(ValueAt(call.player.garage.cards, card).level > 0);
    return Required(call.catalogue.cards.GetPrefab(card));
}

Json SetActiveDeck(Call& call) {
    call.player.garage.activeDeck = static_cast<int>(DeckIndex(call));
    return {};
}

Json PlaceCard(Call& call) {
    DeckCards& deck = call.player.garage.decks[DeckIndex(call)];
    const auto slot = call.Get<DeckSlot>(Protocol::CardArguments::kSlot);
    const auto card = call.Get<CardID>(Protocol::CardArguments::kCard);
    // Get casts a number to a slot without knowing the enumerators, so this turns away numbers
    // that belong to neither group of slots.
    Require(std::ranges::count(IsEquipment(slot) ? kEquipmentSlots : kBasicSlots, slot) > 0);
    // Handled apart because clearing a slot names no card, and OwnedPrefab would have nothing to
    // find. Clearing an empty slot changes nothing.
    if (card == CardID::none) {
        deck.erase(slot);
    } else {
        Require(OwnedPrefab(call, card).Fits(slot));
        deck[slot] = card;
        LearnFeature(call.world, call.player, PlayerFlagFeature::cardsInstall);
    }
    return Json::Map{{"actualCard", card}};
}

Json Upgrade(Call& call) {
    const CardPrefab& prefab = OwnedPrefab(call, call.Get<CardID>(Protocol::CardArguments::kCard));
    OwnedCard& card = call.player.garage.cards[prefab.Id];
    Require(card.level < prefab.upgradeTable.maxLevel);
    // The cost is that of the level being left: a card at level 3 pays CostAt(3) and ends at level
    // 4. The check above keeps the maximum level from being passed.
    const UpgradeCost cost = prefab.upgradeTable.CostAt(card.level++);
    Spend(card.count, cost.cardCount);
    Spend(call.player.silver, cost.silverCount);
    CountStatistic(call.world, call.player, StatisticMetric::cardUpdateCount);
    AdvanceQuest(call.world, call.player, QuestTaskID::misc_upgrade_card, 1);
    LearnFeature(call.world, call.player, PlayerFlagFeature::cardsUpgrade);
    return Json::Map{{Protocol::CommandAnswers::kActualSilver, call.player.silver},
                     {"actualLevel", card.level},
                     {"actualCount", card.count}};
}

Json Lookup(Call& call) {
    // The catalogue must know the card before the garage is indexed, or an unknown id would gain
    // an entry there. Owning the card is not required.
    const CardID card =
        Required(call.catalogue.cards.GetPrefab(call.Get<CardID>(Protocol::CardArguments::kCard))).Id;
    call.player.garage.cards[card].isNew = false;
    return {};
}

Json Configure(Call& call) {
    const Json& wanted = call.arguments.GetJSON("cfg");
    const CardID card = OwnedPrefab(call, wanted.GetEnum<CardID>("id")).Id;
    // Starts from the card's present settings, over which the wanted ones are read. A card for
    // which there is no configuration is refused.
    std::optional<CardConfig> config = ConfigOf(call.catalogue, call.player, card);
    Require(config.has_value());
    ReadSettings(*config, wanted);
    call.player.garage.configs[card] = config->ToJSON();
    LearnFeature(call.world, call.player, PlayerFlagFeature::cardsConfig);
    // Answers with the configuration as stored, not with the request as it was sent.
    return Json::Map{{"actual", config->ToJSON()}};
}

}  // namespace

CommandHandlers CardCommands() {
    static constexpr CommandHandler kHandlers[] = {
        {Protocol::Methods::DeckSetActive, SetActiveDeck}, {Protocol::Methods::DeckPlaceCard, PlaceCard},
        {Protocol::Methods::CardUpgrade, Upgrade},         {Protocol::Methods::CardLookup, Lookup},
        {Protocol::Methods::CardConfig, Configure},
    };
    return kHandlers;
}

}  // namespace Tavro::Server
