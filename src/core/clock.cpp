/*
 * Reads the standard library's clocks as seconds in a double; monotonic time is counted from the
 * steady-clock reading that the constructor stores.
 */
#include "core/clock.h"

#include <chrono>

namespace YarroSDK {
namespace {

template <class Source>
double SecondsOf() {
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : start_(SecondsOf<std::chrono::steady_clock>()) {}

double SystemClock::monotonicTime() const {
    return SecondsOf<std::chrono::steady_clock>() - start_;
}

double SystemClock::wallTime() const {
    return SecondsOf<std::chrono::system_clock>();
}

}  // namespace YarroSDK
