#pragma once

#include <variant>
#include <vector>

#include "core/enum_names.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

NAMED_ENUM(PrefabValueType, int, constant, step, linear);

/// A number of a card that depends on the card's level.
class PrefabValue {
public:
    struct ConstantValue {
        float value = 0;
    };

    /// From `startValue` at level 1 to `endValue` at `maxLevel`, and flat outside.
    struct Linear {
        float startValue = 0;
        float endValue = 0;
        int maxLevel = 0;
    };

    /// One step every `stepLength` levels. The first is `step` high, each further one `stepGrow` higher.
    struct StepData {
        float step = 0;
        float stepGrow = 0;
        int stepLength = 0;
        int stepOffset = 0;
    };

    struct StepIncrementValue {
        float baseValue = 0;
        std::vector<StepData> steps;
    };

    /// What a value that the catalogue leaves out reads as.
    static constexpr float kMissing = 0.1f;

    PrefabValue() : PrefabValue(kMissing) {}
    explicit PrefabValue(float constant) : kind_(ConstantValue{constant}) {}

    /// Anything but a map is a missing value. Throws std::invalid_argument for an unknown "type".
    static PrefabValue Parse(const Json& value);

    float Calculate(int level) const;
    int CalculateAsInt(int level) const;
    /// A factor of 1.25 gives 25.
    float CalculateMultiplerAsPersent(int level) const { return (Calculate(level) - 1) * 100; }
    /// A share of 0.25 gives 25.
    float CalculateAbsoluteAsPersent(int level) const { return Calculate(level) * 100; }

private:
    std::variant<ConstantValue, Linear, StepIncrementValue> kind_;
};

}  // namespace Tavro
