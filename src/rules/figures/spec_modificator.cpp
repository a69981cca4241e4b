/*
 * Turns the bonuses of a set of cards into one stacked value per quantity. The constructor gathers
 * the bonuses with their queue numbers, then runs the queues in ascending order: Register scales a
 * bonus by amplifiers already settled and passes it to AddBonus, and Finalize folds the queue's
 * bonuses together. The table of stackings fixes the queue, kind and falloff of a quantity, so a
 * card's bonus to a quantity without a row there makes the constructor throw. Factor and Amount
 * read the results.
 */
#include "rules/figures/spec_modificator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/numbers.h"
#include "rules/cards/card_catalogue.h"
#include "rules/cards/deck_snapshot.h"

namespace Tavro {
namespace {

using enum SpecModificatorID;
using enum SpecModificetorType;

constexpr float kFullStack = 1000;
constexpr float kStandardStack = 2.67f;
constexpr float kHardStack = 1.9f;

struct Stacking {
    SpecModificatorID id;
    SpecModificetorType type;
    int queue = SpecModificator::kMaxQueue;
    float stackFactor = kStandardStack;
};

// A row without a queue falls into the last one, after the amplifiers of queues 1 and 2 have
// settled. The type decides the treatment, not the name: specs_nitroConsume_penalty is a
// relativeBonus and is accepted, while a row of a penalty type passes Create but makes AddBonus
// throw.
constexpr Stacking kStackings[] = {
    {amplifer_electronics, relativeBonus, 1},
    {amplifer_turbo, relativeBonus, 2},
    {amplifer_intake, relativeBonus, 2},
    {amplifer_rpm_bonus, relativeBonus, 2},
    {specs_engineCurve_low_bonus, absoluteBonus},
    {specs_engineCurve_low_penalty, absolutePenalty},
    {specs_engineCurve_high_bonus, absoluteBonus},
    {specs_engineCurve_high_penalty, absolutePenalty},
    {specs_engineCurve_peak_bonus, absoluteBonus},
    {specs_engineCurve_peak_penalty, absolutePenalty},
    {specs_engineCurve_slop_high_bonus, absoluteBonus},
    {specs_engineCurve_slop_high_penalty, absolutePenalty},
    {specs_engineCurve_slop_low_bonus, absoluteBonus},
    {specs_engineCurve_slop_low_penalty, absolutePenalty},
    {specs_engineCurve_rpm_bonus, absoluteBonus},
    {specs_engineCurve_rpm_penalty, absolutePenalty},
    {specs_engineTorque_minimum, directChange},
    {specs_engineTorque_maximum, directChange},
    {specs_nitroPower_bonus, relativeBonus},
    {specs_nitroPower_penalty, relativePenalty},
    {specs_nitroEconomy_bonus, absoluteBonus},
    {specs_nitroConsume_penalty, relativeBonus, 3, kHardStack},
    {specs_nitroCapacity_bonus, directChange, 3, kFullStack},
    {specs_wheel_grip_multipler, relativeBonus},
    {specs_boost, absoluteBonus},
    {race_bestStart_time_multypler, relativeBonus},
    {race_bestStart_grip_multypler, relativeBonus},
    {specs_mass_bonus, absoluteBonus, 3, kFullStack},
    {specs_wheel_slipInclanation_decrease, absoluteBonus},
};

const Stacking& StackingOf(SpecModificatorID id, const char* failure) {
    const auto* found = std::ranges::find(kStackings, id, &Stacking::id);
    if (found == std::end(kStackings)) {
        throw std::invalid_argument(failure + EnumName(id));
    }
    return *found;
}

float StackWeight(std::size_t rank, float stackFactor) {
    const float x = static_cast<float>(rank) / stackFactor;
    return static_cast<float>(std::exp(static_cast<double>(-x * x)));
}

void RefusePenalty(const SpecModificator& modificator) {
    if (modificator.type == relativePenalty || modificator.type == absolutePenalty) {
        throw std::logic_error("Modifer " + EnumName(modificator.id));
    }
}

}  // namespace

SpecModificator SpecModificator::Create(SpecModificatorID id) {
    const Stacking& stacking = StackingOf(id, "SpecModificator not found ");
    return {id, stacking.type, stacking.stackFactor};
}

int SpecModificator::GetModiferQueue(SpecModificatorID id) {
    return StackingOf(id, "Modifer quiue not seted ").queue;
}

void SpecModificator::AddBonus(const Bonus& bonus, const IssueSink& report) {
    RefusePenalty(*this);
    if (type == relativeBonus && bonus.value < 1) {
        if (report) {
            report({.text = "relative bonus can't be less than one " + EnumName(id) + "->" +
                            NumberText(bonus.value)});
        }
        // The bonus is dropped even when there is no sink to tell. If nothing else arrives for
        // this quantity, Finalize leaves the neutral factor 1.
        return;
    }
    if (type == absoluteBonus && bonus.value < 0) {
        throw std::invalid_argument("absolute bonus can't be less than zero");
    }
    const auto lesser = [&](const Bonus& held) { return held.value < bonus.value; };
    // Keeps the list in descending order, with equals in order of arrival, because Finalize takes
    // the index as the rank. Direct changes are not weighted, so their order does not matter and
    // they are appended.
    bonuses.insert(type == directChange ? bonuses.end() : std::ranges::find_if(bonuses, lesser), bonus);
}

void SpecModificator::Finalize() {
    RefusePenalty(*this);
    // Starting from the neutral value makes a repeated call give the same result.
    stackedValue = type == relativeBonus ? 1 : 0;
    for (std::size_t rank = 0; rank < bonuses.size(); ++rank) {
        const float value = bonuses[rank].value;
        if (type == relativeBonus) {
            // Only the part above 1 is weakened. Factors 1.2 and 1.1 at 2.67 give 1.2 * (0.87 *
            // 0.1 + 1), about 1.30 instead of 1.32.
            stackedValue *= StackWeight(rank, stackFactor) * (value - 1) + 1;
        } else {
            stackedValue += type == absoluteBonus ? StackWeight(rank, stackFactor) * value : value;
        }
    }
}

SpecModificators::SpecModificators(const CardCatalogue& catalogue, std::span<const CardInfo> cards,
                                   const IssueSink& report) {
    struct BonusData {
        int Queue;
        int Level;
        const BonusPrefab* Prefab;
    };
    // The queue is looked up for each bonus here, so an unknown quantity throws even if the card's
    // level would not pass the bonus.
    std::vector<BonusData> pending;
    for (const CardInfo& card : cards) {
        if (const CardPrefab* prefab = catalogue.GetPrefab(card.id)) {
            for (const std::vector<BonusPrefab>* list : {&prefab->amplifers, &prefab->modifers}) {
                for (const BonusPrefab& bonus : *list) {
                    pending.push_back(
                        {SpecModificator::GetModiferQueue(bonus.Modficator), card.level, &bonus});
                }
            }
        }
    }

    for (int queue = 1; queue <= SpecModificator::kMaxQueue; ++queue) {
        for (const BonusData& bonus : pending) {
            if (bonus.Queue == queue && bonus.Prefab->Passed(bonus.Level)) {
                Register(*bonus.Prefab, bonus.Level, report);
            }
        }
        // Finalize must wait until the whole queue is registered, since a later bonus can change
        // the ranks, and must come before the next queue, whose bonuses read these values through
        // Factor.
        for (std::optional<SpecModificator>& modificator : table_) {
            if (modificator && SpecModificator::GetModiferQueue(modificator->id) == queue) {
                modificator->Finalize();
            }
        }
    }
}

void SpecModificators::Register(const BonusPrefab& prefab, int level, const IssueSink& report) {
    float value = prefab.Values.Calculate(level);
    for (const SpecModificatorID amplifier : prefab.bonusPostProcess) {
        // An amplifier of the bonus's own queue has no value yet.
        if (SpecModificator::GetModiferQueue(amplifier) <
            SpecModificator::GetModiferQueue(prefab.Modficator)) {
            // This scales the whole value, so a factor of 1.1 under an amplifier of 1.05 becomes
            // 1.155. An amplifier that no card brings counts as 1.
            value *= Factor(amplifier);
        }
    }
    std::optional<SpecModificator>& modificator = table_.at(static_cast<std::size_t>(prefab.Modficator));
    if (!modificator) {
        modificator = SpecModificator::Create(prefab.Modficator);
    }
    modificator->AddBonus({prefab.Modficator, prefab.Source, value}, report);
}

const SpecModificator* SpecModificators::GetModifer(SpecModificatorID id) const {
    const std::optional<SpecModificator>& modificator = table_.at(static_cast<std::size_t>(id));
    return modificator ? &*modificator : nullptr;
}

float SpecModificators::Factor(SpecModificatorID id) const {
    const SpecModificator* modificator = GetModifer(id);
    return modificator ? modificator->stackedValue : 1;
}

float SpecModificators::Amount(SpecModificatorID id) const {
    const SpecModificator* modificator = GetModifer(id);
    return modificator ? modificator->stackedValue : 0;
}

}  // namespace Tavro
