#pragma once

#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {

/// The tile on which cards, goods and rewards are drawn: a coloured frame and a soft shadow, transparent
/// until it appears. Sizes are in screen heights.
class ItemCanvas : public Rect {
public:
    /// The frame's own alpha counts only while the tile is shown.
    void SetBorderColor(Rgba borderColor);
    void DisableShadow() { showShadow_ = false; }
    bool showShadow() const { return showShadow_; }
    bool appeared() const { return appeared_; }

    Panel& canvasBorder() const { return *canvasBorder_; }
    Panel& canvasShadow() const { return *canvasShadow_; }

    virtual void Appear();
    virtual void Desappear();
    using Rect::Show;
    /// Comes in evenly over that many seconds, with a glow in place of the shadow.
    virtual void Show(float time);

protected:
    ItemCanvas(float width, float height, Rgba borderColor);

    /// The background that fades with the frame.
    void SetBack(Element& back) { back_ = back; }

private:
    Ref<Panel> canvasBorder_;
    Ref<Panel> canvasShadow_;
    Ref<Element> back_;
    bool showShadow_ = true;
    bool appeared_ = false;
};

/// On a picture or a plain colour, once it is given one.
class CustomItemCanvas : public ItemCanvas {
public:
    CustomItemCanvas(float width, float height, Rgba borderColor) : ItemCanvas(width, height, borderColor) {}
    CustomItemCanvas(float width, float height, Rgba borderColor, const AtlasSprite& backImageSprite);

    void SetBackgroundImage(const AtlasSprite& backImageSprite);
    /// At once, whether or not the tile has appeared.
    void SetBackColor(Rgba color) { backImage().SetColor(color); }
    /// Made on first use.
    TexturedRect& backImage();

private:
    Ref<TexturedRect> backImage_;
};

/// On the back of a card.
class CardCanvas : public CustomItemCanvas {
public:
    CardCanvas(float width, float height, Rgba borderColor);
};

/// On the panel of the shop's goods.
class DefaultItemCanvas : public ItemCanvas {
public:
    DefaultItemCanvas(float width, float height, Rgba borderColor);

    Panel& backPanel() const { return *backPanel_; }

private:
    Ref<Panel> backPanel_;
};

/// On a coloured panel, which may be translucent.
class SimpleItemCanvas : public ItemCanvas {
public:
    SimpleItemCanvas(float width, float height, Rgba borderColor, Rgba backColor);

    void SetBackColor(Rgba backColor);
    Panel& backPanel() const { return *backPanel_; }

    void Appear() override;
    void Desappear() override;
    using ItemCanvas::Show;
    void Show(float time) override;

private:
    Ref<Panel> backPanel_;
    Rgba backColor_;
};

/// The dark, blue-framed plate under a tooltip's text, the same for every tooltip.
class TooltipPlate : public SimpleItemCanvas {
public:
    TooltipPlate(float width, float height);

    /// Shows the plate at that share, from 0 to 1, of its full colours: for a fade that follows a curve in
    /// place of `Appear` and `Desappear`.
    void Fade(float share);
};

}  // namespace Tavro::UI
