#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/signal.h"

namespace YarroSDK {
class Clock;
class Random;
}  // namespace YarroSDK

namespace YarroSDK::Engine {

struct RuntimeOptions {
    std::string title = "Tavro";
    int width = 1280;
    int height = 720;
    /// Leaves the desktop alone: draws off screen, mixes sound into memory, opens no link and no keyring.
    bool headless = false;
    /// Empty for the user's own.
    std::string dataFolder;
    /// Searched before the baked assets.
    std::vector<std::string> extraAssetFolders;
    /// Empty for the system's.
    std::string language;
};

/// The running engine. There is one at a time, on the main thread, and the engine's static classes work for
/// as long as it exists. The game lets go of its objects before this goes.
class Runtime {
public:
    /// Throws std::runtime_error, with a message for the player, if the game cannot run on this machine.
    Runtime(const RuntimeOptions& options, const Clock& clock, Random& random);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// The game's frame, with its length in seconds.
    Signal<float> onUpdate;
    Signal<bool> onFocusChanged;
    /// The game counts as paused while its window is hidden. Frames go on, slowly and undrawn.
    Signal<bool> onPauseChanged;

    /// `changes` draws only a frame whose picture differs from the one shown, and shows that one again.
    enum class Drawing { skip, draw, changes };

    /// One frame: events, finished loads, the game's update, particles, sound, the picture, and the freeing
    /// of objects. An exception from the game is logged and goes no further.
    void RunFrame(Drawing drawing = Drawing::skip);
    /// Runs frames at the target rate until the window is closed or Platform::Quit is called, and draws
    /// those whose picture changes.
    void Run();

    /// As the user dragging the window's corner would. Screen shows it from the next frame.
    void ResizeWindow(int width, int height);

private:
    struct Systems;

    void PumpEvents();
    void HandleWindowEvent(int event);
    void SetPaused(bool paused);
    void UpdateScreen();

    std::unique_ptr<Systems> systems_;
    bool paused_ = false;
};

/// The random numbers that the running engine was given.
Random& Rng();

}  // namespace YarroSDK::Engine
