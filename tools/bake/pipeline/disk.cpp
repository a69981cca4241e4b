/*
 * Reads and writes whole files as strings and lists the files of a folder. Failures surface as
 * exceptions.
 */
#include "bake/pipeline/disk.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

namespace Tavro::Bake {

std::string ReadBytes(const Path& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return bytes;
}

void WriteBytes(const Path& file, std::string_view bytes) {
    // absolute gives even a bare file name a parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The draft lies in the same folder, so that the rename stays within one file system and swaps
    // the file in one step. The random ending keeps simultaneous writers apart, and the leading
    // dot hides drafts from ListSources.
    const Path draft =
        file.parent_path() / fmt::format(".{}.{:x}", file.filename().string(), std::random_device()());
    // Flushing brings out a late write error before the old file is replaced.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        std::filesystem::remove(draft);
        throw std::runtime_error("cannot write " + file.string());
    }
    std::filesystem::rename(draft, file);
}

std::vector<Source> ListSources(const Path& folder) {
    std::vector<Source> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back({entry.path().lexically_relative(folder).generic_string(), entry.path()});
        }
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(files, {}, &Source::name);
    return files;
}

}  // namespace Tavro::Bake
