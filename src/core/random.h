#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/namespaces.h"

namespace YarroSDK {

/// Random numbers that are the same on every machine for the same seed. A copy is a saved state. Not for
/// secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}
    /// Seeded by the operating system.
    static Random FromEntropy();

    std::uint64_t Next();
    /// From 0 up to, not including, 1.
    float Value();
    /// From `min` up to, not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// A bell curve.
    float Normal(float mean, float deviation);
    bool Chance(float probability) { return Value() < probability; }

    /// A position in a list of `count` items. Throws std::out_of_range when there are none.
    std::size_t Index(std::size_t count);

    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Index(list.size())];
    }

    template <class List>
    void Shuffle(List& list) {
        for (std::size_t left = list.size(); left > 1; --left) {
            std::swap(list[left - 1], list[Index(left)]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace YarroSDK
