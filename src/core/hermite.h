#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"

namespace YarroSDK {

/// One key of a curve. Its text is "time:value:inTangent:outTangent"; tangents are slopes.
struct HermiteKeyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static std::optional<HermiteKeyframe> TryParse(std::string_view serialized);
    /// Takes a decimal comma as well as a point. Throws std::invalid_argument for anything but a key.
    static HermiteKeyframe Parse(std::string_view serialized);
    /// One number of a key, with a decimal point or a decimal comma. Throws std::invalid_argument.
    static float ParseString(std::string_view input);

    /// Appends the key's text.
    void Serizlize(std::string& target) const;

    bool operator==(const HermiteKeyframe&) const = default;
};

namespace Hermite {

/// From (0, 0) with slope `t1` to (1, 1) with slope `t2`.
float CubicSimple(float t1, float t2, float time);
float Cubic(const HermiteKeyframe& k0, const HermiteKeyframe& k1, float time);

}  // namespace Hermite

/// A cubic spline through keys, flat beyond its ends. The cars' performance curves are made of it.
class HermiteSpline {
public:
    HermiteSpline() = default;
    explicit HermiteSpline(std::vector<HermiteKeyframe> keyFrames);

    /// Reads keys separated by ";" in any order. Throws std::invalid_argument for a malformed one.
    static HermiteSpline Parse(std::string_view input);
    std::string serializedText() const;

    const std::vector<HermiteKeyframe>& keyFrames() const { return keyFrames_; }
    const HermiteKeyframe& operator[](std::size_t index) const { return keyFrames_.at(index); }

    /// Needs the keys in time order, and throws when there is none.
    float Evaluate(float time) const;

    /// Appends without sorting.
    void AddKey(const HermiteKeyframe& key);
    void MoveKey(std::size_t index, const HermiteKeyframe& key);
    void SortKeys();
    /// Gives each key the slope between its neighbours. Needs two keys.
    void SmoothTangents();

    bool operator==(const HermiteSpline&) const = default;

private:
    std::vector<HermiteKeyframe> keyFrames_;
};

}  // namespace YarroSDK
