#pragma once

#include <string>
#include <string_view>

namespace YarroSDK::Engine {

/// A few texts by key, kept in the data folder between runs.
class PlayerPrefs {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    /// Writes what has changed; the engine also does so when it shuts down. A failure is logged.
    static void Save();

private:
    friend class Runtime;

    static void Load();
};

}  // namespace YarroSDK::Engine
