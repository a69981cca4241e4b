#pragma once

#include <string>

#include "core/callback.h"

namespace YarroSDK {

/// Runs an action after a delay in real time, at frame granularity. The table of timers holds it until it is
/// removed, so the result need only be kept to cancel it.
///
///     closeTimer_ = Timer::Once(0.15f, {this, &Toast::Close}, "toast.close");
///
/// A timer records an environment, by default the current one, but outlives it.
class Timer final : public Object {
public:
    /// A timer made while this many are running never fires.
    static constexpr std::size_t kSlotCount = 70;

    /// Keeps the action's owner alive, and fires even after the owner's Remove().
    static Ref<Timer> Once(float delay, Action action, std::string name = {}, Object* ownerEnv = nullptr);
    /// Ends with the action's owner. Each delay counts from the frame of the last firing.
    static Ref<Timer> Repeat(float delay, Handler<> action, std::string name = {},
                             Object* ownerEnv = nullptr);

    /// Removes the timer, if there is one and it still runs, and empties the reference.
    static void Cancel(Ref<Timer>& timer);

    /// The frame cycle's pass over the table. A timer whose action throws is reported and removed.
    static void Update();
    /// The timer whose action is running.
    static Timer* current();
    static void RemoveAll();
    static void RemoveByEnvironment(const Object* env);
    static void PauseByEnvironment(const Object* env);
    static void ResumeByEnvironment(const Object* env);

    /// For Once and Repeat.
    Timer(float delay, std::string name, Object* ownerEnv);

    void Remove() override;
    void Pause();
    void Resume();
    /// Makes it fire in the next pass.
    void ForcedTick();
    /// Fires it now.
    void TickImmediately();

    float delay() const { return delay_; }
    /// Counts from the last firing.
    void SetDelay(float delay) { delay_ = delay; }
    const std::string& comment() const { return comment_; }

private:
    void TakeSlot();
    bool IsDue() const;
    bool HasLostItsOwner() const;
    void FireProtected();

    double lastAction_;
    float delay_;
    bool repeat_ = false;
    Action action_;
    Handler<> repeatedAction_;
    Weak<Object> ownerEnvironment_;
    std::string comment_;
    /// Its place in the table, while it has one.
    Ref<Timer>* slot_ = nullptr;
    bool freeze_ = false;
    double freezeTime_ = 0;
};

}  // namespace YarroSDK
