#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

/// Reports the heap allocations that all threads make while it exists as the counter `allocations`, per
/// iteration. Make it after warming up, just before the benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    AllocationCounter(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& state_;
    std::size_t before_;
};
