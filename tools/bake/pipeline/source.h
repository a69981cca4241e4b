#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/json.h"

namespace Tavro::Bake {

using Path = std::filesystem::path;

/// A file that a job reads.
struct Source {
    std::string name;  ///< From the assets folder, as in "fonts/Roboto.font.json".
    Path path;

    /// Throws if the file cannot be read.
    std::string Read() const;
    /// Throws too if it is not JSON.
    Json ReadJson() const;
};

/// The files at any depth under `folder`, named from it and sorted. Hidden files are left out.
std::vector<Source> ListSources(const Path& folder);

}  // namespace Tavro::Bake
