#pragma once

#include "core/process_wide.h"
#include "game_ui/windows/canvas.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK {
class Environment;
}

namespace Tavro::UI {

class Window;

struct WindowClosed {
    Window& window;
};

/// A pop-up. It is built unseen, shown by `Appear`, and closed once.
class Window : public Object {
public:
    /// These play `fades`. Override them only for what a fade group cannot do.
    virtual void Appear() { fades.Appear(); }
    virtual void Desappear() { fades.Desappear(); }
    /// Only the first call counts.
    virtual void Close();
    void Remove() override;

    bool closed() const { return closed_; }

    /// The hub shows one pop-up at a time: its taps open no other while this is set.
    static inline ProcessWide<bool> windowOpenned = false;

    /// At the start of the frame after the window was made.
    static inline ProcessWide<Signal<Window&>> onAnyWindowOpened = nullptr;
    Signal<const WindowClosed&> onClosed;

protected:
    Window();

    /// Sets `windowOpenned` until this window closes.
    void OccupyHub();

    FadeGroup fades;

private:
    void FreeHub();

    bool closed_ = false;
    bool occupiesHub_ = false;
};

/// Makes a window and shows it.
template <class T, class... Args>
Ref<T> OpenWindow(Args&&... args) {
    Ref<T> window = Make<T>(std::forward<Args>(args)...);
    window->Appear();
    return window;
}

/// A window of its own panel, over the screens and under the dimmed pop-ups, with no layer behind it. It
/// lives as long as its panel does, so nobody need hold it.
class CanvasWindow : public Window {
public:
    /// Removes the window when it has faded.
    void Close() override;
    void Remove() override;

    Background& background() const { return *background_; }

protected:
    /// In screen heights, in the middle of the screen.
    CanvasWindow(float width, float height);

    /// Adds a child to the panel, to fade with the window.
    template <class T, class... Args>
    Ref<T> Add(Placement placement, Args&&... args) {
        return fades.Add(background_->Add<T>(placement, std::forward<Args>(args)...));
    }

private:
    Ref<Background> background_;
};

enum class ShaderMode { transpacent, blackHalfShadow, black075Shadow, blueOpaque };

/// The layer that dims the screen behind a window, and is the root of all its elements. It puts itself on the
/// GUI, hidden.
class ScreenShader : public TexturedRect {
public:
    explicit ScreenShader(ShaderMode mode);

    void Appear();
    /// An opaque layer stays as it is until it is removed.
    void Desappear();
    void Remove() override;

    /// Runs at its removal. Until then the layer keeps the action's owner alive.
    Action onRemoved;

private:
    ShaderMode mode_;
};

/// A canvas in the middle of a dimmed screen, which the back key closes. It lives as long as its layer does,
/// so nobody need hold it.
class OverlayWindow : public Window {
public:
    void Appear() override;
    void Desappear() override;
    /// Removes the window when it has faded.
    void Close() override;
    void Remove() override;

    /// 600 by default.
    void SetZIndex(int zIndex) { screenShader_->SetZIndex(zIndex); }

    ScreenShader& screenShader() const { return *screenShader_; }
    /// Fills the screen, and carries the canvas as it slides.
    Rect& windowCanvasRect() const { return *windowCanvasRect_; }
    Canvas& windowCanvas() const { return *windowCanvas_; }

    /// The back key then does nothing while this is the top window.
    bool disableEscapeAction = false;

protected:
    /// In screen heights.
    OverlayWindow(float width, float height, CanvasStyle canvasStyle, BorderStyle borderStyle,
                  ShaderMode shaderMode);

    /// Adds a child to the canvas, to fade with the window.
    template <class T, class... Args>
    Ref<T> Add(Placement placement, Args&&... args) {
        return fades.Add(windowCanvas_->Add<T>(placement, std::forward<Args>(args)...));
    }

private:
    void RemoveLayer();
    bool Escape();

    Ref<ScreenShader> screenShader_;
    Ref<Rect> windowCanvasRect_;
    Ref<Canvas> windowCanvas_;
    /// The one that has its back-key handler.
    Weak<Environment> environment_;
};

}  // namespace Tavro::UI
