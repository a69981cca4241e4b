#include "framework/routine.h"

#include <limits>

#include "engine/log.h"

namespace YarroSDK {

Routine::Routine(Provider<bool, Routine&> routine, float length)
    : routine_(std::move(routine)), length_(length < 0 ? std::numeric_limits<float>::max() : length) {}

void Routine::Append(Ref<Routine> routine) {
    routine->child_ = std::move(child_);
    if (routine->child_) {
        routine->child_->parent_ = routine;
    }
    routine->parent_ = this;
    child_ = std::move(routine);
}

void Routine::Update(float deltaTime) {
    progress_ += deltaTime;
    if (progress_ > length_) {
        progress_ = length_;
        lastCall_ = true;
    }
    if (routine_(*this) || lastCall_ || !routine_) {
        Remove();
    }
}

void Routine::Remove() {
    if (removed()) {
        return;
    }
    Engine::Log::Debug("Удаляем рутину");
    Object::Remove();
    // Whoever walks the chain may still hold this one, and goes on from it to the routine that followed.
    Ref<Routine> child = child_;
    if (child) {
        child->parent_ = parent_;
    }
    if (Routine* const parent = parent_.get()) {
        parent->child_ = std::move(child);
    }
}

}  // namespace YarroSDK
