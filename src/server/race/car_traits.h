#pragma once

#include <vector>

#include "core/hermite.h"
#include "rules/figures/shift_zones.h"

namespace Tavro {
class CardCatalogue;
struct Specifications;
}  // namespace Tavro

namespace Tavro::Server {

/// A car's figures and the player's settings, in the form that the simulation reads a hundred times a second.
struct CarTraits {
    struct Gear {
        float ratio = 0;          ///< With the final drive.
        float torqueShare = 1;    ///< What the engine control unit lets through.
        float boostShare = 1;     ///< What the boost controller lets through.
        float nitroStrength = 1;  ///< 1 at the factory's flow.
    };

    /// Throws std::invalid_argument for a car without gears or without revs.
    CarTraits(const CardCatalogue& cards, const Specifications& specs);

    HermiteSpline torque;
    float maxRpm = 0;
    float peakRpm = 0;        ///< Of the most torque.
    std::vector<Gear> gears;  ///< From first.
    float shiftTime = 0;
    /// As the dashboard shows them, which knows nothing of the player's gear ratios.
    OptimalRatios zones;

    float boostGain = 0;  ///< Extra torque at full boost, as a share.
    float spoolTime = 0;  ///< Seconds.
    float nitroGain = 0;
    float nitroSeconds = 0;

    float mass = 0;
    float dragArea = 0;
    float rollingResistance = 0;  ///< As a share of the weight.
    float grip = 0;               ///< As a share of the load.
    float drivenLoad = 0;         ///< The driven axle's share of the weight at rest.
    float weightTransfer = 0;
    float slipLeveling = 0;  ///< How much of the loss to wheelspin the electronics win back.

    // What the cards add to a good launch and to a perfect shift.
    float launchTimeFactor = 1;
    float launchGripFactor = 1;
    float shiftKickFactor = 1;
    float shiftNitroRefill = 0;  ///< As a share of the bottle.
};

}  // namespace Tavro::Server
