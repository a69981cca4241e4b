#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "bake/pipeline/job.h"

namespace Tavro::Bake {

/// For each folder of the baker, a hash of its sources. The build writes the definition.
extern const std::map<std::string_view, std::string_view> kCodeHashes;

/// Every job that the files under `assets` ask for. A file that no kind of baker takes is copied.
std::vector<Job> PlanJobs(const Path& assets);

}  // namespace Tavro::Bake
