#include "rules/figures/shift_zones.h"

#include <algorithm>

#include "core/hermite.h"
#include "core/numbers.h"

namespace Tavro {
namespace {

constexpr int kShiftingZoneSize = 250;

/// Far beyond any engine. It keeps the sums of a zone within an int, whatever the catalogue says.
constexpr int kRpmBound = 1'000'000;

int ToRpm(float rpm) {
    return std::clamp(AddHalfAndTruncate(rpm), -kRpmBound, kRpmBound);
}

/// The share of the present pull that the next gear must offer. It drops near the rev limit, so that the zone
/// lies before the limiter.
const HermiteSpline& OptionalOffset() {
    static const HermiteSpline offset =
        HermiteSpline::Parse("0.7999992:1.005939:0:0;0.9955444:0.4990082:-4.745144:-4.745144");
    return offset;
}

/// The share of the rev limit at which the next gear begins to pull well enough.
float ShiftPoint(const HermiteSpline& torque, float ratio, float nextRatio, int shift) {
    const float drop = nextRatio / ratio;
    for (int percent = 10; percent < 100; ++percent) {
        const float revs = static_cast<float>(percent) / 100;
        const float allowance = OptionalOffset().Evaluate(revs - 0.1f + 0.04f * static_cast<float>(shift));
        if (torque.Evaluate(drop * revs) * nextRatio >= torque.Evaluate(revs) * ratio * allowance) {
            return revs;
        }
    }
    return 1;
}

}  // namespace

Range<int> ShiftinData::goodRange() const {
    const int width = 2 * sizeArea + (sizeArea >> 1);
    return {perfectRMP - width, doubleSided ? perfectRMP + width : perfectRMP};
}

ShiftingPhase ShiftinData::PhaseAt(int rpm) const {
    if (rpm < goodRange().min) {
        return ShiftingPhase::early;
    }
    if (rpm < parfectRange().min) {
        return ShiftingPhase::good;
    }
    if (rpm <= parfectRange().max) {
        return ShiftingPhase::perfect;
    }
    return rpm > goodRange().max ? ShiftingPhase::late : ShiftingPhase::good;
}

ShiftinData OptimalRatios::ZoneOf(int gear) const {
    if (gear <= 0) {
        return startOptiml;
    }
    return gear <= std::ssize(shiftOptimal) ? shiftOptimal[gear - 1] : ShiftinData{};
}

ShiftinData GetStartRatios(const HermiteSpline& torque, int maxRPM) {
    const auto limit = static_cast<float>(maxRPM);
    float best = 0;
    float bestRpm = 0;
    for (int percent = 10; percent < 100; ++percent) {
        const float revs = static_cast<float>(percent) / 100;
        const float worth = (revs * -0.3f + 1) * (revs * torque.Evaluate(revs));
        if (best < worth) {
            best = worth;
            bestRpm = revs * limit;
        }
    }
    return {ToRpm((bestRpm + limit) * 0.5f), kShiftingZoneSize, true};
}

std::vector<ShiftinData> GetShiftRatios(const HermiteSpline& torque, int maxRPM,
                                        std::span<const float> ratios) {
    std::vector<ShiftinData> zones;
    for (int shift = 0; shift + 2 < std::ssize(ratios); ++shift) {
        const float next = ratios[shift + 2];
        const float centre = ShiftPoint(torque, ratios[shift + 1], next, shift) * static_cast<float>(maxRPM);
        const float size = ((1 - next / ratios[1]) * -0.6f + 1) * kShiftingZoneSize;
        zones.push_back({ToRpm(centre), ToRpm(size), false});
    }
    return zones;
}

}  // namespace Tavro
