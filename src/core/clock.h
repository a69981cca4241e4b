#pragma once

#include <atomic>
#include <cstdint>

#include "core/namespaces.h"

namespace YarroSDK {

/// Where time comes from. It is handed in, so that a test owns it. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made. Never goes back.
    virtual double monotonicTime() const = 0;
    /// Seconds since 1970, UTC. Jumps when the user sets the date.
    virtual double wallTime() const = 0;

    std::int64_t unixTime() const { return static_cast<std::int64_t>(wallTime()); }
};

class SystemClock final : public Clock {
public:
    SystemClock();

    double monotonicTime() const override;
    double wallTime() const override;

private:
    double start_;
};

/// Moves only when it is told to.
class ManualClock final : public Clock {
public:
    /// A Wednesday at noon.
    static constexpr double kDefaultStart = 1'799'236'800;

    explicit ManualClock(double wallTime = kDefaultStart) : wallAtStart_(wallTime) {}

    double monotonicTime() const override { return elapsed_; }
    double wallTime() const override { return wallAtStart_ + elapsed_; }

    void Advance(double seconds) { elapsed_ += seconds; }
    /// Sets the date as a user would; monotonic time does not notice.
    void SetWallTime(double wallTime) { wallAtStart_ = wallTime - elapsed_; }

private:
    std::atomic<double> wallAtStart_;
    std::atomic<double> elapsed_ = 0;
};

}  // namespace YarroSDK
