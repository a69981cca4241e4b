#pragma once

#include "core/callback.h"
#include "ui/namespaces.h"

namespace YarroSDK::Engine {
class Runtime;
}

namespace YarroSDK::UI {

/// The framework and the UI toolkit, running for as long as this exists. The engine's frames step them and
/// its focus reaches them, so all that a program has left to do is to push its first environment.
///
///     Engine::Runtime runtime(options, clock, random);
///     const UI::Sdk sdk(runtime);
///     Environment::PushEnvironment(Make<InitEnv>());
///     runtime.Run();
class Sdk {
public:
    explicit Sdk(Engine::Runtime& runtime);
    Sdk(const Sdk&) = delete;
    Sdk& operator=(const Sdk&) = delete;
    /// Announces the application's end, removes the environments and lets go of every object.
    ~Sdk();

    /// Removes the environments, unloads all that they used, stops the frame cycle and runs the action. The
    /// next Sdk starts the application anew.
    static void PrepareToRestert(const Action& restartPrepared);

private:
    /// Owns the subscriptions to the engine.
    Ref<Object> link_;
};

}  // namespace YarroSDK::UI
