#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hermite.h"

namespace YarroSDK {

/// A key-frame curve for easing and envelopes: cubic between its keys, flat beyond them, 0 without any.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<HermiteKeyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// Inserts in time order. A key at a time that already has one is ignored.
    void AddKey(const HermiteKeyframe& key);
    const std::vector<HermiteKeyframe>& keys() const { return keys_; }

    float Evaluate(float time) const;

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<HermiteKeyframe> keys_;
};

namespace Common {

/// Reads "time:value:inTangent:outTangent" keys joined by ";", skipping any piece that is not a key. No text
/// at all gives the flat line from (0, 0) to (1, 0).
AnimationCurve CurveDeserealize(std::optional<std::string_view> src);
std::string CurveSerilize(const AnimationCurve& curve);

}  // namespace Common
}  // namespace YarroSDK
