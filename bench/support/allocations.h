#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

/// Reports the heap allocations that all threads make while it exists as the counter `allocations`, per
/// iteration, the blocks that objects take from their shared ones among them. Make it after warming up, just
/// before the benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    AllocationCounter(const AllocationCounter&) = delete;
    ~AllocationCounter();

    /// Runs work that the benchmark needs but does not measure, and leaves its allocations out.
    template <class Work>
    void Exclude(Work work) {
        const std::size_t before = made();
        work();
        excluded_ += made() - before;
    }

private:
    static std::size_t made();

    benchmark::State& state_;
    std::size_t before_;
    std::size_t excluded_ = 0;
};
