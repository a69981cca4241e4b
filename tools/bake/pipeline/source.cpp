/*
 * Lists the files of a folder and reads them whole, as bytes or as JSON; a failed read or parse
 * becomes an exception that names the file.
 */
#include "bake/pipeline/source.h"

#include <algorithm>
#include <stdexcept>

#include "core/files.h"

namespace Tavro::Bake {

std::string Source::Read() const {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::move(*bytes);
}

Json Source::ReadJson() const {
    std::string error;
    Json json = Json::Parse(Read(), &error);
    if (json.IsNull()) {
        throw std::runtime_error(name + ": " + error);
    }
    return json;
}

std::vector<Source> ListSources(const Path& folder) {
    std::vector<Source> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back({entry.path().lexically_relative(folder).generic_string(), entry.path()});
        }
    }
    // The directory iterator promises no order, so the sort is what gives the same list on each
    // machine and run.
    std::ranges::sort(files, {}, &Source::name);
    return files;
}

}  // namespace Tavro::Bake
