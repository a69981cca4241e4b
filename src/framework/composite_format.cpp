/*
 * Expands text templates with numbers, plural forms and padding. CompositeFormat walks the pattern
 * and passes each placeholder to FillPlaceholder, which finds the argument, sends it to PickForm
 * if the specifier holds a '|' or a number otherwise to FormatNumber, and pads the result. Numbers
 * travel as plain text and are parsed only where their value matters. Template errors surface as
 * std::invalid_argument.
 */
#include "framework/composite_format.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "core/numbers.h"
#include "core/text.h"

namespace YarroSDK {
namespace {

/// Wider than any text of the game, and small enough that a mistyped template cannot exhaust memory.
constexpr int kMaxWidth = 1000;

// What both notations come down to: "N1" is one decimal, neither more nor less, and grouped;
// "#,0.0#" is at least one integer digit, one to two decimals, and grouped.
struct NumberStyle {
    int minIntegerDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

[[noreturn]] void ThrowMalformed(std::string_view part) {
    throw std::invalid_argument(fmt::format("Malformed text template at '{}'", part));
}

// Also reads argument indexes and digit counts. Only alignment passes a negative `min`.
int ParseWidth(std::string_view text, int min = 0) {
    const auto number = ParseNumber<int>(text);
    if (!number || *number < min || *number > kMaxWidth) {
        ThrowMalformed(text);
    }
    return *number;
}

/// Cuts `text` at the separator, and returns what followed it.
std::string_view TakeSuffix(std::string_view& text, char separator) {
    // Without a separator `text` stays whole and the suffix is empty; the second min keeps substr
    // within range in that case.
    const std::size_t at = std::min(text.find(separator), text.size());
    const std::string_view suffix = text.substr(std::min(at + 1, text.size()));
    text = text.substr(0, at);
    return suffix;
}

NumberStyle ParseSpecifier(std::string_view specifier) {
    if (specifier.find_first_not_of("0#,.") == std::string_view::npos) {
        // Must run before the zeros are counted, as it leaves only the integer part in
        // `specifier`.
        const std::string_view decimals = TakeSuffix(specifier, '.');
        return {.minIntegerDigits = static_cast<int>(std::ranges::count(specifier, '0')),
                .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                .maxDecimals = static_cast<int>(decimals.size()),
                .grouped = specifier.find(',') != std::string_view::npos};
    }
    // Letters work in either case: "f1" is "F1".
    const std::string kind = ToUpper(specifier.substr(0, 1));
    const std::string_view digits = specifier.substr(1);
    if (kind == "D") {
        return {.minIntegerDigits = digits.empty() ? 1 : ParseWidth(digits)};
    }
    if (kind != "F" && kind != "N") {
        ThrowMalformed(specifier);
    }
    const int decimals = digits.empty() ? 2 : ParseWidth(digits);
    return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = kind == "N"};
}

std::string FormatNumber(const std::string& plain, std::string_view specifier, const NumberFormat& format) {
    const auto number = ParseNumber<double>(plain);
    // With no specifier only the decimal separator changes: 1234.5 may become "1234,5".
    if (specifier.empty() || !number) {
        return ReplaceAll(plain, ".", format.decimalSeparator);
    }
    const NumberStyle style = ParseSpecifier(specifier);
    // An integer keeps its own digits, which a double may be too narrow for.
    const bool isInteger = plain.find_first_not_of("-0123456789") == std::string::npos;
    const std::string rounded = isInteger ? plain : fmt::format("{:.{}f}", *number, style.maxDecimals);

    std::string_view whole = rounded;
    std::string decimals(TakeSuffix(whole, '.'));
    // Drops all trailing zeros, then the next line restores the required ones. With "0.0#", 2.50
    // keeps "5", while 2.00 is left with nothing and gets "0" back.
    decimals.erase(decimals.find_last_not_of('0') + 1);
    decimals = fmt::format("{:0<{}}", decimals, style.minDecimals);

    // Sign and leading zeros go, so that padding counts digits alone: -7 with "000" becomes "7",
    // then "007", and gets its sign at the end. A plain 0 becomes empty and is padded back to "0".
    whole.remove_prefix(std::min(whole.find_first_not_of("-0"), whole.size()));
    std::string text = fmt::format("{:0>{}}", whole, style.minIntegerDigits);
    // Works from the right, so an insertion never shifts the places still to come: "1234567",
    // "1234,567", "1,234,567". Stopping at 3 avoids a separator in front of the first digit.
    for (std::size_t at = text.size(); style.grouped && at > 3;) {
        text.insert(at -= 3, format.groupSeparator);
    }
    return fmt::format("{}{}{}{}", *number < 0 ? "-" : "", text,
                       decimals.empty() ? "" : format.decimalSeparator, decimals);
}

/// Which form, from 0, the count takes. A fraction takes the second form ("1.5 races", "1,5 заезда"), but in
/// French that of its whole part ("1,5 course").
std::size_t PluralForm(const std::string& plain, PluralRule rule) {
    const auto number = ParseNumber<double>(plain);
    if (!number) {
        ThrowMalformed(plain);
    }
    const double count = std::abs(std::trunc(*number));
    // 1.5 differs from its whole part 1 and takes the second form; under `zeroAndOne` it goes on
    // as 1 and takes the first.
    if (count != std::abs(*number) && rule != PluralRule::zeroAndOne) {
        return 1;
    }
    switch (rule) {
        case PluralRule::one: return count == 1 ? 0 : 1;
        case PluralRule::zeroAndOne: return count <= 1 ? 0 : 1;
        case PluralRule::russian: {
            // The last two digits single out the teens: 21 gives form 0 and 3 gives 1, but 11, 13
            // and 112 give 2.
            const double lastTwo = std::fmod(count, 100);
            const double last = std::fmod(count, 10);
            if (last == 1 && lastTwo != 11) {
                return 0;
            }
            return last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? 1 : 2;
        }
    }
    return 0;
}

/// The form of "one|few|many" that the number takes.
std::string PickForm(const FormatArgument& argument, std::string_view forms, PluralRule rule) {
    if (!argument.isNumber()) {
        ThrowMalformed(forms);
    }
    // Cuts one form off the front per step and stops at the last: form 2 of "race|races" ends at
    // "races".
    for (std::size_t form = PluralForm(argument.text(), rule); form > 0 && forms.find('|') != forms.npos;
         --form) {
        forms = TakeSuffix(forms, '|');
    }
    // Called for its effect on `forms`, which loses whatever follows the chosen form.
    TakeSuffix(forms, '|');
    return std::string(forms);
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments,
                            const NumberFormat& format) {
    // The colon is cut before the comma, as a picture may hold commas: "{0,8:#,0}" splits into
    // index 0, width 8 and picture "#,0".
    const std::string_view specifier = TakeSuffix(placeholder, ':');
    const std::string_view alignment = TakeSuffix(placeholder, ',');
    const auto index = static_cast<std::size_t>(ParseWidth(placeholder));
    if (index >= arguments.size()) {
        throw std::invalid_argument(fmt::format("A text template lacks its argument {}", index));
    }
    const FormatArgument& argument = arguments[index];
    std::string text;
    if (specifier.find('|') != std::string_view::npos) {
        text = PickForm(argument, specifier, format.plurals);
    } else {
        text = argument.isNumber() ? FormatNumber(argument.text(), specifier, format) : argument.text();
    }
    const int width = alignment.empty() ? 0 : ParseWidth(alignment, -kMaxWidth);
    // Pads only, and never shortens: 12 at width 4 is "  12", at -4 "12  ".
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

FormatArgument::FormatArgument(float number) : text_(NumberText(number)), isNumber_(true) {}

FormatArgument::FormatArgument(double number) : text_(NumberText(number)), isNumber_(true) {}

std::string CompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments,
                            const NumberFormat& numberFormat) {
    std::string text;
    while (!pattern.empty()) {
        std::size_t length = 1;
        // Tested before single braces, so "{{0}}" comes out as "{0}" and is not filled.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            length = 2;
        } else if (pattern.front() == '{' && pattern.find('}') != std::string_view::npos) {
            // Counts both braces: "{0:D2}" has length 6, and the four characters between them go
            // to FillPlaceholder.
            length = pattern.find('}') + 1;
            text += FillPlaceholder(pattern.substr(1, length - 2), arguments, numberFormat);
        } else if (pattern.front() == '{' || pattern.front() == '}') {
            ThrowMalformed(pattern);
        } else {
            // Copies byte by byte, which leaves UTF-8 text intact because no byte of a multi-byte
            // character equals a brace.
            text += pattern.front();
        }
        pattern.remove_prefix(length);
    }
    return text;
}

std::string FormatNumber(const FormatArgument& number, std::string_view specifier) {
    // Uses the default NumberFormat, so the separators are always "." and ",".
    return CompositeFormat("{0:" + std::string(specifier) + "}", {&number, 1});
}

}  // namespace YarroSDK
