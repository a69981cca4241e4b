/*
 * Parses, writes and evaluates cubic Hermite curves. HermiteSpline::Parse splits the text into
 * keys and sorts them; Evaluate finds the segment around a time and hands its two keys to
 * Hermite::Cubic. AddKey and MoveKey do not restore the time order that Evaluate relies on, so
 * SortKeys has to follow them when it may have changed.
 */
#include "core/hermite.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/numbers.h"
#include "core/text.h"

namespace YarroSDK {

std::optional<HermiteKeyframe> HermiteKeyframe::TryParse(std::string_view serialized) {
    const auto fields = Split(serialized, ':');
    if (fields.size() < 4) {
        return std::nullopt;
    }
    // Unlike Parse, this passes the fields on as they are, without turning a decimal comma into a
    // point.
    const auto time = ParseNumber<float>(fields[0]);
    const auto value = ParseNumber<float>(fields[1]);
    const auto inTangent = ParseNumber<float>(fields[2]);
    const auto outTangent = ParseNumber<float>(fields[3]);
    if (!time || !value || !inTangent || !outTangent) {
        return std::nullopt;
    }
    return HermiteKeyframe{*time, *value, *inTangent, *outTangent};
}

HermiteKeyframe HermiteKeyframe::Parse(std::string_view serialized) {
    const auto fields = Split(serialized, ':');
    if (fields.size() < 4) {
        throw std::invalid_argument(fmt::format("'{}' is not a spline key", serialized));
    }
    return {ParseString(fields[0]), ParseString(fields[1]), ParseString(fields[2]), ParseString(fields[3])};
}

float HermiteKeyframe::ParseString(std::string_view input) {
    std::string withPoint(input);
    std::ranges::replace(withPoint, ',', '.');
    if (const auto number = ParseNumber<float>(withPoint)) {
        return *number;
    }
    throw std::invalid_argument(fmt::format("'{}' is not a number", input));
}

void HermiteKeyframe::Serizlize(std::string& target) const {
    target += fmt::format("{}:{}:{}:{}", time, value, inTangent, outTangent);
}

float Hermite::CubicSimple(float t1, float t2, float time) {
    const float s2 = time * time;
    const float s3 = s2 * time;
    // This is Cubic with both keys filled in: the start value is 0, so its term drops out, and the
    // length is 1, so the slopes need no scaling.
    return (3 * s2 - 2 * s3) + t1 * (s3 - 2 * s2 + time) + t2 * (s3 - s2);
}

float Hermite::Cubic(const HermiteKeyframe& k0, const HermiteKeyframe& k1, float time) {
    const float d = k1.time - k0.time;
    // `s` runs from 0 at k0 to 1 at k1, so slopes per unit of time are multiplied by `d` below.
    // From (0, 0) to (2, 4) with both slopes 2, time 1 gives s = 0.5 and 0.5 - 0.5 + 2 = 2, on the
    // straight line.
    const float s = (time - k0.time) / d;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return k0.value * (2 * s3 - 3 * s2 + 1) + k0.outTangent * d * (s3 - 2 * s2 + s) +
           k1.inTangent * d * (s3 - s2) + k1.value * (3 * s2 - 2 * s3);
}

HermiteSpline::HermiteSpline(std::vector<HermiteKeyframe> keyFrames) : keyFrames_(std::move(keyFrames)) {}

HermiteSpline HermiteSpline::Parse(std::string_view input) {
    // serializedText puts a ";" after the last key as well.
    if (input.ends_with(';')) {
        input.remove_suffix(1);
    }
    HermiteSpline spline;
    for (const std::string_view piece : Split(input, ';')) {
        spline.AddKey(HermiteKeyframe::Parse(piece));
    }
    spline.SortKeys();
    return spline;
}

std::string HermiteSpline::serializedText() const {
    std::string text;
    for (const HermiteKeyframe& key : keyFrames_) {
        key.Serizlize(text);
        text += ';';
    }
    return text;
}

float HermiteSpline::Evaluate(float time) const {
    // at() throws std::out_of_range for a spline without keys, before front() or back() is
    // reached.
    if (time <= keyFrames_.at(0).time) {
        return keyFrames_.front().value;
    }
    for (std::size_t next = 1; next < keyFrames_.size(); ++next) {
        // A time that equals a key's belongs to the segment ending there. In sorted keys, two at
        // the same time thus make a step, and Cubic is not called with a length of zero.
        if (keyFrames_[next - 1].time <= time && time <= keyFrames_[next].time) {
            return Hermite::Cubic(keyFrames_[next - 1], keyFrames_[next], time);
        }
    }
    return keyFrames_.back().value;
}

void HermiteSpline::AddKey(const HermiteKeyframe& key) {
    keyFrames_.push_back(key);
}

void HermiteSpline::MoveKey(std::size_t index, const HermiteKeyframe& key) {
    keyFrames_.at(index) = key;
}

void HermiteSpline::SortKeys() {
    // Stable, so keys at the same time keep their order, which decides the two sides of a step.
    std::ranges::stable_sort(keyFrames_, {}, &HermiteKeyframe::time);
}

void HermiteSpline::SmoothTangents() {
    if (keyFrames_.size() < 2) {
        throw std::logic_error("A spline needs two keys to have a slope");
    }
    const std::size_t last = keyFrames_.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        // An end key stands in for its own missing neighbour. Keys (0, 0), (1, 2) and (3, 3) get
        // the slopes 2, 1 and 0.5.
        const HermiteKeyframe& previous = keyFrames_[i == 0 ? 0 : i - 1];
        const HermiteKeyframe& next = keyFrames_[std::min(i + 1, last)];
        const float slope = (next.value - previous.value) / (next.time - previous.time);
        keyFrames_[i].inTangent = slope;
        keyFrames_[i].outTangent = slope;
    }
}

}  // namespace YarroSDK
