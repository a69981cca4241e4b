/*
 * Turns a catalogue entry into a number that follows a card's level. `Parse` picks one of three
 * shapes by "type" and stores it in the variant `kind_`; `Calculate` visits that variant, and
 * overload resolution selects the matching `ValueAt`. A new shape therefore needs a variant
 * member, a `ValueAt` overload and a case in `Parse`.
 */
#include "rules/cards/prefab_value.h"

#include <cstdint>
#include <stdexcept>

#include "core/json.h"
#include "core/numbers.h"

namespace Tavro {
namespace {

float ValueAt(const PrefabValue::ConstantValue& constant, int /*level*/) {
    return constant.value;
}

float ValueAt(const PrefabValue::Linear& ramp, int level) {
    // With `maxLevel` 1 the division below would be by zero, so the end value is taken directly.
    if (ramp.maxLevel == 1) {
        return ramp.endValue;
    }
    const float progress = (static_cast<float>(level) - 1) / (static_cast<float>(ramp.maxLevel) - 1);
    return Lerp(ramp.startValue, ramp.endValue, progress);
}

float ValueAt(const PrefabValue::StepIncrementValue& series, int level) {
    float sum = series.baseValue;
    for (const PrefabValue::StepData& step : series.steps) {
        // A step of length 0 adds nothing; the test also keeps the integer division from a zero
        // divisor.
        if (step.stepLength != 0) {
            // Level 15 with length 5 and offset 0 takes 3 steps. With `step` 2 and `stepGrow` 1
            // they add 2 + 3 + 4 = 9, computed as 2 * 3 + 1 * 2 * 0.5 * 3.
            const std::int64_t wholeSteps = (std::int64_t{level} + step.stepOffset) / step.stepLength;
            const auto taken = static_cast<float>(wholeSteps);
            sum += step.step * taken + step.stepGrow * (taken - 1) * 0.5f * taken;
        }
    }
    return sum;
}

PrefabValue::StepIncrementValue ParseSteps(const Json& value) {
    PrefabValue::StepIncrementValue series{value.GetFloat("base")};
    for (const Json& step : value.GetArray("steps")) {
        series.steps.push_back(
            {step.GetFloat("s"), step.GetFloat("sg"), step.GetInt("sl"), step.GetInt("so")});
    }
    return series;
}

}  // namespace

PrefabValue PrefabValue::Parse(const Json& value) {
    PrefabValue parsed;
    if (!value.IsMap()) {
        return parsed;
    }
    switch (const auto type = value.GetEnum<PrefabValueType>("type")) {
        case PrefabValueType::constant: parsed.kind_ = ConstantValue{value.GetFloat("value")}; break;
        case PrefabValueType::step: parsed.kind_ = ParseSteps(value); break;
        case PrefabValueType::linear:
            parsed.kind_ = Linear{value.GetFloat("sv"), value.GetFloat("ev"), value.GetInt("ml")};
            break;
        default: throw std::invalid_argument("Unknown prefab value type " + EnumName(type));
    }
    return parsed;
}

float PrefabValue::Calculate(int level) const {
    return std::visit([level](const auto& kind) { return ValueAt(kind, level); }, kind_);
}

int PrefabValue::CalculateAsInt(int level) const {
    return AddHalfAndTruncate(Calculate(level));
}

}  // namespace Tavro
