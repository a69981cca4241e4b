#pragma once

#include <cstddef>
#include <functional>

namespace Tavro::Bake {

/// Calls `work` with every index below `count`, on the cores that are idle; it may be nested. If calls throw,
/// the exception of the lowest index is thrown on once all have ended.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace Tavro::Bake
