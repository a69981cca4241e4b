/*
 * Implements the switching on and off of full-screen views, in three layers. The base shows or
 * hides a container on the GUI root and keeps track of a camera controller it has lent out. The
 * fading layer starts a fade, waits on a timer, and only then calls the base and reports
 * completion to whoever asked. The canvas layer builds a ground for the screen's own content.
 */
#include "game_ui/stack/screen.h"

#include "framework/application.h"
#include "framework/timer.h"
#include "ui/camera/camera_controller.h"
#include "ui/environment.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/cover_sprite.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {

Screen::Screen(std::string_view name) : name_(name), container_(Make<Rect>()) {
    container_->Style("size:100%;").SetName(name).SetObstruct(false).AppendToRoot();
}

// The base does not run the callback. An override that forgets to do so leaves the screen manager
// locked.
void Screen::Activation(Action /*onComplited*/) {
    activated_ = true;
    container_->Show();
    onActivationChanged.Raise(true);
}

void Screen::Deactivation(Action /*onComplited*/) {
    activated_ = false;
    container_->Hide();
    onActivationChanged.Raise(false);
}

void Screen::PushCameraController(Ref<CameraController> controller) {
    // Without an environment nothing is pushed and the flag stays false, so the later pop does
    // nothing either.
    if (Environment* environment = container_->owner().environment()) {
        environment->PuchCameraController(std::move(controller));
        cameraPushed_ = true;
    }
}

void Screen::PopCameraController() {
    if (std::exchange(cameraPushed_, false)) {
        if (Environment* environment = container_->owner().environment()) {
            environment->PopCameraController();
        }
    }
}

void Screen::Remove() {
    Object::Remove();
    // The container hangs on the GUI root and may have been removed already, so it is checked
    // first.
    if (container_.inPlay()) {
        container_->Remove();
    }
}

void FadingScreen::SetTransitionTimerNames(std::string activation, std::string deactivation) {
    activationTimer_ = std::move(activation);
    deactivationTimer_ = std::move(deactivation);
}

// The timers carry the container's name unless told otherwise, which is what a diagnostic shows; the hub's
// differs from its own.
void FadingScreen::Activation(Action onComplited) {
    Appear();
    // `activated()` turns true, and `onActivationChanged` is raised, when the timer fires and not
    // when the fade starts.
    const auto finish = [this, onComplited] {
        Screen::Activation({});
        Application::ExecuteAfterUpdate(onComplited);
    };
    Timer::Once(transitionTime, {this, finish},
                activationTimer_.empty() ? container().name() + ".Activation TIMER" : activationTimer_);
}

void FadingScreen::Deactivation(Action onComplited) {
    Desappear();
    const auto finish = [this, onComplited] {
        Screen::Deactivation({});
        // The callback may remove this very screen, as it does after a pop or a replacement, so it
        // is put off until after the update instead of running inside the timer's call.
        Application::ExecuteAfterUpdate(onComplited);
    };
    Timer::Once(transitionTime, {this, finish},
                deactivationTimer_.empty() ? container().name() + ".Deactivation TIMER" : deactivationTimer_);
}

CanvasScreen::CanvasScreen(std::string_view name, Ground ground) : FadingScreen(name) {
    // All of the ground is made in this base constructor, so it exists before a derived
    // constructor adds its content to `backCanvas()`.
    backCanvas_ = fades.Add(container().Add<TexturedRect>(
        {"backCanvas", "w:100%;h:100%;b:0sh;l:0sh;z-index:200;color:#002433;"}));
    if (ground.topOffset) {
        backCanvas_->Style("pc:0.094,0,0,0#sh;");
    }
    if (!ground.backdrop.empty()) {
        // It keeps its proportions on any screen and stands on the floor: the sides, or the top, are cut.
        fades.Add(backCanvas_->Add<CoverSprite>({"backdrop", "b:0sh;l:0sh;w:100%;h:100%;color:#fff0;"},
                                                Atlas::Get("main")[ground.backdrop], Vector2(0.5f, 1)));
    }
    if (ground.showBottomGradient) {
        // White at a tenth of full opacity: two corners of the strip get it and the other two are
        // clear, which makes the gradient.
        constexpr Rgba kGlow = WithAlpha(kWhite, 0.1f);
        fades.Add(backCanvas_->Add<TexturedRect>({"bottomGradient", "b:0sh;l:0sh;w:100%;h:35%;"}))
            ->VertexPaint(kClearWhite, kClearWhite, kGlow, kGlow);
    }
}

}  // namespace Tavro::UI
