#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/pipeline/source.h"

namespace Tavro::Bake {

/// A file that a job makes.
struct Output {
    std::string name;  ///< From the folder of baked assets.
    std::string bytes;
};

using Outputs = std::vector<Output>;

/// Work that is done again only when its name, inputs, settings or code change.
struct Job {
    std::string name;
    std::vector<Source> inputs;
    /// Whatever else the result depends on: a job that bakes one row of a large file puts that row here.
    std::string settings;
    /// Runs on any thread, beside other jobs. Gives the same bytes every time, and throws on bad input.
    std::function<Outputs()> bake;
};

}  // namespace Tavro::Bake
