#pragma once

#include "game_ui/fade_group.h"
#include "ui/sprites/sliced_images.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {

enum class CanvasStyle { MonochromeCanvas, GradientCanvas, TuningCanvas, TransparentGradient };
enum class BorderStyle { defaultBorder, boldBorder };

/// The framed panel that windows and blocks are laid out on. Transparent until `Appear`.
class Canvas : public Panel {
public:
    Canvas(Unit width, Unit height, CanvasStyle canvasStyle,
           BorderStyle borderStyle = BorderStyle::defaultBorder);
    /// In screen heights.
    Canvas(float width, float height, CanvasStyle canvasStyle,
           BorderStyle borderStyle = BorderStyle::defaultBorder)
        : Canvas(ScreenHeight(width), ScreenHeight(height), canvasStyle, borderStyle) {}

    virtual void Appear();
    virtual void Desappear();

    /// From the next fade on.
    void SetBackColor(Rgba color) { backColor_ = color; }
    Panel& canvasBorder() const { return *canvasBorder_; }

    /// What fades with the canvas.
    FadeGroup fades;

private:
    Ref<Panel> canvasBorder_;
    Rgba backColor_;
};

/// The plain back panel of a `CanvasWindow`. Its placement gives its size.
class Background final : public Panel {
public:
    Background();
};

/// A canvas with a large title on a plate. Titles are texts, not keys.
class Block : public Canvas {
public:
    Block(std::string_view title, Unit width, Unit height);
    Block(std::string_view title, float width, float height)
        : Block(title, ScreenHeight(width), ScreenHeight(height)) {}

    StretchHorizontal& titleBack() const { return *titleBack_; }

private:
    Ref<StretchHorizontal> titleBack_;
};

/// A canvas with a small title on a strip.
class SubBlock : public Canvas {
public:
    SubBlock(std::string_view title, Unit width, Unit height);
    SubBlock(std::string_view title, float width, float height)
        : SubBlock(title, ScreenHeight(width), ScreenHeight(height)) {}

    void ChangeTitle(std::string_view title);

private:
    Ref<Label> titleLabel_;
};

/// Widens a plate for a title that runs long in some language. The margins are in screen heights.
void KeepPlateUnder(Label& title, Element& plate, float margins);

}  // namespace Tavro::UI
