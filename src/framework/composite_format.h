#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "core/namespaces.h"

namespace YarroSDK {

/// Which of a word's forms a count takes. With `one`, 1 takes the first form and every other count the second
/// (English, German, Spanish, Portuguese); with `zeroAndOne`, 0 and 1 take the first (French); `russian` has
/// a first form for 1, 21, 31 ..., a second for 2 to 4, 22 to 24 ..., and a third for the rest (5 to 20, 25
/// ...). A fraction takes the second form, but in French that of its whole part.
enum class PluralRule { one, zeroAndOne, russian };

struct NumberFormat {
    std::string_view decimalSeparator = ".";
    std::string_view groupSeparator = ",";
    PluralRule plurals = PluralRule::one;
};

/// A text or a number, as an argument of a template.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : text_(text) {}
    FormatArgument(const std::string& text) : text_(text) {}
    FormatArgument(const char* text) : text_(text) {}
    FormatArgument(float number);
    FormatArgument(double number);
    template <std::integral Integer>
    FormatArgument(Integer number) : text_(std::to_string(number)), isNumber_(true) {}

    /// The plain form: digits with a decimal point for a number.
    const std::string& text() const { return text_; }
    bool isNumber() const { return isNumber_; }

private:
    std::string text_;
    bool isNumber_ = false;
};

/// Fills the placeholders "{index[,width][:specifier]}"; doubled braces stand for one. A negative width pads
/// on the right. Numbers take the specifiers "D2", "F1" and "N0" and pictures such as "00" and "#,0.0#". A
/// specifier of forms, "race|races", writes the form that the number's count takes by `plurals` in place of
/// the number: "Win {0} rated {0:race|races}". A count missing its form takes the last one given.
/// Throws std::invalid_argument for a malformed template, a missing argument, or forms for a text.
std::string CompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments,
                            const NumberFormat& numberFormat = {});

/// One number by a specifier or a picture: FormatNumber(12.345f, "0.0") is "12.3".
std::string FormatNumber(const FormatArgument& number, std::string_view specifier);

}  // namespace YarroSDK
