/*
 * Computes a car's figures from its deck in one pass, each stage feeding the next. The deck is
 * first fitted to the car's slots, then its cards yield the stacked bonuses, which adjust the
 * body, engine and wheels. The transmission comes last because its shift zones need the finished
 * torque curve and rev limit.
 */
#include "rules/figures/specifications.h"

#include "core/numbers.h"
#include "rules/cards/card_catalogue.h"
#include "rules/cars/car_prefab.h"

namespace Tavro {
namespace {

struct Part {
    const CardPrefab* card;
    int level;
};

/// The card in a basic slot if it belongs there, else the stock part, else null.
Part PartIn(DeckSlot slot, const CardCatalogue& catalogue, const DeckSnapshot& deck) {
    const CardPrefab* card = catalogue.GetPrefab(deck[slot].id);
    if (card && card->Fits(slot)) {
        return {card, deck[slot].level};
    }
    // The level in the deck belongs to the card that was turned down, so the stock part counts as
    // level 1.
    return {catalogue.GetPrefab(DefaultCard(slot)), 1};
}

DeckSnapshot OnCar(DeckSnapshot deck, const CarPrefab& car) {
    deck.SetSlotsCount(car.slotsCount);
    return deck;
}

BodyData CalculateBody(const DeckSnapshot& deck, const SpecModificators& bonuses) {
    BodyData body;
    body.mass -= bonuses.Amount(SpecModificatorID::specs_mass_bonus);
    if (const auto* suspension = deck.GetConfig<SuspensionConfig>()) {
        body.dragCoef += suspension->dragKoefBonus();
        body.middelArea += suspension->dragAreaBonus();
        body.massCenterHeight += suspension->heightOffset();
    }
    // Both derived figures must follow the suspension's changes. Without a suspension config they
    // are 0.35 * 2 = 0.7 and 0.55 / 2.75 = 0.2.
    body.dragArea = body.dragCoef * body.middelArea;
    body.weightTransferFacrot = body.massCenterHeight / BodyData::kWheelbase;
    return body;
}

EngineSpecs CalculateEngine(const CardCatalogue& catalogue, const DeckSnapshot& deck,
                            const SpecModificators& bonuses) {
    const Part engine = PartIn(DeckSlot::engine, catalogue, deck);
    const Part nitro = PartIn(DeckSlot::nitro, catalogue, deck);
    const Part turbo = PartIn(DeckSlot::compressor, catalogue, deck);
    // A compressor slot may end up with no card at all; a boost of 1 then leaves the torque
    // unscaled.
    const float boost = turbo.card ? turbo.card->numbers.boostPower.Calculate(turbo.level) : 1;
    return {engine.card->GetEngineParams(engine.level), nitro.card->GetNitroParams(nitro.level), boost,
            bonuses};
}

WheelSpecs CalculateWheels(Part tires, const SpecModificators& bonuses) {
    const TireParams base = tires.card->GetTireParams(tires.level);
    return {base, base.grip * bonuses.Factor(SpecModificatorID::specs_wheel_grip_multipler)};
}

TransmissionSpecs CalculateTransmission(Part gearbox, const DeckSnapshot& deck, const EngineSpecs& engine) {
    TransmissionSpecs specs{gearbox.card->GetTransmissionParams(gearbox.level)};
    specs.switchTime = specs.baseParams.time;
    specs.realGearRatios = specs.baseParams.gears;
    // The tuning is looked up by the id of the gearbox in use, so settings stored for another
    // gearbox have no effect.
    const CardConfig* config = deck.GetConfig(gearbox.card->Id);
    if (const auto* tuning = config ? config->As<TransmissionConfig>() : nullptr) {
        for (std::size_t i = 0; i < specs.realGearRatios.size(); ++i) {
            specs.realGearRatios[i] = tuning->GetRatio(i);
        }
    }
    // Uses the tuned ratios, so this has to come after the loop above.
    specs.optimalRatios = {GetStartRatios(engine.torqueCurve, engine.maxRPM),
                           GetShiftRatios(engine.torqueCurve, engine.maxRPM, specs.realGearRatios)};
    return specs;
}

}  // namespace

// Members are initialised in the order of their declaration, and each initialiser reads members
// before it, so reordering the declarations would read unset values. The bonuses come from the
// fitted `deck`, as `snapshot` has been moved from.
Specifications::Specifications(const CardCatalogue& catalogue, const CarPrefab& car, DeckSnapshot snapshot,
                               const IssueSink& report)
    : deck(OnCar(std::move(snapshot), car)),
      modificators(catalogue, deck.cards(), report),
      common(CalculateBody(deck, modificators)),
      engine(CalculateEngine(catalogue, deck, modificators)),
      wheels(CalculateWheels(PartIn(DeckSlot::tires, catalogue, deck), modificators)),
      transmission(CalculateTransmission(PartIn(DeckSlot::transmission, catalogue, deck), deck, engine)) {}

SimpleCarSpecks Specifications::GetSimpleState() const {
    return {GetSimpleTWR(), Truncate(wheels.grip + 0.5f - kShownGripBase),
            AddHalfAndTruncate(transmission.switchTime * 1000)};
}

}  // namespace Tavro
