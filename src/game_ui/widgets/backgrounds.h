#pragma once

#include "ui/sprites/sliced_images.h"

namespace YarroSDK {
class Timer;
}

namespace Tavro::UI {

/// A coloured panel with small corners, transparent until it appears. Its size is in screen heights.
class SimpleCanvas : public Panel {
public:
    SimpleCanvas(float width, float height, Rgba color);

    /// At once.
    virtual void ShowBlock() { SetColor(shownColor_); }
    virtual void Appear();
    virtual void Desappear();

private:
    Rgba shownColor_;
};

/// Blends the two ends of a horizontal list into the screen's ground. Its owner sets its width.
class ScreenGradientBack : public Rect {
public:
    /// In screen heights.
    explicit ScreenGradientBack(float gradientWidth);

    /// The strips show only once the ground behind them has faded in.
    void Appear();
    void Desappear();

private:
    void SetStripsOpacity(float opacity);

    Ref<Timer> showTimer_;
};

}  // namespace Tavro::UI
