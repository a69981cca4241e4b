/*
 * Rounds doubles to int through the saturating `Truncate`, and converts between numbers and text.
 */
#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "core/text.h"

namespace YarroSDK {

int RoundToEven(double value) {
    // Follows the current rounding mode, by default half to even: 2.5 gives 2, 3.5 gives 4.
    return Truncate(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Truncate(std::floor(value));
}

int CeilToInt(double value) {
    return Truncate(std::ceil(value));
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus. The one in "+-5" stays, so that text is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Leftover text such as the "px" of "12px" fails, as do "inf" and "nan", which `from_chars`
    // reads for floating types.
    if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(number))) {
        return std::nullopt;
    }
    return number;
}

// The template's body is visible only here, so a type missing from this list would not link.
template std::optional<std::int32_t> ParseNumber(std::string_view);
template std::optional<std::uint32_t> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<std::uint64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::string NumberText(float value) {
    return fmt::format("{}", value);
}

std::string NumberText(double value) {
    return fmt::format("{}", value);
}

}  // namespace YarroSDK
