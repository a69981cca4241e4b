/*
 * Makes a folder of its own under the system's temporary one and deletes it with its contents at
 * the end.
 */
#include "tests/core/support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace YarroSDK {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "tavro-XXXXXX") {
    // mkdtemp writes the final name over the six X's in place, so path_ then names the real
    // folder.
    if (!mkdtemp(path_.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot create " + path_);
    }
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace YarroSDK
