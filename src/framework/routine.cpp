#include "framework/routine.h"

#include <limits>

#include "engine/log.h"

namespace YarroSDK {

Routine::Routine(Provider<bool, Routine&> routine, float length)
    : routine_(std::move(routine)), length_(length < 0 ? std::numeric_limits<float>::max() : length) {}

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
    Engine::Log::Debug("Удаляем рутину");
    Object::Remove();
}

void RoutineChain::Append(Ref<Routine> routine) {
    routines_.push_back(std::move(routine));
}

void RoutineChain::Update(float deltaTime) {
    for (std::size_t index = routines_.size(); index-- > 0;) {
        if (routines_[index].inPlay()) {
            routines_[index]->Update(deltaTime);
        }
    }
    std::erase_if(routines_, [](const Ref<Routine>& routine) { return !routine.inPlay(); });
}

}  // namespace YarroSDK
