/*
 * Runs the life of a window from its announcement to its removal. `Close` marks the window closed,
 * starts the fade-out and tells `onClosed`, and a timer removes the elements once the fade has had
 * its time; `Remove` takes everything away at once. The overlay kind hangs its canvas in a
 * full-screen shader, and window and shader each remove the other, with checks that end the
 * circle. `closed_` makes repeated calls to `Close` harmless.
 */
#include "game_ui/windows/window.h"

#include "framework/application.h"
#include "framework/timer.h"
#include "ui/environment.h"

namespace Tavro::UI {
namespace {

/// A little over the fade, so that its last frame is drawn.
constexpr float kCloseSeconds = 0.1515f;
constexpr float kCanvasWindowCloseSeconds = 0.18f;

// `transpacent` falls out of the switch to the return below, which also serves a value outside the
// enum.
constexpr Rgba ShadeOf(ShaderMode mode) {
    switch (mode) {
        case ShaderMode::blackHalfShadow: return WithAlpha(kBlack, 0.5f);
        case ShaderMode::black075Shadow: return WithAlpha(kBlack, 0.75f);
        case ShaderMode::blueOpaque: return {0, 0.1412f, 0.2f, 1};
        case ShaderMode::transpacent: break;
    }
    return kTransparent;
}

}  // namespace

Window::Window() {
    // Put off because the derived window is not constructed yet at this point; subscribers would
    // get a half-built object.
    Application::ExecuteBeforeUpdate({this, [this] { onAnyWindowOpened.Raise(*this); }});
}

void Window::Close() {
    if (std::exchange(closed_, true)) {
        return;
    }
    Desappear();
    FreeHub();
    EvensManager::Execute(onClosed, {*this}, "OverlayWindow.Closed");
}

// Counts as closed afterwards, so a later `Close` does nothing and `onClosed` is not run for a
// window removed directly.
void Window::Remove() {
    Object::Remove();
    closed_ = true;
    FreeHub();
}

void Window::OccupyHub() {
    windowOpenned = occupiesHub_ = true;
}

// Only a window that has called `OccupyHub` clears the shared flag, and only once, though both
// `Close` and `Remove` come here.
void Window::FreeHub() {
    if (std::exchange(occupiesHub_, false)) {
        windowOpenned = false;
    }
}

CanvasWindow::CanvasWindow(float width, float height) : background_(Make<Background>()) {
    background_->Style("c:0sh;m:0sh;z-index:400;")
        .Width(ScreenHeight(width))
        .Height(ScreenHeight(height))
        .AppendToRoot();
    background_->Own(*this);
    fades.AddOpacity(*background_);
}

void CanvasWindow::Close() {
    // Tested before `Window::Close` sets the flag, so a second call starts no second timer.
    if (!closed()) {
        Window::Close();
        Timer::Once(kCanvasWindowCloseSeconds, {this, &CanvasWindow::Remove}, "CanvasWindow.Close TIMER");
    }
}

void CanvasWindow::Remove() {
    Window::Remove();
    // The background hangs on the root and not in the window, so it has to be removed separately.
    if (background_.inPlay()) {
        background_->Remove();
    }
}

ScreenShader::ScreenShader(ShaderMode mode) : mode_(mode) {
    Style("size:100%;z-index:600;").SetName("window shader").AppendToRoot().SetColor(kTransparent).Hide();
}

void ScreenShader::Appear() {
    Show().Animate(kFadeSeconds, Anim::Color(ShadeOf(mode_)));
}

void ScreenShader::Desappear() {
    // The opaque shade does not fade: it covers the screen until the layer is removed.
    if (mode_ != ShaderMode::blueOpaque) {
        Animate(kFadeSeconds, Anim::Color(kTransparent));
    }
}

void ScreenShader::Remove() {
    // The shader is taken away before the callback runs, so the window's own `RemoveLayer` does
    // not start the removal again.
    TexturedRect::Remove();
    onRemoved.RunOnce();
}

OverlayWindow::OverlayWindow(float width, float height, CanvasStyle canvasStyle, BorderStyle borderStyle,
                             ShaderMode shaderMode)
    : screenShader_(Make<ScreenShader>(shaderMode)), environment_(Environment::current()) {
    screenShader_->onRemoved = {this, [this] {
                                    // Lets the removal start at either end. If the window went
                                    // first, `removed` is already true and the chain stops here.
                                    if (!removed()) {
                                        Remove();
                                    }
                                }};
    // The canvas starts 0.01 off the middle, `Appear` brings it to 0 and `Desappear` takes it on
    // to -0.01, so it leaves in the direction in which it came.
    windowCanvasRect_ = screenShader_->Add<Rect>({"OverlayWindow Block", "m:0.01sh;c:0sh;size:100%;"});
    windowCanvas_ = fades.Add(windowCanvasRect_->Add<Canvas>({"OverlayWindow Canvas", "m:0sh;c:0sh;"}, width,
                                                             height, canvasStyle, borderStyle));
    if (environment_) {
        // Pushed to the environment stored at construction, the same one that `Remove` later
        // clears, even if another has become current.
        environment_->PushEscapeAction({this, &OverlayWindow::Escape});
    }
}

void OverlayWindow::Appear() {
    screenShader_->Appear();
    Window::Appear();
    windowCanvasRect_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Middle(0));
}

void OverlayWindow::Desappear() {
    screenShader_->Desappear();
    Window::Desappear();
    windowCanvasRect_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Middle(-0.01f));
}

void OverlayWindow::Close() {
    if (!closed()) {
        Window::Close();
        // The timer removes only the layer; the shader's `onRemoved` then removes the window.
        Timer::Once(kCloseSeconds, {this, &OverlayWindow::RemoveLayer}, "OverlayWindow.Close TIMER");
    }
}

void OverlayWindow::Remove() {
    Window::Remove();
    // Not the top handler: a window that opened meanwhile keeps its own.
    if (environment_) {
        environment_->RemoveEscapeActions(this);
    }
    RemoveLayer();
}

void OverlayWindow::RemoveLayer() {
    if (screenShader_.inPlay()) {
        screenShader_->Remove();
    }
}

bool OverlayWindow::Escape() {
    if (!disableEscapeAction) {
        Close();
    }
    return false;
}

}  // namespace Tavro::UI
