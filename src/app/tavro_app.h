#pragma once

#include "app/app_options.h"
#include "core/object.h"
#include "ui/sdk.h"

namespace YarroSDK::Engine {
class Runtime;
}

namespace Tavro::App {

/// The game on a running engine: it connects the layers to one another, and starts the game with its first
/// environment. The game runs for as long as this lives, stepped by the engine's frames; its destruction ends
/// it and lets go of everything that the game made.
///
///     TavroApp game(runtime, {"127.0.0.1", server.port()});
///     runtime.Run();
class TavroApp {
public:
    TavroApp(Engine::Runtime& runtime, ServerAddress server);
    TavroApp(const TavroApp&) = delete;
    TavroApp& operator=(const TavroApp&) = delete;
    ~TavroApp();

private:
    /// The end of the run, after the environments and the framework, which use the game's model to the end:
    /// it lets go of the model, then gives every process-wide value its start again, so that the next game in
    /// this process begins as this one did. A member, so that it runs also when the constructor throws.
    struct RunEnd {
        RunEnd() = default;
        RunEnd(const RunEnd&) = delete;
        RunEnd& operator=(const RunEnd&) = delete;
        ~RunEnd();
    };

    static void ConnectLayers();

    RunEnd runEnd_;
    UI::Sdk sdk_;
    Ref<Object> lifetime_ = Make<Object>();
    Ref<Object> dialogs_;
};

}  // namespace Tavro::App
