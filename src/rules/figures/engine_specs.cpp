/*
 * Derives an engine's final figures from its base parameters, the nitro, the compressor and the
 * collected bonuses. The constructor applies the bonuses to a copy, builds the torque spline from
 * that and then works out nitro and boost. `GetSimplePower` rates the bare card, while
 * `GetSimpleTWR` rates the finished engine for a given mass; both sum torque times angular speed
 * over part of the rev range.
 */
#include "rules/figures/engine_specs.h"

#include "core/numbers.h"
#include "rules/figures/spec_modificator.h"

namespace Tavro {
namespace {

using enum SpecModificatorID;
using TorquePoints = std::array<float, kTorqueTableLength>;

/// The slopes push the two points on either side of the peak along the rev range.
TorquePoints CurvePositions(float peak, float low, float high) {
    TorquePoints at{0, 0, 0, peak, 0, 0, 1};
    // Slopes of 0 leave the points near one and two thirds of the way. A positive slope moves them
    // away from the peak and a negative one towards it: with `peak` 0.6, a `low` of 0, 0.5 or -0.5
    // puts this point at 0.198, 0.099 or 0.396.
    at[1] = peak * (low > 0 ? (1 - low) * 0.33f : low * -0.66f + 0.33f);
    at[2] = peak * (low > 0 ? (1 - low) * 0.66f : low * -0.33f + 0.66f);
    at[4] = peak + (1 - peak) * (high > 0 ? high * 0.66f + 0.33f : (high + 1) * 0.33f);
    at[5] = peak + (1 - peak) * (high > 0 ? high * 0.33f + 0.66f : (high + 1) * 0.66f);
    return at;
}

HermiteSpline TorqueCurve(const BaseEngineParams& engine) {
    const TorquePoints positions = CurvePositions(engine.peak, engine.slopLow, engine.slopHigh);
    HermiteSpline curve;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Unclamped, because bonuses can carry a curve point outside 0 to 1 and the torque should
        // follow.
        curve.AddKey({positions[i], LerpUnclamped(engine.minTorque, engine.maxTorque, engine.curve[i])});
    }
    // Bonuses can push a slope past 1 or the peak past the end, which puts points out of order, so
    // the keys are sorted before the tangents are smoothed.
    curve.SortKeys();
    curve.SmoothTangents();
    return curve;
}

// `engine` is taken by value, so the caller's base parameters stay as they were.
BaseEngineParams WithBonuses(BaseEngineParams engine, const SpecModificators& bonuses) {
    // The bonus is rounded to whole revolutions before it is added, and the sum is made in double,
    // where two ints cannot overflow.
    engine.maxRPM = Truncate(
        static_cast<double>(engine.maxRPM) +
        AddHalfAndTruncate(bonuses.Factor(amplifer_rpm_bonus) * bonuses.Amount(specs_engineCurve_rpm_bonus)));
    engine.peak += bonuses.Amount(specs_engineCurve_peak_bonus);
    engine.slopLow += bonuses.Amount(specs_engineCurve_slop_low_bonus);
    engine.slopHigh += bonuses.Amount(specs_engineCurve_slop_high_bonus);
    engine.minTorque += bonuses.Amount(specs_engineTorque_minimum);
    engine.maxTorque += bonuses.Amount(specs_engineTorque_maximum);

    // A bonus to one end of the curve fades towards the peak.
    constexpr std::array kFade{1.0f, 0.333f, 0.111f};
    // The low bonus reaches points 0, 1 and 2, the high one points 6, 5 and 4; point 3, the peak,
    // gets neither. A low bonus of 0.3 adds 0.3, about 0.1 and about 0.033.
    for (std::size_t i = 0; i < kFade.size(); ++i) {
        engine.curve[i] += kFade[i] * bonuses.Amount(specs_engineCurve_low_bonus);
        engine.curve[kTorqueTableLength - 1 - i] += kFade[i] * bonuses.Amount(specs_engineCurve_high_bonus);
    }
    return engine;
}

float RadiansPerSecond(int rpm) {
    return 2 * static_cast<float>(rpm) * 3.14159f / 60;
}

}  // namespace

int BaseEngineParams::GetSimplePower() const {
    BaseEngineParams rated = *this;
    // For the rating the peak is moved halfway to the top of the rev range, for example from 0.6
    // to 0.8.
    rated.peak = 0.5f * peak + 0.5f;
    const HermiteSpline torque = TorqueCurve(rated);
    float watts = 0;
    for (int i = 16; i <= 32; ++i) {
        const float revs = static_cast<float>(i) / 33;
        // The 17 samples each weigh 1/16, so another sample count would need another weight to
        // keep the card's number.
        watts += RadiansPerSecond(maxRPM) * revs * torque.Evaluate(revs) * 0.0625f;
    }
    return AddHalfAndTruncate(watts / 760);
}

EngineSpecs::EngineSpecs(const BaseEngineParams& engine, BaseNitroParams nitro, float compressorBoost,
                         const SpecModificators& bonuses)
    : baseParams(engine), baseNitroParams(nitro), baseBoost(compressorBoost) {
    const BaseEngineParams tuned = WithBonuses(engine, bonuses);
    maxRPM = tuned.maxRPM;
    peakPosition = tuned.peak;
    torqueCurve = TorqueCurve(tuned);
    // Turns a percentage into a torque multiplier: power 20 with a factor of 1 gives 1.2.
    nitro_power = nitro.power * bonuses.Factor(specs_nitroPower_bonus) / 100 + 1;
    // Economy stretches the capacity: 5 seconds with an economy of 0.2 become 5 / 0.8 = 6.25, and
    // a consumption penalty then shortens them.
    nitro_capacity = nitro.capacity * bonuses.Factor(specs_nitroCapacity_bonus) /
                     (1 - bonuses.Amount(specs_nitroEconomy_bonus)) /
                     bonuses.Factor(specs_nitroConsume_penalty);
    // With a base boost of exactly 1, `boostLevel` keeps its initial value and the turbo and
    // intake bonuses have no effect.
    if (baseBoost != 1) {
        boostLevel = baseBoost * bonuses.Factor(amplifer_turbo) * bonuses.Factor(amplifer_intake);
    }
}

int EngineSpecs::GetSimpleTWR(float mass) const {
    // The nitro's gain is scaled by its capacity over 5: a power of 1.2 counts as 1.2 at capacity
    // 5 and as 1.4 at 10.
    const float nitro = (nitro_power - 1) * (nitro_capacity / 5) + 1;
    float sum = 0;
    for (int i = 30; i <= 99; ++i) {
        const float revs = static_cast<float>(i) / 100;
        // The 70 samples weigh 1/16 each, so the sum is about 4.4 times their mean; changing the
        // loop's bounds shifts every rating.
        sum +=
            nitro * (RadiansPerSecond(maxRPM) * revs * (torqueCurve.Evaluate(revs) * boostLevel)) * 0.0625f;
    }
    return AddHalfAndTruncate(sum / mass * 4.8f / 5);
}

}  // namespace Tavro
