#pragma once

#include <vector>

#include "rules/cards/card_config.h"

namespace Tavro {

/// One card of a deck. An empty slot holds `none` at level 0.
struct CardInfo {
    CardID id = CardID::none;
    int level = 0;

    static constexpr CardInfo Unpack(int packed) { return {static_cast<CardID>(packed >> 8), packed & 0xFF}; }
    constexpr int packed() const { return static_cast<int>(id) << 8 | (level & 0xFF); }
    constexpr bool empty() const { return id == CardID::none; }

    bool operator==(const CardInfo&) const = default;
};

/// A frozen copy of the cards on one car: what its figures are computed from, and the form in which decks
/// travel.
struct DeckSnapshot {
    CardInfo engine, receiver, collector, compressor, nitro, tires, suspention, transmission;
    CardInfo equpment_1, equpment_2, equpment_3, equpment_4, equpment_5, equpment_6, equpment_7, equpment_8;
    /// How many equipment slots the car has. `Specifications` sets it from the car.
    int slotsCount = 0;
    /// The settings of the cards that have some. They do not travel.
    std::vector<CardConfig> cardsConfig;

    static DeckSnapshot Parse(const Json& deck);
    Json ToJSON() const;

    /// Throws std::out_of_range for a value that is no slot.
    CardInfo& operator[](DeckSlot slot);
    const CardInfo& operator[](DeckSlot slot) const;

    void SetSlotsCount(int count) { slotsCount = count; }
    /// The cards that act on the car: the basic ones, then the equipment for which the car has a slot.
    std::vector<CardInfo> cards() const;

    /// The first configuration of that card, or null.
    const CardConfig* GetConfig(CardID card) const;

    /// The first configuration of that kind, or null.
    template <class Kind>
    const Kind* GetConfig() const {
        for (const CardConfig& config : cardsConfig) {
            if (const Kind* settings = config.As<Kind>()) {
                return settings;
            }
        }
        return nullptr;
    }

    /// Puts a stock part of level 1 into each empty slot that has one.
    void FillWithStockParts();

    /// Copies the settings of every card in the deck. `configOf` takes a `CardID` and gives a pointer or an
    /// optional.
    template <class Lookup>
    void StoreConfig(Lookup configOf) {
        cardsConfig.clear();
        for (const auto& slots : {kBasicSlots, kEquipmentSlots}) {
            for (const DeckSlot slot : slots) {
                if (const auto config = configOf((*this)[slot].id)) {
                    cardsConfig.push_back(*config);
                }
            }
        }
    }
};

}  // namespace Tavro
