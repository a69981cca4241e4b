/*
 * Maps a deck's slots to JSON keys and to the CardInfo members of DeckSnapshot. Parsing, writing,
 * listing and lookup by slot all go through the one table kFields, and stock parts are filled in
 * through that lookup.
 */
#include "rules/cards/deck_snapshot.h"

#include <algorithm>
#include <stdexcept>

#include "core/json.h"

namespace Tavro {
namespace {

struct SlotField {
    DeckSlot slot;
    std::string_view key;
    CardInfo DeckSnapshot::*card;
};

// The order matters: cards() takes entries from the front, so the eight basic slots must come
// first and the equipment slots must follow by number.
constexpr SlotField kFields[] = {
    {DeckSlot::engine, "engine", &DeckSnapshot::engine},
    {DeckSlot::receiver, "receiver", &DeckSnapshot::receiver},
    {DeckSlot::collector, "collector", &DeckSnapshot::collector},
    {DeckSlot::compressor, "compressor", &DeckSnapshot::compressor},
    {DeckSlot::nitro, "nitro", &DeckSnapshot::nitro},
    {DeckSlot::tires, "tires", &DeckSnapshot::tires},
    {DeckSlot::suspention, "suspention", &DeckSnapshot::suspention},
    {DeckSlot::transmission, "transmission", &DeckSnapshot::transmission},
    {DeckSlot::equipment_1, "eq1", &DeckSnapshot::equpment_1},
    {DeckSlot::equipment_2, "eq2", &DeckSnapshot::equpment_2},
    {DeckSlot::equipment_3, "eq3", &DeckSnapshot::equpment_3},
    {DeckSlot::equipment_4, "eq4", &DeckSnapshot::equpment_4},
    {DeckSlot::equipment_5, "eq5", &DeckSnapshot::equpment_5},
    {DeckSlot::equipment_6, "eq6", &DeckSnapshot::equpment_6},
    {DeckSlot::equipment_7, "eq7", &DeckSnapshot::equpment_7},
    {DeckSlot::equipment_8, "eq8", &DeckSnapshot::equpment_8},
};

CardInfo DeckSnapshot::*FieldOf(DeckSlot slot) {
    const auto* field = std::ranges::find(kFields, slot, &SlotField::slot);
    // A slot outside the table, such as DeckSlot::error, has no member to refer to, so operator[]
    // throws for it.
    if (field == std::end(kFields)) {
        throw std::out_of_range("Unknown basicslot " + EnumName(slot));
    }
    return field->card;
}

}  // namespace

// Reads the cards alone; slotsCount and cardsConfig stay as in a new snapshot.
DeckSnapshot DeckSnapshot::Parse(const Json& deck) {
    DeckSnapshot snapshot;
    for (const SlotField& field : kFields) {
        snapshot.*field.card = CardInfo::Unpack(deck.GetInt(field.key));
    }
    return snapshot;
}

Json DeckSnapshot::ToJSON() const {
    Json deck = Json::Map{};
    for (const SlotField& field : kFields) {
        if (const CardInfo& card = this->*field.card; !card.empty()) {
            deck[field.key] = card.packed();
        }
    }
    return deck;
}

CardInfo& DeckSnapshot::operator[](DeckSlot slot) {
    return this->*FieldOf(slot);
}

const CardInfo& DeckSnapshot::operator[](DeckSlot slot) const {
    return this->*FieldOf(slot);
}

std::vector<CardInfo> DeckSnapshot::cards() const {
    // Every car has the first equipment slot.
    const int usable =
        static_cast<int>(kBasicSlots.size()) + std::clamp<int>(slotsCount, 1, kEquipmentSlots.size());
    std::vector<CardInfo> equipped;
    equipped.reserve(usable);
    // A slotsCount of 0 gives 8 + 1 = 9 fields, 3 gives 11, and 20 stops at 16. A card in a slot
    // beyond that is left out, even though ToJSON still writes it.
    for (const SlotField& field : std::span(kFields).first(usable)) {
        if (const CardInfo& card = this->*field.card; !card.empty()) {
            equipped.push_back(card);
        }
    }
    return equipped;
}

// Returns the first match, or null. The pointer leads into cardsConfig, so do not keep it while
// that list changes.
const CardConfig* DeckSnapshot::GetConfig(CardID card) const {
    const auto found = std::ranges::find(cardsConfig, card, &CardConfig::id);
    return found != cardsConfig.end() ? &*found : nullptr;
}

void DeckSnapshot::FillWithStockParts() {
    for (const DeckSlot slot : kBasicSlots) {
        // Receiver, collector and compressor have no stock part, so their slots can stay empty.
        // Slots already filled are left alone, which makes a second call harmless.
        if (CardInfo& card = (*this)[slot]; card.empty() && DefaultCard(slot) != CardID::none) {
            card = {DefaultCard(slot), 1};
        }
    }
}

}  // namespace Tavro
