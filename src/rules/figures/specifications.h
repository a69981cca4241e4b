#pragma once

#include <vector>

#include "rules/cards/deck_snapshot.h"
#include "rules/figures/engine_specs.h"
#include "rules/figures/shift_zones.h"
#include "rules/figures/spec_modificator.h"

namespace Tavro {

struct CarPrefab;

/// The three numbers of a car's stat line.
struct SimpleCarSpecks {
    int twr = 0;  ///< Power to weight.
    int grip = 0;
    int gearbox = 0;  ///< Milliseconds for a shift.

    bool operator==(const SimpleCarSpecks&) const = default;
};

/// The body.
struct BodyData {
    static constexpr float kWheelbase = 2.75f;

    float dragCoef = 0.35f;
    float middelArea = 2;  ///< Frontal area, in square metres.
    float dragArea = 0;
    float mass = 1200;
    float basicMassDestrebution = 1.1f;  ///< The load on the driven axle at rest; 1 is half the car.
    float massCenterHeight = 0.55f;
    float weightTransferFacrot = 0;
};

struct WheelSpecs {
    TireParams baseParams;
    float grip = 0;
};

struct TransmissionSpecs {
    BaseTrasmissionParams baseParams;
    /// As the player has tuned them: the final drive, then each gear.
    std::vector<float> realGearRatios;
    float switchTime = 0;
    OptimalRatios optimalRatios;

    const OptimalRatios& GetOptimalRatios() const { return optimalRatios; }
};

/// A car's figures, computed whole from its model and deck. A plain value that needs neither afterwards.
///
/// Where the deck lacks an engine, nitro, tyres or a transmission, the stock part stands in. Throws for a
/// catalogue without the numbers of those cards, or with a bonus that cannot be stacked.
struct Specifications {
    Specifications(const CardCatalogue& catalogue, const CarPrefab& car, DeckSnapshot snapshot,
                   const IssueSink& report = {});

    const SpecModificator* GetModifer(SpecModificatorID id) const { return modificators.GetModifer(id); }
    int GetSimpleTWR() const { return engine.GetSimpleTWR(common.mass); }
    SimpleCarSpecks GetSimpleState() const;

    // Each is computed from those before it.
    DeckSnapshot deck;
    SpecModificators modificators;
    BodyData common;
    EngineSpecs engine;
    WheelSpecs wheels;
    TransmissionSpecs transmission;
};

}  // namespace Tavro
