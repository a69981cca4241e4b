#pragma once

#include <array>

#include "core/enum_names.h"

namespace Tavro {

/// A tuning part. The value is the card's identity in every message, deck and stored configuration.
NAMED_ENUM(CardID, int, none = 0, engine_default = 1, engine_3sge = 2, engine_l4 = 3, engine_l6 = 4,
           engine_v6 = 5, engine_v8 = 6, engine_v12 = 7, engine_2jz = 15, receiver_l4 = 20, receiver_l6 = 21,
           receiver_v6 = 22, receiver_v8 = 23, receiver_v12 = 24, collector_l4 = 30, collector_l6 = 31,
           collector_v6 = 32, collector_v8 = 33, collector_v12 = 34, turbo_small_t25 = 40,
           turbo_normal_t3 = 41, turbo_large_t4 = 42, turbo_huge_t45 = 43, turbo_twin_t3 = 44,
           nitroSystem_default = 50, nitroSystem_dry = 51, nitroSystem_wet = 52, nitroSystem_direct = 53,
           tires_default = 60, tires_standart = 61, tires_semi_slick = 62, tires_slick = 63,
           suspention_default = 70, suspention_standart = 71, suspention_coilovers = 72,
           transmission_default = 80, transmission_sequental = 81, transmission_manual = 82,
           transmission_sport = 83, filter_standart = 110, filter_high_flow = 111, filter_v12 = 112,
           coller_air = 120, coller_liquid = 121, coller_nitro = 122, cardiff_standart = 130,
           cardiff_limited_slip = 131, flywheel_light = 140, flywheel_dual = 141, nitroTank_small = 150,
           massReduce_crabonShaft = 160, aps_standart = 165, ecu_standart = 166, boost_controller = 167);

/// Basic parts have the value of their `DeckSlot`; equipment begins at 100 and fits any equipment slot.
NAMED_ENUM(CardType, int, engine = 1, receiver = 2, collector = 3, compressor = 4, nitro = 5, tires = 6,
           suspension = 7, transmission = 8, equipment = 100, filter = 101, intercooler = 102, cardiff = 103,
           tank = 104, flywheel = 114, drive = 115, massRedution = 116, electronics = 117);

NAMED_ENUM(DeckSlot, int, error = 0, engine = 1, receiver = 2, collector = 3, compressor = 4, nitro = 5,
           tires = 6, suspention = 7, transmission = 8, equipment_1 = 101, equipment_2 = 102,
           equipment_3 = 103, equipment_4 = 104, equipment_5 = 105, equipment_6 = 106, equipment_7 = 107,
           equipment_8 = 108);

NAMED_ENUM(CardTier, int, none, common, rare, epic);

/// Bit flags by which chests and screens filter cards.
enum class CardCategory {
    undef = 0,
    equipment = 2,
    basic = 4,
    grip = 8,
    weightReduction = 16,
    nitro = 32,
    turbo = 64,
    transmission = 128,
    propulsion = 256,
    hightRPM = 512,
};

/// A receiver or a collector fits only an engine of its own type.
enum class EngineType { unknown, L4, L6, V6, V8, V12 };

inline constexpr std::array kBasicSlots{DeckSlot::engine,     DeckSlot::receiver,    DeckSlot::collector,
                                        DeckSlot::compressor, DeckSlot::nitro,       DeckSlot::tires,
                                        DeckSlot::suspention, DeckSlot::transmission};

inline constexpr std::array kEquipmentSlots{
    DeckSlot::equipment_1, DeckSlot::equipment_2, DeckSlot::equipment_3, DeckSlot::equipment_4,
    DeckSlot::equipment_5, DeckSlot::equipment_6, DeckSlot::equipment_7, DeckSlot::equipment_8};

constexpr bool IsEquipment(CardType type) {
    return type >= CardType::equipment;
}

constexpr bool IsEquipment(DeckSlot slot) {
    return slot >= DeckSlot::equipment_1;
}

/// The stock part that stands in for an empty slot; `none` where a car runs without one.
constexpr CardID DefaultCard(DeckSlot slot) {
    switch (slot) {
        case DeckSlot::engine: return CardID::engine_default;
        case DeckSlot::nitro: return CardID::nitroSystem_default;
        case DeckSlot::tires: return CardID::tires_default;
        case DeckSlot::suspention: return CardID::suspention_default;
        case DeckSlot::transmission: return CardID::transmission_default;
        default: return CardID::none;
    }
}

}  // namespace Tavro
