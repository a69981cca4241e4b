#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "core/namespaces.h"

namespace YarroSDK {

/// Carries plain values from any thread to the one that takes them, in order.
template <class T>
class ConcurrentQueue {
public:
    void Push(T item) {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }

    /// What is pushed while the caller works through these waits for the next call.
    std::vector<T> TakeAll() {
        const std::lock_guard lock(mutex_);
        return std::exchange(items_, {});
    }

private:
    std::mutex mutex_;
    std::vector<T> items_;
};

}  // namespace YarroSDK
