#pragma once

#include <span>
#include <vector>

#include "core/namespaces.h"
#include "core/range.h"

namespace YarroSDK {
class HermiteSpline;
}

namespace Tavro {

enum class ShiftingPhase { undefined, early, good, perfect, late };

/// The engine speeds at which to launch or to shift.
struct ShiftinData {
    int perfectRMP = 0;
    int sizeArea = 0;          ///< Half the width of the perfect range.
    bool doubleSided = false;  ///< Whether the good range reaches above the centre too.

    Range<int> parfectRange() const { return {perfectRMP - sizeArea, perfectRMP + sizeArea}; }
    Range<int> goodRange() const;
    /// The dashboard's lamp and the race server's verdict both come from here.
    ShiftingPhase PhaseAt(int rpm) const;

    bool operator==(const ShiftinData&) const = default;
};

struct OptimalRatios {
    ShiftinData startOptiml;
    /// Element 0 is the shift from first gear to second.
    std::vector<ShiftinData> shiftOptimal;

    /// The launch zone before first gear, then the zone for leaving each gear; an empty one in top gear.
    ShiftinData ZoneOf(int gear) const;
};

/// In the training race, this stands in for the zone of the first shift.
inline constexpr ShiftinData kTrainingShiftZone{6100, 300, true};

ShiftinData GetStartRatios(const HermiteSpline& torque, int maxRPM);
/// `ratios` holds the final drive, then each gear.
std::vector<ShiftinData> GetShiftRatios(const HermiteSpline& torque, int maxRPM,
                                        std::span<const float> ratios);

}  // namespace Tavro
