/*
 * Reads the game's own catalogues from the assets folder and builds decks out of them, so that
 * tests run on the same card and car data as the assets hold.
 */
#include "tests/rules/support/catalogues.h"

#include <algorithm>

#include "core/files.h"

namespace Tavro::Testing {

Json CatalogueJson(const std::string& name) {
    return Json::Parse(ReadFile(AssetsFolder() + "/catalogue/" + name + ".json").value());
}

const CardCatalogue& GameCards() {
    // Loaded on the first call and kept until the program ends, so references to its cards stay
    // good between tests.
    static const CardCatalogue cards = CardCatalogue::Load(CatalogueJson("cards"));
    return cards;
}

const CarCatalogue& GameCars() {
    static const CarCatalogue cars(CatalogueJson("cars"));
    return cars;
}

DeckSnapshot DeckOf(std::initializer_list<CardID> cards, int level) {
    DeckSnapshot deck;
    std::size_t equipped = 0;
    for (const CardID id : cards) {
        const CardPrefab& card = *GameCards().GetPrefab(id);
        // Equipment takes the equipment slots in the order of the list, and at() throws once there
        // are more such cards than slots. Other cards go by type, so a second card of one type
        // replaces the first.
        const DeckSlot slot =
            card.isEquipment() ? kEquipmentSlots.at(equipped++) : static_cast<DeckSlot>(card.Type);
        deck[slot] = {id, std::min(level, card.upgradeTable.maxLevel)};
    }
    deck.FillWithStockParts();
    return deck;
}

DeckSnapshot BestDeck() {
    using enum CardID;
    return DeckOf({engine_v12, receiver_v12, collector_v12, turbo_twin_t3, nitroSystem_direct, tires_slick,
                   suspention_coilovers, transmission_sport, filter_v12, coller_nitro, cardiff_limited_slip,
                   flywheel_dual, nitroTank_small, massReduce_crabonShaft, aps_standart, ecu_standart},
                  99);
}

}  // namespace Tavro::Testing
