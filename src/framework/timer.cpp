/*
 * Runs callbacks after a delay in real time, from a fixed table that Update() walks. Once() and
 * Repeat() build a timer, give it its action and only then look for a slot, whose reference keeps
 * the timer alive. A firing goes from Update() through FireProtected(), which catches what the
 * action throws, to TickImmediately(), which restarts the delay and runs the action. A timer
 * leaves the table through Remove(), whether it is done, cancelled, failed or without an owner.
 */
#include "framework/timer.h"

#include <array>

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/time.h"
#include "framework/dev_tools.h"
#include "framework/environment_host.h"
#include "framework/fault.h"
#include "framework/services/metrics_controller.h"
#include "framework/type_name.h"

namespace YarroSDK {
namespace {

std::array<Ref<Timer>, Timer::kSlotCount> activeTimers;
Timer* running = nullptr;

double Now() {
    return Engine::Time::realtimeSinceStartup();
}

template <class Visit>
void ForEachTimer(Visit visit) {
    // Walks the live table and not a copy, so a timer started by a visited action is met in the
    // same pass if it takes a later slot.
    for (const Ref<Timer>& slot : activeTimers) {
        if (slot) {
            visit(*slot);
        }
    }
}

}  // namespace

Ref<Timer> Timer::Once(float delay, Action action, std::string name, Object* ownerEnv) {
    Ref<Timer> timer = Make<Timer>(delay, std::move(name), ownerEnv);
    timer->action_ = std::move(action);
    timer->TakeSlot();
    return timer;
}

Ref<Timer> Timer::Repeat(float delay, Handler<> action, std::string name, Object* ownerEnv) {
    Ref<Timer> timer = Make<Timer>(delay, std::move(name), ownerEnv);
    timer->repeat_ = true;
    timer->repeatedAction_ = std::move(action);
    timer->TakeSlot();
    return timer;
}

void Timer::Cancel(Ref<Timer>& timer) {
    if (timer.inPlay()) {
        timer->Remove();
    }
    timer = nullptr;
}

void Timer::Update() {
    ForEachTimer([](Timer& timer) {
        // Checked before the time, so that a repeating timer without an owner goes even while it
        // is paused.
        if (timer.HasLostItsOwner()) {
            timer.Remove();
        } else if (timer.IsDue()) {
            running = &timer;
            timer.FireProtected();
        }
    });
    running = nullptr;
}

Timer* Timer::current() {
    return running;
}

void Timer::RemoveAll() {
    Engine::Log::Debug("Remove all timers");
    ForEachTimer([](Timer& timer) { timer.Remove(); });
}

void Timer::RemoveByEnvironment(const Object* env) {
    Engine::Log::Debug("Remove timers by Environment");
    ForEachTimer([env](Timer& timer) {
        if (timer.ownerEnvironment_ == env) {
            Engine::Log::Debug("Removing " + timer.comment_);
            timer.Remove();
        }
    });
}

void Timer::PauseByEnvironment(const Object* env) {
    ForEachTimer([env](Timer& timer) {
        if (timer.ownerEnvironment_ == env) {
            timer.Pause();
        }
    });
}

void Timer::ResumeByEnvironment(const Object* env) {
    ForEachTimer([env](Timer& timer) {
        if (timer.ownerEnvironment_ == env) {
            timer.Resume();
        }
    });
}

Timer::Timer(float delay, std::string name, Object* ownerEnv)
    : lastAction_(Now()),
      delay_(delay),
      ownerEnvironment_(ownerEnv ? ownerEnv : EnvironmentHost::current()),
      comment_(name.empty() ? "no name" : std::move(name)) {}

void Timer::Remove() {
    if (removed()) {
        return Engine::Log::Warning("timer already removed. Name " + comment_);
    }
    Object::Remove();
    action_ = {};
    // slot_ is cleared before the table lets go, since the table's reference may be the last one
    // to the timer.
    if (slot_) {
        *std::exchange(slot_, nullptr) = nullptr;
    }
}

void Timer::Pause() {
    if (!std::exchange(freeze_, true)) {
        freezeTime_ = Now();
    }
}

void Timer::Resume() {
    if (std::exchange(freeze_, false)) {
        // Moves the start by the length of the pause. Started at 10 with a delay of 5, paused at
        // 12 and resumed at 20, the timer now counts from 18 and is due after 23.
        lastAction_ += Now() - freezeTime_;
    }
}

void Timer::ForcedTick() {
    // IsDue() compares strictly, so the extra 0.0001 makes the timer due even if the clock has not
    // moved.
    lastAction_ = Now() - delay_ - 0.0001;
}

void Timer::TickImmediately() {
    // Set to the present and not to the time it was due, so firings missed during a long frame are
    // not made up for.
    lastAction_ = Now();
    if (repeat_) {
        return repeatedAction_();
    }
    action_.RunOnce();
    if (!removed()) {
        Remove();
    }
}

void Timer::TakeSlot() {
    for (Ref<Timer>& slot : activeTimers) {
        if (!slot) {
            slot = this;
            slot_ = &slot;
            return;
        }
    }
    Engine::Log::Warning("Timers overflow");
    // It never fires, and must not keep its owner alive for that.
    action_ = {};
}

bool Timer::IsDue() const {
    return !freeze_ && lastAction_ < Now() - delay_;
}

bool Timer::HasLostItsOwner() const {
    return repeat_ && !repeatedAction_;
}

void Timer::FireProtected() {
    // Read before the action runs, because Remove() empties action_ and a report still has to name
    // the owner's type.
    const Object* const target = repeat_ ? repeatedAction_.owner() : action_.owner();
    const auto fault = Protect([this] { TickImmediately(); });
    if (!fault) {
        return;
    }
    DevTools::Report(fmt::format("Timer update exception. Timer '{}' : {}", comment_, fault->message),
                     "Stack: " + fault->stackTrace, ReportLevel::error);
    const std::string culprit = fmt::format("{}->{}", comment_, target ? TypeName(typeid(*target)) : "");
    MetricsController::LogCustomEvent("issue", {"timer.exception", {{culprit, fault->message}}});
    if (!removed()) {
        Remove();
    }
}

}  // namespace YarroSDK
