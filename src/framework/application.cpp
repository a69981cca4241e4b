/*
 * Drives the frame: UpdateCycle reads the clock, runs the queued actions, updates the managers and
 * closes with the after-update actions. All of it works on one State object, which starts
 * suspended, is released by InitApplication and is suspended again by PrepareToRestert or
 * Shutdown. Functions from other threads enter through a separate concurrent queue and are run on
 * the main thread. Faults are caught around the steps and reported, so that the frame can go on.
 */
#include "framework/application.h"

#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "core/numbers.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "framework/concurrent_queue.h"
#include "framework/downloads/request_manager.h"
#include "framework/environment_host.h"
#include "framework/fault.h"
#include "framework/localization.h"
#include "framework/net/command_manager.h"
#include "framework/net/server_api.h"
#include "framework/services/metrics_controller.h"
#include "framework/services/shutdown.h"
#include "framework/timer.h"
#include "framework/tracer.h"
#include "framework/updatable_list.h"

namespace YarroSDK {
namespace {

// Kept in one object so that Shutdown can reset it by a single assignment. The default is
// suspended, which makes UpdateCycle return at once until InitApplication.
struct State {
    UiStages stages;
    std::vector<Action> beforeUpdateAction;
    std::vector<Action> afterUpdateAction;
    UpdatableList updatableList;
    int localTime = 0;
    int localMillisecond = 0;
    std::int64_t serverTimeOffset = 0;
    bool suspended = true;
    bool isClosed = false;
};

State state;
// Lives outside State because other threads push to it, while State belongs to the main thread.
ConcurrentQueue<std::function<void()>> posted;

/// Whether a new second has begun.
bool ReadClock() {
    // For 12.75 this stores second 12 and millisecond 750. The next reading of 13.01 returns true,
    // one of 12.90 does not. A clock set back to another second counts as a change too.
    const double now = Engine::Time::utcNow();
    state.localMillisecond = Truncate((now - std::floor(now)) * 1000);
    const int second = Truncate(now);
    return std::exchange(state.localTime, second) != second;
}

template <class Function>
void RunActions(const std::vector<Function>& actions, const char* header) {
    // Each action has its own protection, so one that throws does not keep the others from
    // running.
    for (const Function& action : actions) {
        if (const auto fault = Protect(action)) {
            DevTools::Report(header + fault->message, "Stack:" + fault->stackTrace, ReportLevel::error);
        }
    }
}

void RunBeforeUpdateActions() {
    // Taken before the posted functions run, so whatever they or the queued actions add waits for
    // the next frame. It also keeps the vector from growing while it is iterated.
    const std::vector<Action> queued = std::exchange(state.beforeUpdateAction, {});
    RunActions(posted.TakeAll(), "Before Update Exception");
    RunActions(queued, "Before Update Exception");
}

void RunStage(void (*stage)()) {
    if (stage) {
        stage();
    }
}

// The caller protects these stages as a whole: if one throws, those after it are skipped for this
// frame, and the frame continues with AfterUpdate.
void UpdateManagers(TracerScope& scope, float dT) {
    scope.SetStage("timers");
    Timer::Update();
    scope.SetStage("guiCamera");
    RunStage(state.stages.guiCamera);
    scope.SetStage("RequestManager");
    Net::RequestManager::Update();
    scope.SetStage("ServerApi");
    ServerAPI::UpdateActive();
    scope.SetStage("Commands");
    CommandManager::UpdateActive(dT);
    DevTools::Update();
    RunStage(state.stages.console);
    scope.SetStage("environments");
    EnvironmentHost::UpdateCicle();
}

void ReportMainLoopFault(const Fault& fault) {
    DevTools::Report("MainLoop exception: " + fault.message,
                     fmt::format("Trace:\n{}\n\nStack:{}", Tracer::stackTrace(), fault.stackTrace),
                     ReportLevel::critical);
}

/// For the moments at which nobody is left to read a report.
template <class Step>
void IgnoreFault(Step step) {
    static_cast<void>(Protect(step));
}

}  // namespace

void Application::InitApplication(UiStages stages) {
    state.stages = stages;
    state.suspended = false;
    state.serverTimeOffset = 0;
    // The result is dropped: this only sets the starting second, so the first frame ticks just if
    // another second has begun by then.
    ReadClock();
}

void Application::Shutdown() {
    if (const Ref<CommandManager> commands = CommandManager::instance()) {
        commands->Remove();
    }
    if (const Ref<ServerAPI> link = ServerAPI::instance()) {
        link->Remove();
    }
    ShutdownServices();
    EnvironmentHost::Shutdown();
    state.updatableList.RemoveAll();
    Timer::RemoveAll();
    Localization::Shutdown();
    MetricsController::Shutdown();
    DevTools::Shutdown();

    onScreenSizeChanged.Clear();
    onFocusChanged.Clear();
    applicationClosed.Clear();
    onTimeTick.Clear();
    onApplicationRestartPreparing.Clear();
    // Takes the waiting functions out and discards them without running them.
    posted.TakeAll();
    // Drops the queued actions and suspends the cycle again.
    state = {};
}

void Application::UpdateCycle(float dT) {
    if (state.suspended) {
        return;
    }
    // The clock is read once per frame, before anything else, so all steps of the frame see the
    // same time.
    if (const auto fault = ReadClock() ? Protect([] { onTimeTick.Raise(); }) : std::nullopt) {
        ReportMainLoopFault(*fault);
    }

    Tracer::Clear();
    TracerScope& scope = Tracer::BaginScope("application", "beforeUpdateAction");
    RunBeforeUpdateActions();
    scope.SetStage("updatables");
    state.updatableList.BeforeUpdate(dT);

    if (const auto fault = Protect([&] { UpdateManagers(scope, dT); })) {
        ReportMainLoopFault(*fault);
        Tracer::ClearTo(scope);
    }

    state.updatableList.AfterUpdate(dT);
    RunActions(std::exchange(state.afterUpdateAction, {}), "After Update Exception");
    Tracer::ReleaseScope(scope);
    Tracer::CheckEmpty();
}

std::string_view Application::version() {
    return TAVRO_VERSION;
}

void Application::ExecuteBeforeUpdate(Action action) {
    state.beforeUpdateAction.push_back(std::move(action));
}

void Application::ExecuteAfterUpdate(Action action) {
    state.afterUpdateAction.push_back(std::move(action));
}

void Application::PostToMainThread(std::function<void()> function) {
    posted.Push(std::move(function));
}

void Application::RegisterUpdatableObject(IUpdatableObject* updatable) {
    state.updatableList.Add(updatable);
}

void Application::RemoveUpdatableObject(const IUpdatableObject* updatable) {
    state.updatableList.Remove(updatable);
}

int Application::localTime() {
    return state.localTime;
}

int Application::localMillisecond() {
    return state.localMillisecond;
}

double Application::localAccuraccyTime() {
    return state.localTime + state.localMillisecond * 0.001;
}

int Application::serverTime() {
    return static_cast<int>(state.localTime + state.serverTimeOffset);
}

void Application::SetServerTime(int serverTime) {
    // With local time 1000 and server time 1030 the offset is 30, so at local 1010 serverTime
    // gives 1040. Widening before the subtraction keeps it from overflowing int.
    state.serverTimeOffset = std::int64_t{serverTime} - state.localTime;
}

void Application::SetFocusState(bool focus) {
    IgnoreFault([focus] { onFocusChanged.Raise(focus); });
}

void Application::ScreenSizeChanged() {
    onScreenSizeChanged.Raise();
}

void Application::ToggleFullScreen() {
    Engine::Screen::SetFullScreen(!Engine::Screen::fullScreen());
}

void Application::Close() {
    ApplicationClosed();
    Engine::Platform::Quit();
}

void Application::ApplicationClosed() {
    // The flag is set before the signal is raised, so a handler that calls this again, or the
    // engine's own notice after Close, raises nothing more.
    if (!std::exchange(state.isClosed, true)) {
        Engine::Log::Debug("ApplicationClosed");
        IgnoreFault([] { applicationClosed.Raise(); });
    }
}

bool Application::isClosed() {
    return state.isClosed;
}

void Application::PrepareToRestert(const Action& restartPrepared) {
    // UpdateCycle checks this only at its start, so a frame that is already running still
    // finishes.
    state.suspended = true;
    IgnoreFault([] { onApplicationRestartPreparing.Raise(); });
    // Subscribers belong to the session that ends; they must subscribe anew to hear of the next
    // restart.
    onApplicationRestartPreparing.Clear();
    IgnoreFault(restartPrepared);
}

}  // namespace YarroSDK
