#pragma once

#include <vector>

#include "core/callback.h"

namespace YarroSDK {

/// Work that an environment does every frame, until the function answers true, `length` seconds have passed
/// or the function's owner is removed.
class Routine final : public Object {
public:
    /// A negative length never ends.
    Routine(Provider<bool, Routine&> routine, float length);

    void Update(float deltaTime);
    void Remove() override;

    float progress() const { return progress_; }
    float normalProgress() const { return progress_ / length_; }
    /// The length is over, and this call of the function is the last.
    bool lastCall() const { return lastCall_; }

private:
    Provider<bool, Routine&> routine_;
    float length_;
    float progress_ = 0;
    bool lastCall_ = false;
};

/// The routines of one environment, stepped newest first. One added during a step waits for the next.
class RoutineChain {
public:
    void Append(Ref<Routine> routine);
    void Update(float deltaTime);

private:
    std::vector<Ref<Routine>> routines_;
};

}  // namespace YarroSDK
