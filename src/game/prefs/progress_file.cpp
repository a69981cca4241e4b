/*
 * Encodes a document into a scrambled file and decodes it again, with the layout constants shared
 * by both directions. A write goes to a temporary file first and reaches its final name only by a
 * rename, so a failure midway never leaves half a document under that name. A read chooses one
 * copy, decodes it and turns runtime errors into a state instead of passing them on.
 */
#include "game/prefs/progress_file.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "core/files.h"
#include "core/random.h"
#include "engine/platform/platform.h"
#include "engine/runtime.h"
#include "framework/services/metrics_controller.h"

namespace Tavro {
namespace {

constexpr std::string_view kSignature = "gps";
constexpr unsigned char kVersion = 1;
constexpr std::size_t kKeyOffset = kSignature.size() + 1;
constexpr std::size_t kKeyLength = 10;

std::string PathOf(std::string_view name, std::string_view extension) {
    return fmt::format("{}/{}{}", Engine::Platform::dataFolder(), name, extension);
}

// XOR undoes itself, so Encode and Decode both use this. The key repeats over the data: with ten
// bytes, character 12 meets key byte 2. An empty key would make the modulo divide by zero.
std::string Scramble(std::string_view data, std::string_view key) {
    std::string result(data);
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    }
    return result;
}

std::string Encode(std::string_view data) {
    std::string key(kKeyLength, '\0');
    for (char& byte : key) {
        // Starts at 1 because a zero byte would leave every tenth character readable.
        byte = static_cast<char>(Engine::Rng().Range(1, 255));
    }
    return std::string(kSignature) + static_cast<char>(kVersion) + key + Scramble(data, key);
}

std::string Decode(std::string_view file) {
    if (!file.starts_with(kSignature)) {
        throw std::runtime_error("fileSegnature not match");
    }
    // A file that ends right after the signature counts as version 0 and passes the check. The
    // unsigned cast keeps bytes above 127 from turning negative.
    const unsigned version = file.size() >= kKeyOffset ? static_cast<unsigned char>(file[kKeyOffset - 1]) : 0;
    if (version > kVersion) {
        throw std::runtime_error(fmt::format("Unsuported protocol {}", version));
    }
    // Below 14 bytes (4 + 10) there is no whole key, so the document is empty, and Read still
    // reports success.
    if (file.size() < kKeyOffset + kKeyLength) {
        return {};
    }
    return Scramble(file.substr(kKeyOffset + kKeyLength), file.substr(kKeyOffset, kKeyLength));
}

}  // namespace

void ProgressWriter::Write(std::string_view data, std::string_view name, KeepBackup backup) {
    const std::string temporary = PathOf(name, ".tmp");
    const std::string saved = PathOf(name, ".sav");
    try {
        WriteFile(temporary, Encode(data), FileAccess::ownerOnly, FileSync::now);
        if (backup == KeepBackup::rotate && std::filesystem::exists(saved)) {
            std::filesystem::rename(saved, PathOf(name, ".back"));
        }
        std::filesystem::rename(temporary, saved);
    } catch (const std::system_error&) {
        // The overload with an error code does not throw, so the first failure is the one
        // rethrown.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    // The renames change the folder, not the file's contents, so the folder needs a sync of its
    // own.
    SyncFolder(Engine::Platform::dataFolder());
}

ProgressReadResult ProgressReader::Read(std::string_view name) {
    // A save that was cut short between its two renames leaves only the backup.
    const bool cutShort = !std::filesystem::exists(PathOf(name, ".sav"));
    return Read(name, cutShort ? ProgressCopy::backup : ProgressCopy::saved);
}

ProgressReadResult ProgressReader::Read(std::string_view name, ProgressCopy copy) {
    const std::string path = PathOf(name, copy == ProgressCopy::saved ? ".sav" : ".back");
    try {
        if (!std::filesystem::exists(path)) {
            return {ReadState::notFound};
        }
        const std::optional<std::string> file = ReadFile(path);
        if (!file) {
            throw std::runtime_error("cannot read " + path);
        }
        return {ReadState::success, Decode(*file)};
    } catch (const std::runtime_error& error) {
        // Filesystem errors derive from std::runtime_error too, so a failed existence check also
        // ends here.
        MetricsController::LogError("PlayerState", fmt::format("Progress parse error {}", error.what()),
                                    "ProgressReader::Read");
        MetricsController::LogCustomEvent("issue", {"progress", "parseError"});
        return {ReadState::invalidFile};
    }
}

}  // namespace Tavro
