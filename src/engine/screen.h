#pragma once

namespace YarroSDK::Engine {

/// The surface that the game draws on. Sizes are in real pixels, also on a dense display, and change only
/// between frames.
class Screen {
public:
    static int width();
    static int height();

    static bool fullScreen();
    /// Full screen takes the display's own resolution; leaving it restores the window's earlier size.
    static void SetFullScreen(bool fullScreen);

    /// The rate that Runtime::Run holds the game to.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class Runtime;

    static void Start(int width, int height);
    static void SetSize(int width, int height);
};

}  // namespace YarroSDK::Engine
