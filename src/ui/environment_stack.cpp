/*
 * Moves the application from one environment to another by push, pop and replacement, each queued
 * on EnvironmentHost instead of being carried out inside the call. The host knows the current
 * environment, while EnvironmentStack holds those waiting beneath it. A push saves the current one
 * and enters the new one. A pop removes the current one, lets transition handlers redirect the
 * move, and enters what they chose or the top of the stack. Entering means becoming current,
 * activating, announcing it and updating once.
 */
#include <fmt/core.h>

#include "engine/log.h"
#include "engine/resources/resources.h"
#include "framework/dev_tools.h"
#include "framework/fault.h"
#include "framework/tracer.h"
#include "ui/environment.h"

namespace YarroSDK {

/// The environments under the current one, and the routines that move between them.
class EnvironmentStack final : public Object {
public:
    static inline Ref<EnvironmentStack> instance;

    static EnvironmentStack* Get() {
        if (!instance) {
            instance = Make<EnvironmentStack>();
        }
        return instance.get();
    }

    /// Notes an environment whose push is queued, so that it is removed if the push never comes.
    void Expect(Ref<Environment> env) { awaited_.push_back(std::move(env)); }

    // A fault is reported and goes no further, and the steps done before it stand.
    void Push(Environment& env) {
        // The queued action has its own reference, so env outlives this entry.
        std::erase(awaited_, &env);
        TracerScope& scope = Tracer::BaginScope("PushEnvironment");
        if (const auto fault = Protect([&] { PushTraced(env, scope); })) {
            DevTools::Report("Unhandled Push environment exception",
                             fmt::format("Trace: \n{}\n{}\n\nStack:\n{}", Tracer::stackTrace(),
                                         fault->message, fault->stackTrace),
                             ReportLevel::error);
            // Comes after the report, which quotes the trace that this cuts back. Scopes opened
            // inside this one may have been left open by the fault.
            Tracer::ClearTo(scope);
        }
        Tracer::ReleaseScope(scope);
    }

    void Pop() {
        Environment* const from = Environment::current();
        if (from) {
            // It is removed even if its deactivation fails, or its GUI would stay on screen for good.
            ReportPopFault(Protect([from] { Leave(*from); }));
            // Protected apart from the deactivation, so that a fault in either still lets the pop
            // go on.
            ReportPopFault(Protect([from] { from->Remove(); }));
        }
        SetCurrent(nullptr);

        // The target is only looked at here and stays on the stack while the handlers run.
        Environment_Transition transition(from, envStack_.empty() ? nullptr : envStack_.back().get());
        EvensManager::Execute(Environment::onEnvironmentTransition, transition, "EnvironmentTransition");
        // Take a stack of A, B. Unredirected, the pop enters B. Inserting D enters D and leaves A,
        // B. Replacing the target with D removes B and enters D over A, and replacing it with
        // nothing removes B and enters A.
        if (transition.removeTarget() && !envStack_.empty()) {
            TakeTop()->Remove();
        }
        if (const Ref<Environment> next = transition.replaceTo() ? transition.replaceTo() : TakeTop()) {
            // With nothing to enter, no environment is current. That is reported only if a handler
            // redirected the pop, because popping the last environment is allowed.
            Enter(*next);
        } else if (transition.isCanceled()) {
            DevTools::Report("Replace environment error", "Stack is empty", ReportLevel::critical);
        }
    }

    // Unlike Pop, this asks no transition handler.
    static void Replace(Environment& env) {
        if (Environment* const current = Environment::current()) {
            Leave(*current);
            current->Remove();
        }
        Enter(env);
    }

    void RemoveAll() {
        if (Environment* const current = Environment::current()) {
            // Called directly and not through Leave, so onEnvironmentChanged does not hear of this
            // deactivation.
            current->Deactivation();
            current->Remove();
        }
        SetCurrent(nullptr);
        while (const Ref<Environment> env = TakeTop()) {
            env->Remove();
        }
        // The list is swapped out first, so that a push made during a removal cannot change it
        // under the loop.
        for (const Ref<Environment>& env : std::exchange(awaited_, {})) {
            env->Remove();
        }
    }

private:
    void PushTraced(Environment& env, TracerScope& scope) {
        if (Environment* const past = Environment::current()) {
            // Saved before the steps that may throw, so that a later pop can still come back to
            // it.
            envStack_.emplace_back(past);
            // Each stage is named before its step, so that the trace of a fault shows how far the
            // push got.
            scope.SetStage("DeactivationPast");
            past->Deactivation();
            scope.SetStage("PastStateChanged");
            past->EnvironmentChanged(EnvironmentState::deactivation);
        }
        SetCurrent(&env);
        scope.SetStage("ActivationCurrent");
        env.Activation();
        scope.SetStage("CurrentStateChanged");
        env.EnvironmentChanged(EnvironmentState::activation);
        scope.SetStage("CurrentUpdate");
        env.Update();
    }

