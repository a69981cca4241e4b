/*
 * Splits a tag's body into letters with values, and turns each value into a change of a span's
 * style. The text layout calls SplitTag, deals with the letters for embeds and pen moves itself,
 * and hands the rest to ApplyTo. What ApplyTo throws travels up to the layout, which then prints
 * the tag as text.
 */
#include "ui/text/markup_tag.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "core/numbers.h"
#include "core/text.h"
#include "engine/log.h"

namespace YarroSDK::UI {
namespace {

/// `complaint` ends in an opening quote.
void LogInvalid(std::string_view complaint, std::string_view value) {
    Engine::Log::Error(fmt::format("{}{}'", complaint, value));
}

// The digits are checked before their number: "red" throws, while "d8" is only logged and gives
// nullopt, so the caller keeps its colour.
std::optional<Rgba> ReadColor(std::string_view value, std::string_view complaint) {
    std::uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), rgb, 16);
    if (error == std::errc::invalid_argument || end != value.data() + value.size()) {
        throw std::runtime_error(fmt::format("'{}' is not hexadecimal", value));
    }
    if (value.size() == 6) {
        return HexColor(rgb);
    }
    if (value.size() == 3) {
        // Each digit counts fifteenths: "d81" gives 13/15, 8/15 and 1/15, the same as "dd8811".
        return Rgba(Vector3(rgb >> 8, rgb >> 4 & 0xF, rgb & 0xF) / 15.0f, 1);
    }
    LogInvalid(complaint, value);
    return std::nullopt;
}

}  // namespace

void TagItem::ApplyTo(SpanStyle& style) const {
    switch (letter) {
        case U'c':
            style.textColor = ReadColor(value, "Invalid text color format '").value_or(style.textColor);
            break;
        case U'a':
            style.textColor2 = ReadColor(value, "Invalid text addcolor format '").value_or(style.textColor2);
            break;
        case U'o':
            style.lineOffset = Number("Invalid text offset format '").value_or(style.lineOffset);
            break;
        // Multiplies instead of setting, so nested scales combine: 1.2 inside 1.5 gives 1.8.
        case U's': style.charSize.value *= Number("Invalid text scale format '").value_or(1); break;
        default: Engine::Log::Warning(fmt::format("Тег {} невалидный", EncodeUtf8({&letter, 1})));
    }
}

std::optional<float> TagItem::Number(std::string_view complaint) const {
    const std::optional<float> number = ParseNumber<float>(value);
    if (!number) {
        LogInvalid(complaint, value);
    }
    return number;
}

std::vector<TagItem> SplitTag(std::string_view body) {
    constexpr std::size_t kNone = std::string_view::npos;
    std::vector<TagItem> items;
    for (const std::string_view item : Split(body, ';')) {
        // A colon wins even over an equals sign before it: "e=a:b" has the value "b". An item with
        // neither, such as the empty one after a last ";", is dropped.
        const std::size_t separator = item.find(':') != kNone ? item.find(':') : item.find('=');
        if (separator != kNone) {
            // An empty key has its separator for a letter, and so is an unknown one.
            items.push_back(
                {DecodeUtf8(Trim(item.substr(0, separator + 1))).front(), item.substr(separator + 1)});
        }
    }
    return items;
}

}  // namespace YarroSDK::UI
