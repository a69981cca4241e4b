#pragma once

#include <functional>
#include <string_view>

#include "core/signal.h"

namespace YarroSDK {

class IUpdatableObject;

/// What the UI layer adds to the frame. Application fixes when each runs.
struct UiStages {
    void (*guiCamera)() = nullptr;
    void (*console)() = nullptr;
};

/// The frame cycle, its queues and its time. Main thread only, but for PostToMainThread.
///
/// A frame runs, in this order: the time tick, the before-update actions, every updatable's BeforeUpdate,
/// timers, the UI camera, downloads, the server link, commands, reports, environments, every updatable's
/// AfterUpdate, the after-update actions. Whatever a step throws is reported, and the frame goes on.
class Application {
public:
    /// Starts the framework on a running engine. The game does so through UI::Sdk.
    static void InitApplication(UiStages stages = {});
    /// Lets go of everything that the framework holds, without running it.
    static void Shutdown();

    static void UpdateCycle(float dT);

    /// The game's version, as the server is told it.
    static std::string_view version();

    /// Runs at the start of the next frame.
    static void ExecuteBeforeUpdate(Action action);
    /// Runs at the end of this frame; if queued by such an action, at the end of the next.
    static void ExecuteAfterUpdate(Action action);
    /// ExecuteBeforeUpdate for any thread. The function must hold no Ref or Weak.
    static void PostToMainThread(std::function<void()> function);

    /// The frame cycle keeps the object alive until it is taken out or has thrown.
    static void RegisterUpdatableObject(IUpdatableObject* updatable);
    static void RemoveUpdatableObject(const IUpdatableObject* updatable);

    /// Whole seconds since 1970 (UTC) at the start of this frame.
    static int localTime();
    static int localMillisecond();
    static double localAccuraccyTime();
    /// Local time, moved by what the session has learnt of the server's clock.
    static int serverTime();
    static void SetServerTime(int serverTime);

    static void SetFocusState(bool focus);
    static void ScreenSizeChanged();
    static void ToggleFullScreen();

    /// Announces the end and asks the engine to quit.
    static void Close();
    /// Announces the end, once.
    static void ApplicationClosed();
    static bool isClosed();

    /// Stops the frame cycle until the next InitApplication, announces the restart and runs the action.
    /// UI::Sdk::PrepareToRestert also unloads what is on screen.
    static void PrepareToRestert(const Action& restartPrepared);

    static inline Signal<> onScreenSizeChanged;
    static inline Signal<bool> onFocusChanged;
    static inline Signal<> applicationClosed;
    /// Raised in each frame that begins in a new second.
    static inline Signal<> onTimeTick;
    static inline Signal<> onApplicationRestartPreparing;
};

}  // namespace YarroSDK
