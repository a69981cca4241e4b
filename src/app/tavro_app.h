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
    /// Gives every process-wide value of the game its start again once all else has ended, so that the next
    /// game in this process begins as this one did.
    struct ProcessRun {
        ProcessRun() = default;
        ProcessRun(const ProcessRun&) = delete;
        ProcessRun& operator=(const ProcessRun&) = delete;
        ~ProcessRun();
    };

    /// Lets go of the game's model after the environments and the framework, which use it to the end.
    struct GameRoot {
        GameRoot() = default;
        GameRoot(const GameRoot&) = delete;
        GameRoot& operator=(const GameRoot&) = delete;
        ~GameRoot();
    };

    static void ConnectLayers();

    ProcessRun processRun_;
    GameRoot gameRoot_;
    UI::Sdk sdk_;
    Ref<Object> lifetime_ = Make<Object>();
    Ref<Object> dialogs_;
};

}  // namespace Tavro::App
