#include "bake/pipeline/parallel.h"

#include <atomic>
#include <exception>
#include <semaphore>
#include <thread>
#include <vector>

namespace Tavro::Bake {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    static std::counting_semaphore<> idleCores(std::thread::hardware_concurrency());

    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto runNext = [&] {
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
        while (workers.size() + 1 < count && next < count && idleCores.try_acquire()) {
            workers.emplace_back([&] {
                while (runNext()) {
                }
                idleCores.release();
            });
        }
    } while (runNext());
    workers.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace Tavro::Bake
