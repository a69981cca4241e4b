/*
 * Reads lengths from style text, writes them back, converts them to pixels and does the arithmetic
 * of rectangles. `Unit::Parse` hands its work to `ReadUnit` and drops the flag that tells of a bad
 * number. One suffix table serves both reading and writing, so a change there affects both. Screen
 * units are measured against `GUI` at the moment of the call.
 */
#include "ui/unit.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/numbers.h"
#include "framework/dev_tools.h"
#include "ui/gui.h"
#include "ui/unit_reading.h"

namespace YarroSDK::UI {
namespace {

struct Suffix {
    std::string_view text;
    SUnit type;
};

/// In the order in which they are looked for, which makes "100%sh" a percentage.
constexpr Suffix kSuffixes[] = {
    {"px", SUnit::pixel}, {"%", SUnit::percent}, {"sh", SUnit::screenHeight}, {"sw", SUnit::screenWidth}};

void WarnOfNumber(std::string_view text, std::string_view number, SUnit type) {
    const std::string detail = type == SUnit::screenWidth ? fmt::format("|{}", number) : "";
    DevTools::Report(fmt::format("Ошибка парсинга единиц стиля {}{}->not a number", text, detail), "",
                     ReportLevel::warning);
}

}  // namespace

Unit Unit::Parse(std::string_view text) {
    bool clean = true;
    return ReadUnit(text, clean);
}

Unit ReadUnit(std::string_view text, bool& clean) {
    if (text == "auto") {
        return {0, SUnit::auto_};
    }
    // A suffix counts wherever it stands: the text before it must be the number, and the text
    // after it is dropped.
    for (const Suffix& suffix : kSuffixes) {
        // Not `find`, whose call costs more than looking through so short a text.
        const auto end = std::search(text.begin(), text.end(), suffix.text.begin(), suffix.text.end());
        if (end == text.end()) {
            continue;
        }
        const std::string_view number(text.begin(), end);
        if (const std::optional<float> parsed = ParseNumber<float>(number)) {
            return {*parsed, suffix.type};
        }
        // The search goes on after a bad number, so one text can warn more than once before it
        // ends as `invalid`.
        WarnOfNumber(text, number, suffix.type);
        clean = false;
    }
    return {0, SUnit::invalid};
}

std::string Unit::ToStyleString() const {
    const Suffix* suffix = std::ranges::find(kSuffixes, type, &Suffix::type);
    return fmt::format("{:.3f}{}", value, suffix == std::end(kSuffixes) ? "" : suffix->text);
}

std::optional<float> Unit::ToPixels() const {
    switch (type) {
        case SUnit::pixel: return value;
        case SUnit::screenHeight: return value * GUI::screenHeight();
        case SUnit::screenWidth: return value * GUI::screenWidth();
        default: return std::nullopt;
    }
}

// Without an overlap the result is inverted: edges 0 to 10 clipped by 20 to 30 give left 20 and
// right 10, which contains no point.
StyleRect StyleRect::ClippedBy(const StyleRect& clip) const {
    return {std::max(left, clip.left), std::max(top, clip.top), std::min(right, clip.right),
            std::min(bottom, clip.bottom)};
}

StyleRect StyleRect::Lerp(const StyleRect& a, const StyleRect& b, float t) {
    // In the constructor's order, which is left, top, right, bottom, though the fields are
    // declared top first.
    return {LerpUnclamped(a.left, b.left, t), LerpUnclamped(a.top, b.top, t),
            LerpUnclamped(a.right, b.right, t), LerpUnclamped(a.bottom, b.bottom, t)};
}

StyleRect StyleRect::operator/(float divisor) const {
    return {left / divisor, top / divisor, right / divisor, bottom / divisor};
}

std::string StyleRect::ToString() const {
    return fmt::format(" StyleRect({},{}|{},{})", left, top, right, bottom);
}

}  // namespace YarroSDK::UI
