#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/pipeline/cache.h"
#include "bake/pipeline/job.h"

namespace Tavro::Bake {

struct BakeReport {
    int baked = 0;
    int fromCache = 0;
    int removed = 0;
    std::vector<std::string> errors;  ///< Each begins with its job's name.
};

/// Brings `folder` up to date with the jobs: runs those that changed and removes what no job makes any more.
/// A job that fails does not stop the others, and is tried again by the next run.
BakeReport RunJobs(std::span<const Job> jobs, const Path& folder, const Cache& cache);

}  // namespace Tavro::Bake
