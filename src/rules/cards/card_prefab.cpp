/*
 * Fills a card from its catalogue object and turns its numbers into parameters for a given level.
 * SetData reads the plain fields, then the two bonus lists, then the numbers of the card's family.
 * Id and Type have to be set before it, since Type steers what is read and Id names the source of
 * each bonus. The parameter getters calculate afresh on each call and store no result.
 */
#include "rules/cards/card_prefab.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/json.h"

namespace Tavro {
namespace {

using Modificator = SpecModificatorID;

// Ties a JSON key of one family to a PrefabValue member. The key alone is not enough, as "cap"
// belongs to both nitro systems and tanks. Optional members, the torque curve and the gears have
// other types, so ParseCustomData reads them itself.
struct NumberKey {
    CardType family;
    std::string_view key;
    PrefabValue CardNumbers::*field;
};

constexpr NumberKey kNumberKeys[] = {
    {CardType::engine, "mnT", &CardNumbers::minTorque},
    {CardType::engine, "mxT", &CardNumbers::maxTorque},
    {CardType::engine, "rpm", &CardNumbers::maxRPM},
    {CardType::engine, "pVal", &CardNumbers::peakValue},
    {CardType::engine, "sL", &CardNumbers::slopLow},
    {CardType::engine, "sH", &CardNumbers::slopHigh},
    {CardType::compressor, "boostPower", &CardNumbers::boostPower},
    {CardType::nitro, "bp", &CardNumbers::basePower},
    {CardType::nitro, "cap", &CardNumbers::capacity},
    {CardType::tires, "frc", &CardNumbers::friction},
    {CardType::transmission, "swt", &CardNumbers::switchTime},
    {CardType::flywheel, "rpmBonus", &CardNumbers::rpmBonus},
    {CardType::flywheel, "rpmBuff", &CardNumbers::rpmBuff},
    {CardType::intercooler, "turboBonus", &CardNumbers::turboBonus},
    {CardType::tank, "cap", &CardNumbers::capacity},
    {CardType::tank, "rest", &CardNumbers::restore},
    {CardType::massRedution, "massRed", &CardNumbers::massReduction},
    {CardType::massRedution, "strGp", &CardNumbers::startGripBonus},
    {CardType::massRedution, "strTm", &CardNumbers::startTimeBonus},
    {CardType::electronics, "slp", &CardNumbers::slipLeveling},
};

CardNumbers ParseCustomData(CardType family, const Json& data) {
    // Members that no step below touches keep their defaults, such as a basePower of 15.
    CardNumbers numbers;
    for (const NumberKey& number : kNumberKeys) {
        if (number.family == family) {
            numbers.*number.field = PrefabValue::Parse(data[number.key]);
        }
    }
    if (family == CardType::engine) {
        int point = 0;
        // emplace makes the curve exist, which GetEngineParams tests for. The loop reads exactly
        // kTorqueTableLength points, and further stored ones are ignored.
        for (PrefabValue& torque : numbers.torqueCurve.emplace()) {
            torque = PrefabValue::Parse(data.GetArray("cv").GetObject(point++));
        }
    } else if (family == CardType::tires) {
        numbers.grip = PrefabValue::Parse(data["grip"]);
    } else if (family == CardType::transmission) {
        for (const Json& ratio : data.GetArray("g")) {
            numbers.gears.push_back(ratio.AsFloat());
        }
    } else if (family == CardType::suspension && data.Contains("gripB")) {
        // Set only when the key is there, so a suspension without it keeps gripBonus empty rather
        // than holding a value.
        numbers.gripBonus = PrefabValue::Parse(data["gripB"]);
    } else if (family == CardType::cardiff) {
        numbers.gripBonus = PrefabValue::Parse(data["gripBonus"]);
    }
    return numbers;
}

/// The amplifiers behind a family's named post-process; none if it offers no such thing.
std::vector<Modificator> TryBindPostprocess(CardType family, std::string_view method) {
    const bool breathes =
        family == CardType::receiver || family == CardType::collector || family == CardType::filter;
    if (method == "BaseModification" && breathes) {
        return {Modificator::amplifer_intake};
    }
    if (method == "BaseModification" && family == CardType::electronics) {
        return {Modificator::amplifer_electronics};
    }
    if (method == "BoostAmplifer" && family == CardType::compressor) {
        return {Modificator::amplifer_turbo, Modificator::amplifer_intake};
    }
    return {};
}

std::vector<BonusPrefab> ParseBonuses(const CardPrefab& card, const Json& list, const IssueSink& report) {
    std::vector<BonusPrefab> bonuses;
    for (const Json& item : list) {
        BonusPrefab bonus =
            BonusPrefab::Parse(item, {BonusSourceType::card, static_cast<int>(card.Id)}, report);
        bonus.bonusPostProcess = TryBindPostprocess(card.Type, bonus.BindedMethod);
        // A bonus that names no method needs no post-process. One whose name finds no match is
        // reported, yet still joins the list.
        if (!bonus.BindedMethod.empty() && bonus.bonusPostProcess.empty()) {
            const std::string text = fmt::format("Postprocess not binded {} {}#{}", EnumName(card.Id),
                                                 EnumName(bonus.Modficator), bonus.BindedMethod);
            report({"cards", text, "Cards", "CheckBinding\nCardPrefab"});
        }
        bonuses.push_back(std::move(bonus));
    }
    return bonuses;
}

}  // namespace

UpgradeCost UpgradeTable::CostAt(int level) const {
    if (upgradeData.empty()) {
        return UpgradeCost::maxLevel;
    }
    // The clamp needs a last index of at least 0, which the check above ensures. With three
    // prices, level 7 pays the third and level -1 the first.
    return upgradeData[std::clamp(level, 0, static_cast<int>(upgradeData.size()) - 1)];
}

CardStack CardStack::Parse(const Json& stack) {
    return {stack.GetEnum<CardID>("id"), stack.GetInt("cnt")};
}

// Both lists and the numbers are replaced, so reading again adds nothing twice. The upgradeTable
// is not touched.
void CardPrefab::SetData(const Json& data, const IssueSink& report) {
    Tier = data.GetEnum<CardTier>("_tier");
    UnlockArena = data.GetInt("_arena");
    configOffset = data.GetInt("_cfg", -1);
    amplifers = ParseBonuses(*this, data.GetArray("_ampl"), report);
    modifers = ParseBonuses(*this, data.GetArray("_mod"), report);
    numbers = ParseCustomData(Type, data);
}

bool CardPrefab::Fits(DeckSlot slot) const {
    // Equipment cannot be matched by value, because its numbers overlap the slots: filter and
    // equipment_1 are both 101, yet a filter fits all eight equipment slots.
    if (isEquipment()) {
        return IsEquipment(slot) && slot <= DeckSlot::equipment_8;
    }
    return static_cast<int>(slot) == static_cast<int>(Type);
}

// Searches modifers before amplifers, so a bonus there wins when both lists hold the id. The
// pointer leads into the card's own list and must not be kept across another SetData.
const BonusPrefab* CardPrefab::GetModificator(SpecModificatorID id) const {
    for (const std::vector<BonusPrefab>* bonuses : {&modifers, &amplifers}) {
        if (const auto found = std::ranges::find(*bonuses, id, &BonusPrefab::Modficator);
            found != bonuses->end()) {
            return &*found;
        }
    }
    return nullptr;
}

BaseEngineParams CardPrefab::GetEngineParams(int level) const {
    if (!numbers.torqueCurve) {
        throw std::runtime_error("engine torque curve is null for " + EnumName(Id));
    }
    BaseEngineParams params{.minTorque = numbers.minTorque.Calculate(level),
                            .maxTorque = numbers.maxTorque.Calculate(level),
                            .maxRPM = numbers.maxRPM.CalculateAsInt(level),
                            .peak = numbers.peakValue.Calculate(level),
                            .slopLow = numbers.slopLow.Calculate(level),
                            .slopHigh = numbers.slopHigh.Calculate(level)};
    // transform does not check its target, so params.curve needs room for kTorqueTableLength
    // points.
    std::ranges::transform(*numbers.torqueCurve, params.curve.begin(),
                           [level](const PrefabValue& point) { return point.Calculate(level); });
    return params;
}

TireParams CardPrefab::GetTireParams(int level) const {
    // ParseCustomData sets grip for tyres alone, so a card of another family throws here as well.
    if (!numbers.grip) {
        throw std::runtime_error("wheels params is null");
    }
    return {numbers.grip->Calculate(level), numbers.friction.Calculate(level)};
}

// Needs no check for missing data: CardNumbers starts with a capacity of 2 and a basePower of 15.
BaseNitroParams CardPrefab::GetNitroParams(int level) const {
    return {numbers.capacity.Calculate(level), numbers.basePower.Calculate(level)};
}

// The level affects the switch time alone; the ratios are the same at each level.
BaseTrasmissionParams CardPrefab::GetTransmissionParams(int level) const {
    return {numbers.switchTime.Calculate(level), numbers.gears};
}

}  // namespace Tavro
