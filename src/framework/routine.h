#pragma once

#include "core/callback.h"

namespace YarroSDK {

/// Work that an environment does every frame, until the function answers true, `length` seconds have passed
/// or the function's owner is removed. Routines hang in a chain under an empty head, which holds them.
class Routine final : public Object {
public:
    /// The empty head of a chain.
    Routine() : Routine({}, 0) {}
    /// A negative length never ends.
    Routine(Provider<bool, Routine&> routine, float length);

    /// Links `routine` right after this one, before the one that followed it.
    void Append(Ref<Routine> routine);
    /// Null at the end of the chain.
    Routine* GetNext() const { return child_.get(); }

    void Update(float deltaTime);
    /// Takes the routine out of its chain, joining the routines on either side of it.
    void Remove() override;

    float progress() const { return progress_; }
    float normalProgress() const { return progress_ / length_; }
    /// The length is over, and this call of the function is the last.
    bool lastCall() const { return lastCall_; }

private:
    Weak<Routine> parent_;
    Ref<Routine> child_;
    Provider<bool, Routine&> routine_;
    float length_;
    float progress_ = 0;
    bool lastCall_ = false;
};

}  // namespace YarroSDK
