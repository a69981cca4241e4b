#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/signal.h"
#include "framework/composite_format.h"

namespace YarroSDK {

struct LocalizationChanged {
    std::string prefix;
};

/// The texts of the current language by key. A missing key is reported at every lookup and reads "#UNDEF#".
class Localization {
public:
    static constexpr std::string_view kUndefined = "#UNDEF#";
    static constexpr std::string_view kFallbackFolder = "local/en/strings/";

    /// The current language's code; empty before the first load.
    static const std::string& prefix();

    static std::string GetString(std::string_view name, std::string_view defaultValue = kUndefined);
    /// Reports nothing.
    static std::optional<std::string> GetStringOrNull(std::string_view name);
    static bool StringExists(std::string_view name);

    /// How the current language picks a word's form by count.
    static PluralRule plurals();

    /// The template with "{0}", "{1}" and so on filled by texts and numbers, its words in the forms that the
    /// current language gives their counts.
    template <std::convertible_to<FormatArgument>... Arguments>
    static std::string GetFormatetString(std::string_view templateName, const Arguments&... arguments) {
        const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
        return GetFormatetString(templateName, NumberFormat{.plurals = plurals()}, list);
    }

    static std::string GetFormatetString(std::string_view templateName, const NumberFormat& numberFormat,
                                         std::span<const FormatArgument> arguments);

    /// Adds every text resource under `path`; a later file overwrites an earlier one key by key.
    static void ParceResourceFolder(std::string prefix, std::string_view path);
    /// Throws std::invalid_argument unless `input` is a JSON object.
    static void ParceText(std::string_view input);
    /// Adds only the keys that the table lacks, and tells analytics of each.
    static void ParceDefaultFolder(std::string_view path);
    static void ParceDefaultText(std::string_view input);
    /// Replaces the table by the texts under `path` and the English fallback, then tells the labels.
    static void ReloadLocalization(std::string prefix, std::string_view path);
    static void Clear();
    static void Shutdown();

    static inline Signal<const LocalizationChanged&> onLocalizationChanged;
};

}  // namespace YarroSDK
