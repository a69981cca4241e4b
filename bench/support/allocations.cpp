/*
 * Replaces the program's global operator new and delete so that calls to new are counted. An
 * AllocationCounter notes the total when made and reports the growth when destroyed.
 */
#include "bench/support/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/object.h"

namespace {

std::atomic<std::size_t> allocations = 0;

}  // namespace

AllocationCounter::AllocationCounter(benchmark::State& state) : state_(state), before_(made()) {}

AllocationCounter::~AllocationCounter() {
    const auto counted = static_cast<double>(made() - before_ - excluded_);
    // kAvgIterations divides by the iterations: 500 allocations over 100 iterations report as 5.
    state_.counters["allocations"] = benchmark::Counter(counted, benchmark::Counter::kAvgIterations);
}

// An object's block from the shared ones is an allocation too, though the allocator sees only their chunks.
std::size_t AllocationCounter::made() {
    return allocations.load(std::memory_order_relaxed) + YarroSDK::Object::memory().blocksTaken;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass here for running out of memory.
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
