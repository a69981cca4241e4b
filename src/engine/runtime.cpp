#include "engine/runtime.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/files.h"
#include "engine/audio/mixer.h"
#include "engine/input/input_system.h"
#include "engine/log.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/platform.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/graphics.h"
#include "engine/render/window.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/screen.h"
#include "engine/services/services.h"
#include "engine/time.h"

namespace YarroSDK::Engine {
namespace {

/// The preference that keeps the window's size in points, as the player last left it.
constexpr std::string_view kWindowSizeKey = "windowSize";

// Enough to keep the link to the server alive.
constexpr int kPausedFrameRate = 10;

/// Gives the free pages inside the heap back to the system. The software rasteriser's render targets and a
/// scene's pictures and meshes come and go inside the heap, whose holes would otherwise keep the game growing
/// by some megabytes every few races while no more is in use.
void GiveBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Random* givenRandom = nullptr;

class VideoDriver {
public:
    explicit VideoDriver(bool headless) {
        // The mouse and the fingers are told apart, so neither may imitate the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (headless) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            Fail(SDL_GetError());
        }
        // With no display SDL falls back to a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!headless && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            Fail("no X11 or Wayland server answers");
        }
    }

    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;
    ~VideoDriver() { SDL_Quit(); }

private:
    [[noreturn]] static void Fail(const std::string& reason) {
        SDL_Quit();
        throw std::runtime_error(fmt::format(
            "There is no display ({}). Start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY.",
            reason));
    }
};

template <class Step>
void Survive(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("An exception reached the engine: {}", error.what()));
    } catch (...) {
        Log::Error("An exception of no standard type reached the engine");
    }
}

template <class... Args>
void Notify(const Signal<Args...>& signal, Args... args) {
    Survive([&] { signal.Raise(args...); });
}

}  // namespace

struct Runtime::Systems {
    explicit Systems(const RuntimeOptions& options) : video(options.headless), mixer(options.headless) {
        WindowOptions window{options.title, {options.width, options.height}, options.headless};
        // The size that the player last gave the window; a headless one keeps its exact size.
        if (const auto chosen = Window::ParseSize(PlayerPrefs::GetString(kWindowSizeKey));
            chosen && !options.headless) {
            window.size = *chosen;
        }
        Window::Open(window);
    }
    ~Systems() { Window::Close(); }

    VideoDriver video;
    InputSystem input;
    Mixer mixer;
};

Runtime::Runtime(const RuntimeOptions& options, const Clock& clock, Random& random) {
    Platform::Start(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder, options.headless,
                    options.language);
    CredentialStore::Start(!options.headless);
    PlayerPrefs::Load();
    systems_ = std::make_unique<Systems>(options);

    std::vector<std::string> assetFolders = options.extraAssetFolders;
    assetFolders.push_back(AssetsFolder());
    Resources::Start(std::move(assetFolders));
    Services::Start();
    Screen::Start(options.width, options.height);
    UpdateScreen();
    Time::Start(clock);
    givenRandom = &random;
}

Runtime::~Runtime() {
    PlayerPrefs::Save();
    Services::Shutdown();
    Graphics::Shutdown();
    Resources::Shutdown();
    Object::EndFrame();
    systems_.reset();
    Object::EndFrame();
    Time::Shutdown();
    givenRandom = nullptr;
}

void Runtime::RunFrame(Drawing drawing) {
    Time::BeginFrame();
    PumpEvents();
    UpdateScreen();
    Services::Update(Time::deltaTime());
    Resources::Update();
    Notify(onUpdate, Time::deltaTime());
    Scene::Update(Time::deltaTime());
    systems_->mixer.Update(Time::deltaTime());
    if (drawing == Drawing::draw) {
        Survive(Graphics::DrawFrame);
    } else if (drawing == Drawing::changes) {
        Survive(Graphics::DrawFrameIfChanged);
    }
    Object::EndFrame();
    if (Scene::TakeReplaced()) {
        GiveBackFreePages();
    }
}

void Runtime::Run() {
    using Steady = std::chrono::steady_clock;
    Steady::time_point nextFrame = Steady::now();
    while (!Platform::quitRequested()) {
        // A picture that nothing changes is not drawn again: an idle screen costs no more than its update.
        RunFrame(paused_ ? Drawing::skip : Drawing::changes);

        // Usually the display's refresh has done the waiting. A late frame is not made up for.
        const int rate = paused_ ? kPausedFrameRate : Screen::targetFrameRate();
        nextFrame = std::max(nextFrame + Steady::duration(std::chrono::seconds(1)) / rate, Steady::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Runtime::ResizeWindow(int width, int height) {
    Window::Resize({width, height});
}

void Runtime::PumpEvents() {
    InputSystem& input = systems_->input;
    input.BeginEvents();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Platform::Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window.event);
        } else {
            input.Handle(event, Window::pixelsPerPoint());
        }
    }
    input.EndEvents();
}

void Runtime::HandleWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool focused = event == SDL_WINDOWEVENT_FOCUS_GAINED;
            systems_->input.SetFocus(focused);
            Notify(onFocusChanged, focused);
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPaused(false);
            Graphics::RepaintWindow();
            break;
        case SDL_WINDOWEVENT_EXPOSED: Graphics::RepaintWindow(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (!Window::headless() && !Screen::fullScreen()) {
                PlayerPrefs::SetString(kWindowSizeKey, Window::SizeText(Window::size()));
            }
            break;
        default: break;
    }
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) {
        Notify(onPauseChanged, paused);
    }
}

void Runtime::UpdateScreen() {
    Window::SetFullScreen(Screen::fullScreen());
    const glm::ivec2 size = Window::pixelSize();
    Screen::SetSize(std::max(size.x, 1), std::max(size.y, 1));
}

Random& Rng() {
    if (!givenRandom) {
        throw std::logic_error("A random number is drawn while the engine is not running");
    }
    return *givenRandom;
}

}  // namespace YarroSDK::Engine
