/*
 * Spreads the steps of a loop over threads, with one process-wide count of idle cores shared by
 * all loops. Each loop also works on its calling thread, so a nested loop advances even when no
 * core is free.
 */
#include "bake/pipeline/parallel.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <semaphore>
#include <thread>
#include <vector>

namespace Tavro::Bake {

unsigned BakingCores(const char* jobs) {
    unsigned cores = 0;
    if (jobs != nullptr) {
        const char* end = jobs + std::strlen(jobs);
        const auto [stop, error] = std::from_chars(jobs, end, cores);
        // The whole text must be a number above 0: "8" gives 8, while "8x", "0" and "" fall
        // through to all cores.
        if (error == std::errc{} && stop == end && cores > 0) {
            return cores;
        }
    }
    // hardware_concurrency may return 0 when it cannot tell.
    return std::max(1U, std::thread::hardware_concurrency());
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    // The thread that calls is one of the cores.
    static std::counting_semaphore<> idleCores(BakingCores(std::getenv("TAVRO_JOBS")) - 1);

    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto runNext = [&] {
        // The atomic step gives each index to one thread, so each slot of `failures` has a single
        // writer.
        const size_t index = next++;
        if (index >= count) {
            return false;
        }
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return true;
    };

    // Cores fall idle as other loops end, so this one looks for them before each of its own steps.
    std::vector<std::jthread> workers;
    do {
        // try_acquire comes last, because a core once taken must be given back by a worker.
        while (workers.size() + 1 < count && next < count && idleCores.try_acquire()) {
            workers.emplace_back([&] {
                while (runNext()) {
                }
                idleCores.release();
            });
        }
    } while (runNext());
    // Joins the workers, which use this function's locals, before the failures are read.
    workers.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace Tavro::Bake
