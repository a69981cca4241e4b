/*
 * Keeps one SDL window and its OpenGL ES context in a file-wide state that the static methods
 * share. Open clears that state and, unless headless, makes both at once. In a headless run the
 * first RequireContext makes them instead, so one that draws nothing needs no graphics device.
 * Size queries ask SDL while there is a visible window and otherwise answer from the stored
 * options.
 */
#include "engine/render/window.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

namespace YarroSDK::Engine {
namespace {

constexpr glm::ivec2 kSmallestSize{640, 360};
/// What a desktop's window frame and title bar may take around the window, in points.
constexpr glm::ivec2 kFrame{16, 48};

struct WindowState {
    WindowOptions options;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool open = false;
    bool fullScreen = false;
};

WindowState state;
// Kept outside the state so that Close does not reset it: a context made after reopening gets a
// different number from the one before.
std::uint16_t contextsMade = 0;

[[noreturn]] void Fail(std::string_view what) {
    // Copied first, because destroying the window may replace SDL's error text.
    const std::string reason = SDL_GetError();
    if (state.window) {
        SDL_DestroyWindow(std::exchange(state.window, nullptr));
    }
    throw std::runtime_error(fmt::format(
        "{} ({}). The game needs OpenGL ES 3.0: install or update the graphics driver, such as Mesa.", what,
        reason));
}

void CreateWindowAndContext() {
    // SDL goes by these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Frames are drawn into a texture; the window only receives the finished picture.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    WindowOptions& options = state.options;
    // A headless window stays at one pixel, since pixelSize then reports the size in the options
    // and not the window's.
    glm::ivec2 size(1);
    if (!options.headless) {
        // A window larger than the display would open partly off it, its corners' buttons out of reach.
        if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            options.size = Window::Fitted(options.size, glm::ivec2(usable.w, usable.h) - kFrame);
        }
        size = options.size;
    }
    state.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                                    SDL_WINDOWPOS_CENTERED_DISPLAY(0), size.x, size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state.window) {
        Fail("The window cannot be opened");
    }
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) {
        Fail("The graphics device cannot be used");
    }
    ++contextsMade;
}

}  // namespace

void Window::Open(const WindowOptions& options) {
    Close();
    state.options = options;
    if (!options.headless) {
        CreateWindowAndContext();
        SDL_SetWindowMinimumSize(state.window, kSmallestSize.x, kSmallestSize.y);
        // The swap interval belongs to the current context, so this must follow the creation,
        // which makes the new one current.
        SDL_GL_SetSwapInterval(1);
    }
    state.open = true;
}

void Window::Close() {
    // Fail destroys a window whose context could not be made, so the context alone tells whether
    // there is anything to destroy.
    if (state.context) {
        SDL_GL_DeleteContext(state.context);
        SDL_DestroyWindow(state.window);
    }
    state = {};
}

bool Window::headless() {
    return state.options.headless;
}

glm::ivec2 Window::pixelSize() {
    glm::ivec2 size = state.options.size;
    if (state.window && !headless()) {
        SDL_GL_GetDrawableSize(state.window, &size.x, &size.y);
    }
    return size;
}

float Window::pixelsPerPoint() {
    int points = 0;
    if (state.window && !headless()) {
        SDL_GetWindowSize(state.window, &points, nullptr);
    }
    // A window 1280 points wide with a drawable of 2560 pixels gives 2. Without a visible window,
    // points stays 0 and the answer is 1.
    return points > 0 ? static_cast<float>(pixelSize().x) / static_cast<float>(points) : 1;
}

void Window::Resize(glm::ivec2 size) {
    state.options.size = size;
    if (state.window && !headless()) {
        SDL_SetWindowSize(state.window, size.x, size.y);
    }
}

glm::ivec2 Window::size() {
    glm::ivec2 size = state.options.size;
    if (state.window && !headless()) {
        SDL_GetWindowSize(state.window, &size.x, &size.y);
    }
    return size;
}

glm::ivec2 Window::Fitted(glm::ivec2 wanted, glm::ivec2 room) {
    if (wanted.x <= 0 || wanted.y <= 0) {
        return kSmallestSize;
    }
    // One scale serves both sides, to keep the shape, and the 1 stops it from enlarging. 1600x800
    // in a room of 800x700 gives min(1, 0.5, 0.875), so 800x400. The smallest size is then applied
    // to each side by itself and wins over the room: 1600x400 in 800x600 becomes 800x200, then
    // 800x360.
    const float scale = std::min({1.0f, static_cast<float>(room.x) / static_cast<float>(wanted.x),
                                  static_cast<float>(room.y) / static_cast<float>(wanted.y)});
    const glm::ivec2 fitted(static_cast<int>(static_cast<float>(wanted.x) * scale),
                            static_cast<int>(static_cast<float>(wanted.y) * scale));
    return {std::max(fitted.x, kSmallestSize.x), std::max(fitted.y, kSmallestSize.y)};
}

std::string Window::SizeText(glm::ivec2 size) {
    return fmt::format("{}x{}", size.x, size.y);
}

std::optional<glm::ivec2> Window::ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return {};
    }
    glm::ivec2 size{};
    // The number must fill its whole part and be positive. "10x20x30" is refused because the
    // second part, "20x30", stops at its x, and so is "0x576".
    const auto read = [](std::string_view part, int& into) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), into);
        return error == std::errc() && end == part.data() + part.size() && into > 0;
    };
    if (!read(text.substr(0, cross), size.x) || !read(text.substr(cross + 1), size.y)) {
        return {};
    }
    return size;
}

void Window::SetFullScreen(bool fullScreen) {
    // The wish is recorded even when headless, but SDL is called only on a change.
    if (std::exchange(state.fullScreen, fullScreen) != fullScreen && !headless()) {
        SDL_SetWindowFullscreen(state.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

void Window::RequireContext() {
    if (!state.open) {
        throw std::logic_error("Something is drawn while the engine is not running");
    }
    if (!state.context) {
        CreateWindowAndContext();
    }
}

std::uint16_t Window::contextNumber() {
    return state.context ? contextsMade : 0;
}

void Window::Swap() {
    SDL_GL_SwapWindow(state.window);
}

}  // namespace YarroSDK::Engine
