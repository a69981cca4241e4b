#pragma once

#include <string>

#include "game_ui/fade_group.h"
#include "game_ui/top_bar/top_bar_mode.h"
#include "ui/rect.h"

namespace YarroSDK {
class CameraController;
}
namespace YarroSDK::UI {
class TexturedRect;
}

namespace Tavro::UI {

class ScreenManager;

/// A full-screen view of the home environment. It is on the GUI from its construction, so make one only to
/// push it: `ScreenManager::TryPush` does both. The manager holds it, and removes it when it is popped.
class Screen : public Object {
public:
    /// The manager stays locked until `onComplited` has run. These two only switch the screen on and off, so
    /// an override calls its base and then `onComplited`, exactly once. `FadingScreen` is the usual form.
    virtual void Activation(Action onComplited);
    virtual void Deactivation(Action onComplited);

    /// Whether it hides the garage, whose picture can then be frozen.
    virtual bool StopRendering() const = 0;
    /// Every frame while it is the current screen.
    virtual void Update() {}
    /// False refuses to be popped.
    virtual bool TryDeactivate() { return true; }
    void Remove() override;

    /// The hub has no screen to go back to.
    virtual bool isHub() const { return false; }

    const std::string& name() const { return name_; }
    Rect& container() const { return *container_; }
    bool activated() const { return activated_; }
    TopBarMode topBarMode() const { return topBarMode_; }
    /// Throws until it has been pushed.
    ScreenManager& manager() const { return *manager_; }
    void SetManager(Weak<ScreenManager> screenManager) { manager_ = std::move(screenManager); }

    Signal<bool> onActivationChanged;

protected:
    explicit Screen(std::string_view name);

    /// For the constructor: the mode is read when the screen becomes current.
    void SetTopBarMode(TopBarMode mode) { topBarMode_ = mode; }

    /// Gives the home environment's camera to the controller, usually in `Activation`, and takes it back in
    /// `Deactivation`. A covered screen is deactivated again when the stack is cleared, and the second pop
    /// would find the environment's stack empty: only a pushed controller is popped.
    void PushCameraController(Ref<CameraController> controller);
    void PopCameraController();
    bool cameraControllerPushed() const { return cameraPushed_; }

private:
    std::string name_;
    Ref<Rect> container_;
    Weak<ScreenManager> manager_;
    TopBarMode topBarMode_ = TopBarMode::defaultMode;
    bool activated_ = false;
    bool cameraPushed_ = false;
};

/// A screen that fades in and out, and hands the stack back when the fade is over.
class FadingScreen : public Screen {
public:
    void Activation(Action onComplited) override;
    void Deactivation(Action onComplited) override;

    /// These play `fades`. Override them only for what a fade group cannot do.
    virtual void Appear() { fades.Appear(); }
    virtual void Desappear() { fades.Desappear(); }

protected:
    using Screen::Screen;

    /// For the constructor, where a screen's timers are not named for its container: "<container>.Activation
    /// TIMER" and "<container>.Deactivation TIMER" otherwise.
    void SetTransitionTimerNames(std::string activation, std::string deactivation);

    FadeGroup fades;
    /// Seconds. A little over the fade, so that its last frame is drawn.
    float transitionTime = 0.1515f;

private:
    std::string activationTimer_;
    std::string deactivationTimer_;
};

/// A screen on an opaque ground.
///
///     ArenaScreen::ArenaScreen() : CanvasScreen("ArenaScreen", {.showBottomGradient = true, .topOffset =
///     true}) {
///         ladder_ = fades.Add(backCanvas().Add<Ladder>({"ladder", "size:100%;"}));
///     }
class CanvasScreen : public FadingScreen {
public:
    bool StopRendering() const override { return true; }

    TexturedRect& backCanvas() const { return *backCanvas_; }

protected:
    struct Ground {
        bool showBottomGradient = false;
        /// Starts below the top bar, which it would otherwise cover.
        bool topOffset = false;
        /// A sprite of the main atlas that covers the ground at its own proportions, standing on its floor,
        /// beneath everything the screen places.
        std::string_view backdrop;
    };

    CanvasScreen(std::string_view name, Ground ground);

private:
    Ref<TexturedRect> backCanvas_;
};

}  // namespace Tavro::UI
