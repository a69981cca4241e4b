#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/pipeline/job.h"

namespace Tavro::Bake {

/// Throws, naming the file, if it cannot be read.
std::string ReadBytes(const Path& file);

/// Creates the file's folder if need be. Other threads and processes see the old file or the whole new one.
void WriteBytes(const Path& file, std::string_view bytes);

/// The files at any depth under `folder`, named from it and sorted. Hidden files are left out.
std::vector<Source> ListSources(const Path& folder);

}  // namespace Tavro::Bake
