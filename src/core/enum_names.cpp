/*
 * Turns the text of an enum's declaration into two parallel vectors, names and values, and answers
 * lookups by a linear search through them. The constructor fills both in step, so an index found
 * in one holds for the other. The names are views into the declaration, which must therefore
 * outlive the table.
 */
#include "core/enum_names.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/text.h"

namespace YarroSDK::Detail {
namespace {

std::int64_t ParseValue(std::string_view text) {
    const bool hexadecimal = text.starts_with("0x");
    const char* end = text.data() + text.size();
    std::int64_t value = 0;
    const auto [stop, error] =
        std::from_chars(text.data() + (hexadecimal ? 2 : 0), end, value, hexadecimal ? 16 : 10);
    // Parsing `1 << 3` reads the 1 and stops at the space, so a leftover is an error too.
    if (error != std::errc{} || stop != end) {
        throw std::logic_error("A named enumerator's value must be a plain number: " + std::string(text));
    }
    return value;
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    std::int64_t next = 0;
    for (const std::string_view enumerator : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(enumerator, '=');
        std::string_view name = Trim(sides.front());
        if (name.empty()) {
            continue;
        }
        if (name.ends_with('_')) {
            name.remove_suffix(1);
        }
        names_.push_back(name);
        // Counts on as the language does: "a = 5, b, c = 1" gives 5, 6 and 1.
        values_.push_back(sides.size() > 1 ? ParseValue(Trim(sides[1])) : next);
        next = values_.back() + 1;
    }
}

std::string EnumTable::NameOf(std::int64_t value) const {
    // Where two names share a value, the one declared first is found.
    const auto found = std::ranges::find(values_, value);
    return found == values_.end() ? std::to_string(value) : std::string(names_[found - values_.begin()]);
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    return found == names_.end() ? std::nullopt : std::optional(values_[found - names_.begin()]);
}

bool EnumTable::Contains(std::int64_t value) const {
    return std::ranges::find(values_, value) != values_.end();
}

}  // namespace YarroSDK::Detail
