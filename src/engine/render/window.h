#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/vectors.h"

namespace YarroSDK::Engine {

struct WindowOptions {
    std::string title;
    /// In the desktop's points, of which each may be several pixels. A window is opened no larger than its
    /// display has room for.
    glm::ivec2 size{1280, 720};
    /// Nothing is shown, and the size is exact. SDL must be running its offscreen driver.
    bool headless = false;
};

/// The game's one window, and the graphics context that draws into it. SDL's video must be running.
class Window {
public:
    /// Throws std::runtime_error, saying what to do, if there is no display or no OpenGL ES 3.
    static void Open(const WindowOptions& options);
    static void Close();

    static bool headless();
    static glm::ivec2 pixelSize();
    /// What mouse positions are multiplied by.
    static float pixelsPerPoint();
    static void Resize(glm::ivec2 size);
    /// The window's size in points as it is now, the player's resizing included.
    static glm::ivec2 size();
    /// `wanted`, made smaller as a whole until it fits in `room`, and never below the smallest window.
    static glm::ivec2 Fitted(glm::ivec2 wanted, glm::ivec2 room);
    /// A size as the preferences keep it, "1024x576"; nothing for a text that is not one.
    static std::string SizeText(glm::ivec2 size);
    static std::optional<glm::ivec2> ParseSize(std::string_view text);
    static void SetFullScreen(bool fullScreen);

    /// For the renderer: makes the context if there is none yet.
    static void RequireContext();
    /// For the renderer: tells one context from those before it. Zero while there is none.
    static std::uint16_t contextNumber();
    /// For the renderer: shows what was drawn, and waits for the display if it can.
    static void Swap();
};

}  // namespace YarroSDK::Engine
