/*
 * Writes the given files to a temporary folder, packs them with the system's `tar` and returns the
 * archive's bytes.
 */
#include "tests/engine/support/tar.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "core/files.h"
#include "tests/core/support/temporary_folder.h"

namespace YarroSDK::Engine {

std::string Tar(const std::map<std::string, std::string>& files) {
    const TemporaryFolder folder;
    for (const auto& [path, bytes] : files) {
        WriteFile(folder / ("content/" + path), bytes);
    }
    // The bundle lies beside the content, so the archive does not take in itself.
    if (std::system(fmt::format("tar -C '{0}/content' -cf '{0}/bundle' .", folder.path()).c_str()) != 0) {
        throw std::runtime_error("tar failed");
    }
    return ReadFile(folder / "bundle").value();
}

}  // namespace YarroSDK::Engine
