/*
 * Holds the current language's texts in one table that the static methods share. Every file passes
 * through one parser and is then merged in one of two ways: the language's own texts overwrite,
 * the fallback's only fill gaps. Lookups read the table, and those that promise a text report a
 * missing key and return a substitute. A reload clears, loads the language, fills the gaps and
 * only then raises the signal, so subscribers read a complete table.
 */
#include "framework/localization.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "core/json.h"
#include "core/process_wide.h"
#include "engine/resources/resources.h"
#include "framework/dev_tools.h"
#include "framework/event.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK {
namespace {

std::map<std::string, std::string, std::less<>> localString;
ProcessWide<std::string> currentPrefix = nullptr;

// The pointer leads into the table and dies with `Clear`, so callers copy the text at once.
const std::string* Find(std::string_view name) {
    const auto found = localString.find(name);
    return found == localString.end() ? nullptr : &found->second;
}

void ReportMissing(std::string header, std::string_view name) {
    DevTools::Report(std::move(header), "", ReportLevel::warning);
    // The prefix tells the languages apart in analytics: key "title" missing under "ru" is sent as
    // "ru_title".
    MetricsController::LogCustomEvent("issue", {"local", fmt::format("{}_{}", currentPrefix, name)});
}

Json ParseTable(std::string_view input) {
    std::string error;
    Json table = Json::Parse(input, &error);
    if (!table.IsMap()) {
        throw std::invalid_argument("A file of texts is not a JSON object. " + error);
    }
    // Members that are not strings are dropped without a report, so the merging loops can call
    // `AsString` on whatever is left.
    std::erase_if(table.EditMembers(), [](const auto& member) { return !member.second.IsString(); });
    return table;
}

void ReadFolder(std::string_view path, void (*parse)(std::string_view)) {
    for (const Ref<Engine::TextAsset>& file : Engine::Resources::LoadAll<Engine::TextAsset>(path)) {
        parse(file->text());
    }
}

}  // namespace

const std::string& Localization::prefix() {
    return currentPrefix;
}

// An empty prefix and every language but French and Russian get the `one` rule.
PluralRule Localization::plurals() {
    if (currentPrefix == "fr") {
        return PluralRule::zeroAndOne;
    }
    return currentPrefix == "ru" ? PluralRule::russian : PluralRule::one;
}

std::string Localization::GetString(std::string_view name, std::string_view defaultValue) {
    if (const std::string* text = Find(name)) {
        return *text;
    }
    ReportMissing(fmt::format("Local string '{}' undefined", name), name);
    return std::string(defaultValue);
}

std::optional<std::string> Localization::GetStringOrNull(std::string_view name) {
    const std::string* text = Find(name);
    return text ? std::optional(*text) : std::nullopt;
}

bool Localization::StringExists(std::string_view name) {
    return localString.contains(name);
}

std::string Localization::GetFormatetString(std::string_view templateName, const NumberFormat& numberFormat,
                                            std::span<const FormatArgument> arguments) {
    if (const std::string* pattern = Find(templateName)) {
        return CompositeFormat(*pattern, arguments, numberFormat);
    }
    ReportMissing(fmt::format("Local template {} undefined", templateName), templateName);
    return std::string(kUndefined);
}

void Localization::ParceResourceFolder(std::string prefix, std::string_view path) {
    currentPrefix = std::move(prefix);
    ReadFolder(path, ParceText);
}

void Localization::ParceText(std::string_view input) {
    // Parsed in full before the loop, so a file that is not an object throws before it has changed
    // the table.
    const Json table = ParseTable(input);
    for (const auto& [name, text] : table.members()) {
        localString[name] = text.AsString();
    }
}

void Localization::ParceDefaultFolder(std::string_view path) {
    ReadFolder(path, ParceDefaultText);
}

void Localization::ParceDefaultText(std::string_view input) {
    const Json table = ParseTable(input);
    for (const auto& [name, text] : table.members()) {
        // `second` is true only for a key that was added. If the table has "ok" and the file has
        // "ok" and "exit", "ok" keeps its text, and "exit" is added and reported.
        if (localString.try_emplace(name, text.AsString()).second) {
            MetricsController::LogCustomEvent("issue", {"localStringMissing", {{currentPrefix, name}}});
        }
    }
}

void Localization::ReloadLocalization(std::string prefix, std::string_view path) {
    // Without this, keys of the old language would survive and hide the fallback's texts. The
    // language's folder comes next, both to win over the fallback and to set the prefix under
    // which the gaps are reported.
    Clear();
    ParceResourceFolder(std::move(prefix), path);
    ParceDefaultFolder(kFallbackFolder);
    EvensManager::Execute(onLocalizationChanged, {static_cast<const std::string&>(currentPrefix)},
                          "LocalizationChanged");
}

// The prefix stays as it was.
void Localization::Clear() {
    localString.clear();
}

void Localization::Shutdown() {
    Clear();
    onLocalizationChanged.Clear();
}

}  // namespace YarroSDK
