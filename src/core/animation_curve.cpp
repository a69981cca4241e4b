/*
 * Builds, evaluates and converts key-frame curves to and from text. AddKey keeps the keys sorted
 * with no time repeated, which the binary searches here and in Evaluate rely on.
 */
#include "core/animation_curve.h"

#include <algorithm>

#include "core/text.h"

namespace YarroSDK {

AnimationCurve::AnimationCurve(std::initializer_list<HermiteKeyframe> keys) {
    for (const HermiteKeyframe& key : keys) {
        AddKey(key);
    }
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // The two times must differ, as their distance is the divisor. From (0, 0) to (2, 1) the slope
    // is 0.5, used for both tangents of both keys.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return {{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

void AnimationCurve::AddKey(const HermiteKeyframe& key) {
    const auto place = std::ranges::lower_bound(keys_, key.time, {}, &HermiteKeyframe::time);
    if (place == keys_.end() || place->time != key.time) {
        keys_.insert(place, key);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    // Finds the first key strictly later than the time, so a time equal to a key's has that key as
    // previous. With keys at 0 and 1, time 1 gives the last value.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &HermiteKeyframe::time);
    if (next == keys_.begin()) {
        return next->value;
    }
    const HermiteKeyframe& previous = *(next - 1);
    return next == keys_.end() ? previous.value : Hermite::Cubic(previous, *next, time);
}

AnimationCurve Common::CurveDeserealize(std::optional<std::string_view> src) {
    if (!src) {
        return AnimationCurve::Linear(0, 0, 1, 0);
    }
    AnimationCurve curve;
    for (const std::string_view piece : Split(*src, ';')) {
        if (const auto key = HermiteKeyframe::TryParse(piece)) {
            curve.AddKey(*key);
        }
    }
    // Text without a valid key gives an empty curve, which evaluates to 0.
    return curve;
}

std::string Common::CurveSerilize(const AnimationCurve& curve) {
    std::string text;
    for (const HermiteKeyframe& key : curve.keys()) {
        if (!text.empty()) {
            text += ';';
        }
        key.Serizlize(text);
    }
    return text;
}

}  // namespace YarroSDK
