/*
 * Turns a card and a level into the lines that a card view lists, driven by one constant table. A
 * row says which cards it is for, where its number comes from and how that number is scaled for
 * display. GetCharacteristics walks the table once, drops rows that are for other cards or that
 * give no reading, and reads the rest at the given level and at the one after it. The lines come
 * out in table order, so moving a row moves its line.
 */
#include <optional>
#include <variant>

#include "core/numbers.h"
#include "race/cards/characteristic.h"
#include "rules/cards/card_prefab.h"

namespace Tavro {
namespace {

using enum CharID;
using enum Characteristic::Kind;
using enum SpecModificatorID;

using Reading = std::optional<float>;
using Reader = Reading (*)(const CardPrefab& card, int level);

/// Where a line's number comes from: one of the card's own, one of its bonuses, or a formula.
using Source = std::variant<PrefabValue CardNumbers::*, SpecModificatorID, Reader>;

/// How that number is shown.
struct Scale {
    // Taken off before the factor is applied: under kGain a multiplier of 1.25 becomes (1.25 - 1)
    // * 100 = 25.
    float origin = 0;
    float factor = 1;
};

constexpr Scale kPlain;
// For fractions that count from zero: 0.05 is shown as 5.
constexpr Scale kShare{0, 100};
constexpr Scale kGain{1, 100};
constexpr Scale kPerMille{0, 1000};

/// As a line's minimum level: that of the bonus which it reads.
constexpr int kOfBonus = -1;

// A row has room for one trait. An inverted row can still count as an ability, because a minimum
// level above 1 is enough for that.
enum class Trait { none, inverted, ability };

// The alternative held in `cards` decides the match: a CardType covers a whole family, a CardID
// one card. A row with kOfBonus must have a SpecModificatorID as its source, since MinLevelOf
// takes that alternative out of the variant and std::get throws on any other.
struct Line {
    std::variant<CardType, CardID> cards;
    CharID id;
    Characteristic::Kind kind;
    Source source;
    Scale scale = kPlain;
    int precision = 0;
    int minLevel = 0;
    Trait trait = Trait::none;
};

// Empty when the card has no such bonus, which is how a row for a whole family stays off the cards
// that lack it.
Reading BonusValue(const CardPrefab& card, SpecModificatorID id, int level) {
    const BonusPrefab* bonus = card.GetModificator(id);
    return bonus ? Reading(bonus->Values.Calculate(level)) : std::nullopt;
}

Reading RevLimit(const CardPrefab& card, int level) {
    return card.numbers.maxRPM.CalculateAsInt(level);
}

Reading Power(const CardPrefab& card, int level) {
    return card.GetEngineParams(level).GetSimplePower();
}

// Needs both bonuses. A card with only one of them gets no torque line rather than a number made
// from half the data.
Reading Torque(const CardPrefab& card, int level) {
    const Reading low = BonusValue(card, specs_engineTorque_minimum, level);
    const Reading high = BonusValue(card, specs_engineTorque_maximum, level);
    return low && high ? Reading(*low + 0.5f * *high) : std::nullopt;
}

// The grip is made whole here, before the row's scale takes off kShownGripBase.
Reading TireGrip(const CardPrefab& card, int level) {
    return AddHalfAndTruncate(card.GetTireParams(level).grip);
}

// The number is optional on a card; without it the line is left out instead of showing a zero
// bonus.
Reading GripBonus(const CardPrefab& card, int level) {
    return card.numbers.gripBonus ? Reading(card.numbers.gripBonus->Calculate(level)) : std::nullopt;
}

// Gives zero and not an empty reading, because GetCharacteristics drops rows whose reading is
// empty and this one has text to show without a number.
Reading NoValue(const CardPrefab& /*card*/, int /*level*/) {
    return 0;
}

// clang-format off
constexpr Line kLines[] = {
    {CardType::engine, engine_base_catoff, Int, RevLimit, kPlain, 0, 1},
    {CardType::engine, engine_base_power, Int, Power, kPlain, 0, 1},
    {CardID::engine_l4, nitro_economy, Persents, specs_nitroEconomy_bonus, kShare, 2, kOfBonus},
    {CardType::receiver, engine_torque_bonus, Float, Torque, kPlain, 1},
    {CardID::receiver_l4, engine_rpm_bonus, Persents, amplifer_rpm_bonus, kGain, 2, kOfBonus},
    {CardType::collector, engine_torque_bonus, Float, Torque, kPlain, 1},
    {CardID::collector_l4, engine_peak_bonus, Persents, specs_engineCurve_peak_bonus, kShare, 2, 4},
    {CardType::compressor, engine_boost, Persents, &CardNumbers::boostPower, kGain, 1},
    {CardType::compressor, nitro_consume, Persents, specs_nitroConsume_penalty, kGain, 2, kOfBonus,
     Trait::inverted},
    {CardType::nitro, nitro_base_power, Persents, &CardNumbers::basePower, kPlain, 1},
    {CardType::nitro, nitro_base_capacity, Float, &CardNumbers::capacity, kPlain, 2},
    {CardType::tires, wheel_base_grip, Int, TireGrip, {kShownGripBase, 1}},
    {CardType::tires, wheel_friction, Float, &CardNumbers::friction, kPerMille, 2, 0, Trait::inverted},
    {CardType::suspension, wheel_grip_mutipler, Persents, GripBonus, kGain, 2, 1},
    {CardID::suspention_standart, bestStart_time_bonus, Persents, race_bestStart_time_multypler, kGain, 2, 4},
    {CardID::suspention_coilovers, bestStart_grip_bonus, Persents, race_bestStart_grip_multypler, kGain, 2},
    {CardType::transmission, transmission_time, Float, &CardNumbers::switchTime, kPlain, 3, 0,
     Trait::inverted},
    {CardID::transmission_sequental, transmission_ShiftAnyTime, String, NoValue, kPlain, 0, 0,
     Trait::ability},
    {CardType::cardiff, wheel_grip_mutipler, Persents, GripBonus, kGain, 2},
    {CardType::filter, engine_torque_bonus, Float, Torque, kPlain, 1},
    {CardID::filter_high_flow, turbo_amplifer, Persents, amplifer_turbo, kGain, 2, kOfBonus, Trait::ability},
    {CardID::filter_standart, engine_intake_bonus, Persents, amplifer_intake, kGain, 2, kOfBonus,
     Trait::ability},
    {CardType::flywheel, engine_cutoff_bonus, Float, &CardNumbers::rpmBonus, kPlain, 2},
    {CardID::flywheel_light, buff_flywheel_buff, Persents, &CardNumbers::rpmBuff, kGain, 1, kAbilityLevel},
    {CardType::intercooler, turbo_amplifer, Persents, &CardNumbers::turboBonus, kGain, 1},
    {CardID::nitroTank_small, nitro_bonus_capacity, Float, &CardNumbers::capacity, kPlain, 2},
    {CardID::nitroTank_small, buff_nitro_shift_restore, Persents, &CardNumbers::restore, kShare, 1,
     kAbilityLevel},
    {CardType::massRedution, body_mass_reduce, Float, &CardNumbers::massReduction, kPlain, 1},
    {CardID::massReduce_crabonShaft, bestStart_grip_bonus, Persents, &CardNumbers::startGripBonus, kGain, 2,
     0, Trait::ability},
    {CardID::massReduce_crabonShaft, bestStart_time_bonus, Persents, &CardNumbers::startTimeBonus, kGain, 2,
     0, Trait::ability},
    {CardID::aps_standart, wheel_slipLeveling, Persents, &CardNumbers::slipLeveling, kShare, 1},
    {CardID::boost_controller, turbo_amplifer, Persents, amplifer_turbo, kGain, 1},
    {CardID::ecu_standart, engine_cutoff_bonus, Float, specs_engineCurve_rpm_bonus, kPlain, 2},
    {CardID::ecu_standart, equipment_electronics_bonus, Persents, amplifer_electronics, kGain, 2, kOfBonus,
     Trait::ability},
};
// clang-format on

bool IsShownOn(const Line& line, const CardPrefab& card) {
    // Null when the row names a single card; the variant then holds a CardID, which the other
    // branch reads.
    const CardType* family = std::get_if<CardType>(&line.cards);
    return family ? *family == card.Type : std::get<CardID>(line.cards) == card.Id;
}

// Tries the three kinds of source in turn. One of the card's own numbers gives a value at once,
// while a bonus or a reader may come back empty.
Reading Read(const Source& source, const CardPrefab& card, int level) {
    if (const auto* number = std::get_if<PrefabValue CardNumbers::*>(&source)) {
        // `number` points to the pointer to member inside the variant, so it is dereferenced once
        // and the result is applied to the card's numbers with `.*`.
        return (card.numbers.**number).Calculate(level);
    }
    if (const auto* bonus = std::get_if<SpecModificatorID>(&source)) {
        return BonusValue(card, *bonus, level);
    }
    return std::get<Reader>(source)(card, level);
}

int MinLevelOf(const Line& line, const CardPrefab& card) {
    if (line.minLevel != kOfBonus) {
        return line.minLevel;
    }
    // The bonus is there because the caller has already had a reading from the same row, and a
    // bonus source gives one only if GetModificator found it. Called before that check, this would
    // dereference null.
    return card.GetModificator(std::get<SpecModificatorID>(line.source))->GetMinLevel();
}

}  // namespace

std::vector<Characteristic> GetCharacteristics(const CardPrefab& card, int level) {
    std::vector<Characteristic> lines;
    for (const Line& line : kLines) {
        // A row for another card is turned into an empty reading as well, so the one test below
        // covers both cases.
        const Reading current = IsShownOn(line, card) ? Read(line.source, card, level) : std::nullopt;
        if (!current) {
            continue;
        }
        // Applied to both levels, so that their difference is in shown units too: under kGain 1.5
        // and 1.75 become 50 and 75, a change of 25.
        const auto shown = [&line](float value) { return (value - line.scale.origin) * line.scale.factor; };
        const int minLevel = MinLevelOf(line, card);
        // If the next level gives no reading, the current value stands in and the line shows no
        // change. A minimum level above 1 makes the line an ability by itself: the collector_l4
        // row with 4 is one, the RevLimit row with 1 is not.
        lines.push_back({.Id = line.id,
                         .kind = line.kind,
                         .currentValue = shown(*current),
                         .upgradedValue = shown(Read(line.source, card, level + 1).value_or(*current)),
                         .precision = line.precision,
                         .invert = line.trait == Trait::inverted,
                         .MinLevel = minLevel,
                         .IsAblility = minLevel > 1 || line.trait == Trait::ability});
    }
    return lines;
}

}  // namespace Tavro
