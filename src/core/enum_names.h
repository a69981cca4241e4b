#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"

/// Declares an `enum class` whose names are known as text, for those that appear in keys, paths and reports:
///     NAMED_ENUM(CardTier, std::uint8_t, common = 1, rare, epic);
/// Values are whole decimal or hexadecimal numbers. A trailing underscore (`auto_`) is not part of the text.
/// For use at namespace scope; a class can take the type in with `using`.
#define NAMED_ENUM(Name, Underlying, ...)            \
    enum class Name : Underlying { __VA_ARGS__ };    \
    constexpr std::string_view DeclarationOf(Name) { \
        return #__VA_ARGS__;                         \
    }                                                \
    static_assert(true)

namespace YarroSDK {
namespace Detail {

class EnumTable {
public:
    /// Reads "a = 1, b, c". Throws std::logic_error if a value is not a plain number.
    explicit EnumTable(std::string_view declaration);

    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;
    bool Contains(std::int64_t value) const;
    std::span<const std::int64_t> values() const { return values_; }

private:
    std::vector<std::string_view> names_;
    std::vector<std::int64_t> values_;
};

template <class Enum>
const EnumTable& TableOf() {
    static const EnumTable table(DeclarationOf(Enum{}));
    return table;
}

}  // namespace Detail

/// The value's name, or its number if it has none.
template <class Enum>
std::string EnumName(Enum value) {
    return Detail::TableOf<Enum>().NameOf(static_cast<std::int64_t>(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    const std::optional<std::int64_t> value = Detail::TableOf<Enum>().ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// The checked way from a peer's or a file's number to an enumerator.
template <class Enum>
std::optional<Enum> EnumFromNumber(std::int64_t number) {
    return Detail::TableOf<Enum>().Contains(number) ? std::optional(static_cast<Enum>(number)) : std::nullopt;
}

/// In the order of their declaration.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const std::int64_t value : Detail::TableOf<Enum>().values()) {
        values.push_back(static_cast<Enum>(value));
    }
    return values;
}

}  // namespace YarroSDK
