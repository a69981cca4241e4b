/*
 * Draws every number from one 64-bit state that each `Next` call advances, so the order of calls
 * decides the results.
 */
#include "core/random.h"

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace YarroSDK {

Random Random::FromEntropy() {
    std::random_device device;
    return Random(std::uint64_t{device()} << 32 | device());
}

// SplitMix64: every seed is a good one, and the state is a single word.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

float Random::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
    // never rounds up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, because `max - min` can overflow int: the full range spans 2^32 - 1.
    const auto span = static_cast<std::size_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Index(span)));
}

float Random::Normal(float mean, float deviation) {
    // `1 - Value()` is never 0, which keeps the logarithm finite.
    const float radius = std::sqrt(-2 * std::log(1 - Value()));
    return mean + deviation * radius * std::cos(2 * std::numbers::pi_v<float> * Value());
}

std::size_t Random::Index(std::size_t count) {
    if (count == 0) {
        throw std::out_of_range("Nothing to pick from");
    }
    return Next() % count;
}

}  // namespace YarroSDK
