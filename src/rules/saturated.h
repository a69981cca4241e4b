#pragma once

#include <cstdint>
#include <limits>

namespace Tavro {

// Balances and times come from the server, so arithmetic on them stops at the ends of an int. The server's
// grants stop there too, so that a prediction and the server agree at the limit.

constexpr int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return value > Limits::max()   ? Limits::max()
           : value < Limits::min() ? Limits::min()
                                   : static_cast<int>(value);
}

constexpr int SaturatedSum(int first, int second) {
    return Saturated(std::int64_t{first} + second);
}

constexpr int SaturatedDifference(int first, int second) {
    return Saturated(std::int64_t{first} - second);
}

}  // namespace Tavro
