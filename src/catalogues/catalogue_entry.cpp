/*
 * Reads typed values out of one JSON map from the server and reports those it cannot use, so that
 * the caller gets a value in either case. The signed readers share `WholeNumber`; `UInt64` has its
 * own check, because it must accept the upper half of the range. Missing or broken maps and lists
 * are replaced by shared empty ones, and an entry over the shared map stays quiet, so that one
 * fault gives one report. An entry refers to its JSON without copying it, so the JSON must outlive
 * the entry.
 */
#include "catalogues/catalogue_entry.h"

#include <limits>
#include <optional>

#include <fmt/core.h>

#include "core/json.h"
#include "core/numbers.h"
#include "framework/dev_tools.h"

namespace Tavro {
namespace {

const Json& EmptyMap() {
    static const Json empty = Json::Map{};
    return empty;
}

const Json& EmptyList() {
    static const Json empty = Json::List{};
    return empty;
}

/// Nothing for a value that is no whole number or lies beyond 64 bits.
std::optional<std::int64_t> WholeNumber(const Json& value) {
    if (value.IsString()) {
        return ParseNumber<std::int64_t>(value.AsString());
    }
    // The largest unsigned numbers are kept as such, and would come back negative.
    if (!value.IsInteger() || Json(value.AsInt64()) != value) {
        // 2^64 - 1, for one, comes back as -1, and a `Json` of -1 no longer equals the original.
        return std::nullopt;
    }
    return value.AsInt64();
}

}  // namespace

CatalogueEntry::CatalogueEntry(std::string name, const Json& source)
    : name_(std::move(name)), source_(source.IsMap() ? source : EmptyMap()) {
    // This must come before `quiet_` is set: `source_` is already the shared empty map here, and
    // the flag would swallow the report.
    if (!source.IsMap()) {
        Report("is no map");
    }
    // What stands in for a missing or broken map has been reported where it was looked for.
    quiet_ = &source_ == &EmptyMap();
}

// A key whose value is null counts as missing, just like an absent one.
bool CatalogueEntry::Contains(std::string_view key) const {
    return !source_.GetObject(key).IsNull();
}

int CatalogueEntry::Int(std::string_view key, Presence presence, int defValue) const {
    return IntIn(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), presence, defValue);
}

// Both bounds are inclusive. `defValue` is not checked against them, so a range of 1 to 5 with the
// default 0 reads a sent 7 as 0, which the caller can tell from a valid number.
int CatalogueEntry::IntIn(std::string_view key, int first, int last, Presence presence, int defValue) const {
    if (!Contains(key)) {
        if (presence == Presence::required) {
            Report(key, "is missing");
        }
        return defValue;
    }
    // Compared as 64 bits before the cast, so 3000000000 is reported as out of range instead of
    // wrapping to a negative int.
    const std::optional<std::int64_t> number = WholeNumber(source_.GetObject(key));
    if (!number) {
        Report(key, "is not a whole number");
        return defValue;
    }
    if (*number < first || *number > last) {
        Report(key, fmt::format("is {}, outside {} to {}", *number, first, last));
        return defValue;
    }
    return static_cast<int>(*number);
}

std::int64_t CatalogueEntry::Int64(std::string_view key, Presence presence) const {
    const Json& value = source_.GetObject(key);
    if (value.IsNull()) {
        if (presence == Presence::required) {
            Report(key, "is missing");
        }
        return 0;
    }
    const std::optional<std::int64_t> number = WholeNumber(value);
    if (!number) {
        Report(key, "is not a whole number");
    }
    return number.value_or(0);
}

std::uint64_t CatalogueEntry::UInt64(std::string_view key, Presence presence) const {
    const Json& value = source_.GetObject(key);
    if (value.IsNull()) {
        if (presence == Presence::required) {
            Report(key, "is missing");
        }
        return 0;
    }
    // A number that looks negative is accepted only if it does not survive the round trip through
    // `AsInt64`, which marks an unsigned value above 2^63 - 1. A true -5 survives it and is
    // refused.
    const std::optional<std::uint64_t> number =
        value.IsString() ? ParseNumber<std::uint64_t>(value.AsString())
        : value.IsInteger() && (value.AsInt64() >= 0 || Json(value.AsInt64()) != value)
            ? std::optional(value.AsUInt64())
            : std::nullopt;
    if (!number) {
        Report(key, "is not an unsigned whole number");
    }
    return number.value_or(0);
}

// `presence` decides only about a missing value; one of the wrong kind is reported even when it is
// optional. A number is not turned into text.
std::string CatalogueEntry::Text(std::string_view key, Presence presence) const {
    const Json& value = source_.GetObject(key);
    if (value.IsString()) {
        return value.AsString();
    }
    if (!value.IsNull()) {
        Report(key, "is not a text");
    } else if (presence == Presence::required) {
        Report(key, "is missing");
    }
    return {};
}

// The result refers into the source or to the shared empty map, so it holds for as long as the
// source does.
const Json& CatalogueEntry::Map(std::string_view key, Presence presence) const {
    const Json& value = source_.GetObject(key);
    if (value.IsMap()) {
        return value;
    }
    if (!value.IsNull()) {
        Report(key, "is no map");
    } else if (presence == Presence::required) {
        Report(key, "is missing");
    }
    return EmptyMap();
}

const Json& CatalogueEntry::List(std::string_view key, Presence presence) const {
    const Json& value = source_.GetObject(key);
    if (value.IsList()) {
        return value;
    }
    if (!value.IsNull()) {
        Report(key, "is no list");
    } else if (presence == Presence::required) {
        Report(key, "is missing");
    }
    return EmptyList();
}

std::vector<CatalogueEntry> CatalogueEntry::Items(std::string_view key, std::string_view item,
                                                  Presence presence) const {
    std::vector<CatalogueEntry> items;
    for (const Json& element : List(key, presence)) {
        // Every element is added, broken ones too, so the size so far is the element's position.
        // Names nest: a stage reads "achievements entry 0 stage 1", which gives a report the full
        // path.
        items.emplace_back(fmt::format("{} {} {}", name_, item, items.size()), element);
    }
    return items;
}

void CatalogueEntry::Report(std::string_view what) const {
    if (quiet_) {
        return;
    }
    DevTools::Report("Bad server data", fmt::format("{}: {}", name_, what), ReportLevel::error);
}

void CatalogueEntry::Report(std::string_view key, std::string_view what) const {
    Report(fmt::format("\"{}\" {}", key, what));
}

}  // namespace Tavro
