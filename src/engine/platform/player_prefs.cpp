/*
 * Keeps the preferences as one JSON object in memory, which Load fills from the data folder and
 * Save writes back when `changed` is set. Platform must have started first, since File builds on
 * its data folder.
 */
#include "engine/platform/player_prefs.h"

#include <system_error>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/files.h"
#include "engine/log.h"
#include "engine/platform/platform.h"

namespace YarroSDK::Engine {
namespace {

using Json = nlohmann::json;

Json values;
bool changed = false;

std::string File() {
    return Platform::dataFolder() + "/player-prefs.json";
}

}  // namespace

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    const auto found = values.find(key);
    // A key whose value is not a string reads as absent.
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    values[key] = value;
    changed = true;
}

void PlayerPrefs::Save() {
    if (!changed) {
        return;
    }
    try {
        // Invalid UTF-8 is replaced, as dump would otherwise throw an exception that the handler
        // below does not catch. A failed write leaves `changed` set, so the next Save tries again.
        ReplaceFile(File(), values.dump(2, ' ', false, Json::error_handler_t::replace));
        changed = false;
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("The preferences were not saved: {}", error.what()));
    }
}

void PlayerPrefs::Load() {
    values = Json::parse(ReadFile(File()).value_or("{}"), nullptr, false);
    changed = false;
    if (!values.is_object()) {
        Log::Warning(fmt::format("{} is corrupt, so the preferences start afresh", File()));
        values = Json::object();
    }
}

}  // namespace YarroSDK::Engine