    static void ReportPopFault(const std::optional<Fault>& fault) {
        if (fault) {
            DevTools::Report("PopEnvironment exception. RemoveCurrent " + fault->message, fault->stackTrace,
                             ReportLevel::critical);
        }
    }

    static void Leave(Environment& env) {
        env.Deactivation();
        env.EnvironmentChanged(EnvironmentState::deactivation);
    }

    static void Enter(Environment& env) {
        // Comes before Activation, so that code run from there gets this environment from
        // current(). One constructed there, for example, shares its button updater.
        SetCurrent(&env);
        env.Activation();
        env.EnvironmentChanged(EnvironmentState::activation);
        env.Update();
    }

    static void SetCurrent(Environment* env) {
        // Runs at each switch, so a pop that enters another environment does this twice.
        Engine::Resources::UnloadUnused();
        EnvironmentHost::SetCurrent(env);
    }

    /// Empty when the stack is.
    Ref<Environment> TakeTop() {
        if (envStack_.empty()) {
            return nullptr;
        }
        Ref<Environment> top = std::move(envStack_.back());
        envStack_.pop_back();
        return top;
    }

    // Bottom first. The current environment is not in it.
    std::vector<Ref<Environment>> envStack_;
    std::vector<Ref<Environment>> awaited_;
};

void Environment_Transition::InsertEnvironment(Ref<Environment> inserted) {
    if (isCanceled()) {
        return;
    }
    // A null is refused without cancelling, which leaves a later handler free to redirect the pop.
    if (!inserted) {
        return DevTools::Report("Try insert empty environment", "", ReportLevel::error);
    }
    replaceTo_ = std::move(inserted);
    Cancel();
}

void Environment_Transition::ReplaceTagretEnvironment(Ref<Environment> replace) {
    if (!isCanceled()) {
        // Null is allowed here: with the target removed, Pop then takes the next one from the
        // stack.
        replaceTo_ = std::move(replace);
        removeTarget_ = true;
        Cancel();
    }
}

Environment* Environment::current() {
    // Null also when the host's current object is some other kind of IEnvironment.
    return dynamic_cast<Environment*>(EnvironmentHost::current());
}

void Environment::PushEnvironment(Ref<Environment> env) {
    EnvironmentStack* const stack = EnvironmentStack::Get();
    // Noted at the time of the call, so that RemoveAll can remove env even if its queued push is
    // dropped.
    stack->Expect(env);
    ExecuteAfterUpdate({stack, [stack, env] { stack->Push(*env); }}, "Push Env " + env->ToString());
}

void Environment::PopEnvironment() {
    Engine::Log::Warning("PopEnv");
    ExecuteAfterUpdate({EnvironmentStack::Get(), &EnvironmentStack::Pop}, "popEnv");
}

// Looked at again when the pop comes: a tap and the back key that both leave an environment in one frame
// would otherwise pop the one beneath it too. Nothing is freed before then, so the address still names it.
void Environment::PopCurrentEnvironment(const Environment* env) {
    if (env == current()) {
        Engine::Log::Warning("PopEnv");
        EnvironmentStack* const stack = EnvironmentStack::Get();
        ExecuteAfterUpdate({stack,
                            [stack, env] {
                                if (env == current()) {
                                    stack->Pop();
                                }
                            }},
                           "popEnv");
    }
}

void Environment::ReplaceEnvironment(Ref<Environment> env) {
    ExecuteBeforeUpdate({env, [env] { EnvironmentStack::Replace(*env); }}, "Replace Env ");
}

void Environment::RemoveManager() {
    Engine::Log::Debug("RemoveAllEnvirinments");
    EnvironmentStack::Get()->RemoveAll();
    // Comes last, so that whatever the removals queue for after the update is dropped too.
    EnvironmentHost::ClearAfterUpdate();
}

void Environment::Shutdown() {
    // Must come before the instance is dropped, since it calls Get, which would make a new one.
    RemoveManager();
    EnvironmentStack::instance = nullptr;
    makeButtonUpdater = nullptr;
    onEnvironmentChanged.Clear();
    onEnvironmentTransition.Clear();
}

void Environment::ExecuteBeforeUpdate(Action routine, std::string name) {
    EnvironmentHost::ExecuteBeforeUpdate(std::move(routine), std::move(name));
}

void Environment::ExecuteAfterUpdate(Action routine, std::string name) {
    EnvironmentHost::ExecuteAfterUpdate(std::move(routine), std::move(name));
}

}  // namespace YarroSDK
