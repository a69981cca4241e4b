#pragma once

#include "core/hermite.h"
#include "core/namespaces.h"
#include "rules/figures/base_params.h"

namespace Tavro {

class SpecModificators;

/// The engine with its turbo and nitro, after all bonuses.
struct EngineSpecs {
    /// `compressorBoost` is 1 for an engine without a turbo.
    EngineSpecs(const BaseEngineParams& engine, BaseNitroParams nitro, float compressorBoost,
                const SpecModificators& bonuses);

    /// The power-to-weight number of the stat lines.
    int GetSimpleTWR(float mass) const;

    BaseEngineParams baseParams;
    BaseNitroParams baseNitroParams;
    float baseBoost = 1;
    int maxRPM = 0;
    HermiteSpline torqueCurve;  ///< Newton metres over the engine speed as a share of `maxRPM`.
    float nitro_power = 1;      ///< A factor on the torque.
    float nitro_capacity = 0;   ///< Seconds.
    float boostLevel = 1;       ///< A factor on the torque.
    float peakPosition = 0;
};

}  // namespace Tavro
