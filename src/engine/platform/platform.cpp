/*
 * Holds the process-wide state behind Platform and carries out its dealings with the operating
 * system. Start checks the data folder and then replaces the whole state, so it has to run before
 * the folder or the device id is asked for. Links pass a check of their scheme, and file links a
 * check of their real path, before SDL sees them. Quit and Relaunch merely set flags for others to
 * read, while ExecuteAgain acts at once.
 */
#include "engine/platform/platform.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/core.h>
#include <unistd.h>

#include "core/files.h"
#include "engine/log.h"
#include "engine/platform/credential_store.h"

namespace YarroSDK::Engine {
namespace {

constexpr std::string_view kLinkSchemes[] = {"https://", "http://", "mailto:"};
/// Only for a page that ships with the game.
constexpr std::string_view kFileScheme = "file://";

// An empty language leaves the choice to the environment, and an empty deviceId means that it has
// not been read or made since Start.
struct State {
    std::string dataFolder;
    bool headless = false;
    std::string language;
    std::string deviceId;
    std::vector<std::string> openedUrls;
    bool noLinkProgram = false;
    bool quitRequested = false;
    bool relaunchRequested = false;
} state;

void RequireWritable(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The result of create_directories is ignored because this test decides: a folder that already
    // exists is fine, and a failed creation shows up here. Making a file in a folder takes both
    // write and search permission, hence both flags.
    if (!std::filesystem::is_directory(folder, ignored) || access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error(fmt::format(
            "The data folder {} cannot be written. Mend its permissions, or choose another with --data-dir.",
            folder));
    }
}

std::string LanguageOfEnvironment() {
    // The first variable that is set and not empty wins. "pt_BR.UTF-8" is cut at "_" to "pt", the
    // list "de:en" at ":" to "de", and "C.UTF-8" gives "C", which stands for no language and
    // becomes "en".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) {
            const std::string_view name = locale;
            const std::string_view code = name.substr(0, name.find_first_of("_.:@-"));
            return std::string(code == "C" || code == "POSIX" ? "en" : code);
        }
    }
    return "en";
}

/// Whether a file link's path, its escapes undone, names a file among the game's assets.
bool IsShippedFile(std::string_view escaped) {
    std::string path;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        unsigned value = 0;
        // An escape needs two characters after the "%", and from_chars must consume both. "%41"
        // becomes "A", while "%4" at the end or "%4g" stays as it is written.
        if (escaped[i] == '%' && i + 2 < escaped.size() &&
            std::from_chars(escaped.data() + i + 1, escaped.data() + i + 3, value, 16).ptr ==
                escaped.data() + i + 3) {
            path += static_cast<char>(value);
            i += 2;
        } else {
            path += escaped[i];
        }
    }
    // The file system stops at a zero that the opener reads past, and a path without its root names no file
    // the opener would find: either way, the file checked would not be the file opened.
    if (!path.starts_with('/') ||
        std::ranges::any_of(path, [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        return false;
    }
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(path, error);
    const std::filesystem::path assets = std::filesystem::canonical(AssetsFolder(), error);
    // The second canonical call resets `error`, so a failure of the first shows only as an empty
    // `file`, which is_regular_file turns down.
    if (error || !std::filesystem::is_regular_file(file, error)) {
        return false;
    }
    // Paths are compared by component after links and ".." are resolved. With assets in
    // /game/assets, /game/assets/a.html matches to the end of `assets`, but /game/assets2/a.html
    // differs at the third name.
    const auto [mismatch, _] = std::ranges::mismatch(assets, file);
    return mismatch == assets.end();
}

}  // namespace

const std::string& Platform::dataFolder() {
    return state.dataFolder;
}

const std::string& Platform::deviceId() {
    if (state.deviceId.empty()) {
        // The server lets whoever knows the id play as this device.
        const std::string file = state.dataFolder + "/device-id";
        std::string id = ReadFile(file).value_or("");
        // An empty file counts as a missing one. The new id is written before it is cached, so if
        // ReplaceFile throws, the next call starts over.
        if (id.empty()) {
            id = CredentialStore::NewSecret();
            ReplaceFile(file, id, FileAccess::ownerOnly);
        }
        state.deviceId = std::move(id);
    }
    return state.deviceId;
}

std::string Platform::systemLanguage() {
    return state.language.empty() ? LanguageOfEnvironment() : state.language;
}

LinkOpening Platform::OpenUrl(const std::string& url) {
    if (url.starts_with(kFileScheme) && !IsShippedFile(url.substr(kFileScheme.size()))) {
        Log::Warning(fmt::format("{} is none of the game's own files, and was not opened", url));
        return LinkOpening::refused;
    }
    if (!url.starts_with(kFileScheme) && std::ranges::none_of(kLinkSchemes, [&](std::string_view scheme) {
            return url.starts_with(scheme);
        })) {
        Log::Warning(fmt::format("{} is not a web or mail link, and was not opened", url));
        return LinkOpening::refused;
    }
    // Recorded before the attempt, so the list also holds links for which no program was found,
    // but no refused ones.
    state.openedUrls.push_back(url);
    if (state.headless) {
        return state.noLinkProgram ? LinkOpening::noProgram : LinkOpening::opened;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("No program opened {} ({}). Open it by hand.", url, SDL_GetError()));
        return LinkOpening::noProgram;
    }
    return LinkOpening::opened;
}

void Platform::SimulateNoLinkProgram() {
    state.noLinkProgram = true;
}

const std::vector<std::string>& Platform::openedUrls() {
    return state.openedUrls;
}

void Platform::Quit() {
    state.quitRequested = true;
}

bool Platform::quitRequested() {
    return state.quitRequested;
}

void Platform::Relaunch() {
    state.relaunchRequested = true;
    Quit();
}

bool Platform::relaunchRequested() {
    return state.relaunchRequested;
}

void Platform::ExecuteAgain(char* const* argv) {
    // execv returns only when it fails, so reaching the throw means that the old program is still
    // running.
    execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), argv);
    throw std::system_error(errno, std::generic_category(),
                            "The game could not restart itself; start it by hand");
}

void Platform::Start(std::string dataFolder, bool headless, std::string language) {
    while (dataFolder.size() > 1 && dataFolder.ends_with('/')) {
        dataFolder.pop_back();
    }
    // Checked before the assignment, so that a folder that cannot be used leaves the former state
    // as it was.
    RequireWritable(dataFolder);
    // The members not listed go back to their defaults: remembered links, both requests, the
    // simulated lack of a program and the cached device id. The absolute path keeps its meaning if
    // the working directory changes later.
    state = {std::filesystem::absolute(dataFolder), headless, std::move(language)};
}

}  // namespace YarroSDK::Engine
