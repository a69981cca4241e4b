#pragma once

#include <cstddef>
#include <functional>

namespace Tavro::Bake {

/// How many cores the baker's loops share: the jobs setting that ./dev passes down (TAVRO_JOBS), when it is a
/// whole number above 0, or else every core.
unsigned BakingCores(const char* jobs);

/// Calls `work` with every index below `count`, on the cores that are idle; it may be nested. If calls throw,
/// the exception of the lowest index is thrown on once all have ended.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace Tavro::Bake
