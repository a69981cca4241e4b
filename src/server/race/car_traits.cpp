/*
 * Boils a car's specifications and its deck of cards down to the plain figures that a race step
 * reads. The constructor first takes over the engine, gearbox, wheel and chassis figures and
 * builds the gears, then lets the tyre and suspension settings and two card abilities change the
 * result. That order is needed, because those changes multiply or add to members that must already
 * hold their base values.
 */
#include "server/race/car_traits.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/numbers.h"
#include "rules/cards/card_catalogue.h"
#include "rules/figures/specifications.h"

namespace Tavro::Server {
namespace {

using enum SpecModificatorID;

// A nitro valve opens from a fifth to fully. A card's figures hold at the factory's flow.
constexpr float kLeastFlow = 0.2f;
constexpr float kFactoryFlow = 0.6f;

constexpr float kBaseSpoolTime = 0.15f;

/// The settings of a kind, if their card acts on the car.
template <class Kind>
const Kind* SettingsOf(const DeckSnapshot& deck) {
    // The first card in deck order that has settings of this kind wins.
    for (const CardInfo& card : deck.cards()) {
        const CardConfig* config = deck.GetConfig(card.id);
        if (config && config->As<Kind>()) {
            return config->As<Kind>();
        }
    }
    // Null tells the callers to keep the neutral value: a share of 1, or an unchanged chassis.
    return nullptr;
}

// Third gear and all above it share the third setting.
int SettingFor(const PerGearConfig& config, int gear) {
    if (gear == 1) {
        return config.first;
    }
    return gear == 2 ? config.second : config.third;
}

// Gears beyond the card's variant use the setting of its last one. The root makes the square of
// the strength proportional to the flow, and DragCar::BurnNitro empties the bottle by that square.
// A flow of 0.6 gives 1, and a full flow of 1 gives about 1.29 times the power for 1.67 times the
// consumption.
float NitroStrength(const NitroConfig& config, int gear) {
    const int valve = SettingFor(config, std::min(gear, static_cast<int>(config.variant)));
    const float flow = Lerp(kLeastFlow, 1.0f, static_cast<float>(valve) * NitroConfig::CONVERT_FACTOR);
    return std::sqrt(flow / kFactoryFlow);
}

std::vector<CarTraits::Gear> GearsOf(const Specifications& specs) {
    const std::vector<float>& ratios = specs.transmission.realGearRatios;
    const auto* nitro = SettingsOf<NitroConfig>(specs.deck);
    const auto* boost = SettingsOf<BoostConfig>(specs.deck);
    const auto* ecu = SettingsOf<ECUConfig>(specs.deck);
    std::vector<CarTraits::Gear> gears;
    // Entry 0 is the final drive and is multiplied into each gear, so six entries make five gears
    // and gears[0] is first gear.
    for (int gear = 1; gear < std::ssize(ratios); ++gear) {
        gears.push_back(
            {.ratio = ratios[0] * ratios[gear],
             .torqueShare = ecu ? ECUConfig::TransformConfigToValue(SettingFor(*ecu, gear)) : 1,
             .boostShare = boost ? BoostConfig::TransformConfigToValue(SettingFor(*boost, gear)) : 1,
             .nitroStrength = nitro ? NitroStrength(*nitro, gear) : 1});
    }
    return gears;
}

void ApplyChassisSettings(CarTraits& traits, const DeckSnapshot& deck) {
    if (const auto* tires = SettingsOf<TireConfig>(deck)) {
        traits.grip *= 1 + tires->gripBonus();
        traits.rollingResistance *= 1 + tires->resistanceBonus();
    }
    if (const auto* suspension = SettingsOf<SuspensionConfig>(deck)) {
        // Halved like the basic figure that drivenLoad starts from, so both are on the same scale.
        traits.drivenLoad += suspension->weightDestFactor() / 2;
    }
}

void ApplyAbilities(CarTraits& traits, const CardCatalogue& cards, const DeckSnapshot& deck) {
    for (const CardInfo& card : deck.cards()) {
        // Below the ability level the defaults stay: a factor of 1 here and a refill of 0 for the
        // tank.
        if (card.id == CardID::flywheel_light && card.level >= kAbilityLevel) {
            traits.shiftKickFactor = cards.GetPrefab(card.id)->numbers.rpmBuff.Calculate(card.level);
        } else if (card.id == CardID::nitroTank_small && card.level >= kAbilityLevel) {
            traits.shiftNitroRefill = cards.GetPrefab(card.id)->numbers.restore.Calculate(card.level);
        }
    }
}

}  // namespace

// Members are initialised in the order of their declaration, so maxRpm has to stay ahead of
// peakRpm, and torque ahead of zones.
CarTraits::CarTraits(const CardCatalogue& cards, const Specifications& specs)
    : torque(specs.engine.torqueCurve),
      maxRpm(static_cast<float>(specs.engine.maxRPM)),
      peakRpm(maxRpm * specs.engine.peakPosition),
      gears(GearsOf(specs)),
      shiftTime(specs.transmission.switchTime),
      zones{specs.transmission.optimalRatios.startOptiml,
            GetShiftRatios(torque, specs.engine.maxRPM, specs.transmission.baseParams.gears)},
      boostGain(specs.engine.boostLevel - 1 + specs.modificators.Amount(specs_boost)),
      spoolTime(kBaseSpoolTime + std::max(specs.engine.baseBoost - 1, 0.0f)),
      nitroGain(specs.engine.nitro_power - 1),
      nitroSeconds(specs.engine.nitro_capacity),
      mass(specs.common.mass),
      dragArea(specs.common.dragArea),
      rollingResistance(specs.wheels.baseParams.friction),
      grip(specs.wheels.grip / 1000),
      drivenLoad(specs.common.basicMassDestrebution / 2),
      weightTransfer(specs.common.weightTransferFacrot),
      slipLeveling(Clamp01(specs.modificators.Amount(specs_wheel_slipInclanation_decrease))),
      launchTimeFactor(specs.modificators.Factor(race_bestStart_time_multypler)),
      launchGripFactor(specs.modificators.Factor(race_bestStart_grip_multypler)) {
    // DragCar indexes the gears without a check and divides by maxRpm.
    if (gears.empty() || maxRpm <= 0) {
        throw std::invalid_argument("A car needs gears and an engine that turns");
    }
    ApplyChassisSettings(*this, specs.deck);
    ApplyAbilities(*this, cards, specs.deck);
}

}  // namespace Tavro::Server
