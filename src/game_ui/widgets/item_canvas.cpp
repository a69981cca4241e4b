/*
 * Builds tiles from a frame, a shadow and a background on separate layers, and fades them
 * together. The layers start transparent, and the appeared flag decides whether a colour set later
 * shows at once or waits at zero alpha. A background handed to `SetBack` fades with the frame in
 * the base class, while `SimpleItemCanvas` tints its own panel so that a translucent colour keeps
 * its alpha.
 */
#include "game_ui/widgets/item_canvas.h"

#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kTooltipBorder{0.2235f, 0.4314f, 0.6235f, 1};
constexpr Rgba kTooltipBack{0, 0, 0, 1};

}  // namespace

ItemCanvas::ItemCanvas(float width, float height, Rgba borderColor) {
    const Atlas& cards = Atlas::Get("cards");
    SetName("ItemCanvas").Width(ScreenHeight(width)).Height(ScreenHeight(height));
    canvasBorder_ = Add<Panel>({"canvasBorder", "size:100%;c:0sh;m:0sh;z-index:10;"},
                               ScreenHeight(8 / 1080.0f), cards["card.canvas.border_new"], 8);
    // `appeared_` is still false here, so the frame gets its hue at zero alpha: (1, 0, 0, 1) is
    // stored as (1, 0, 0, 0).
    SetBorderColor(borderColor);
    canvasShadow_ = Add<Panel>({"canvasShadow", "size:100%;c:0sh;m:0sh;pc:-0.01#sh;color:#0000;"},
                               ScreenHeight(19 / 1080.0f), cards["card.canvas.shadow"], 19);
    canvasShadow_->SetOuter();
}

void ItemCanvas::SetBorderColor(Rgba borderColor) {
    canvasBorder_->SetColor(appeared_ ? borderColor : WithAlpha(borderColor, 0));
}

void ItemCanvas::Appear() {
    appeared_ = true;
    // `back_` is null for a tile that registered no background, and a disabled shadow is passed as
    // null, so it stays at its initial zero alpha.
    AppearAll(canvasBorder_, back_, showShadow_ ? canvasShadow_ : nullptr);
}

void ItemCanvas::Desappear() {
    // Cleared at once, not when the fade ends: a frame colour set during the fade already gets
    // zero alpha.
    appeared_ = false;
    DesappearAll(canvasBorder_, back_, showShadow_ ? canvasShadow_ : nullptr);
}

void ItemCanvas::Show(float time) {
    appeared_ = true;
    canvasBorder_->Animate(time, Anim::Opacity(1));
    if (back_) {
        back_->Animate(time, Anim::Opacity(1));
    }
    if (showShadow_) {
        // The shadow starts as transparent black, so going to opaque white changes its hue as well
        // as its alpha; that makes the glow.
        canvasShadow_->Animate(time, Anim::Color(kWhite));
    }
}

CustomItemCanvas::CustomItemCanvas(float width, float height, Rgba borderColor,
                                   const AtlasSprite& backImageSprite)
    : ItemCanvas(width, height, borderColor) {
    SetBackgroundImage(backImageSprite);
}

TexturedRect& CustomItemCanvas::backImage() {
    if (!backImage_) {
        // Until this runs, `back_` is null and only the frame and shadow fade. An image first made
        // after `Appear` stays transparent until it is coloured or the tile appears again.
        backImage_ = Add<TexturedRect>({"backImage", "size:100%;pc:0.001#sh;z-index:2;color:#fff0;"});
        SetBack(*backImage_);
    }
    return *backImage_;
}

void CustomItemCanvas::SetBackgroundImage(const AtlasSprite& backImageSprite) {
    backImage().SetSprite(backImageSprite, SpriteSetMode::textureOnly);
}

CardCanvas::CardCanvas(float width, float height, Rgba borderColor)
    : CustomItemCanvas(width, height, borderColor, Atlas::Get("cards")["card.detail.back"]) {
    // The base constructor has already made the image by setting its sprite, so this only replaces
    // the inset it was made with.
    backImage().Style("pc:0.002,0.001,0.001,0.002#sh;");
}

DefaultItemCanvas::DefaultItemCanvas(float width, float height, Rgba borderColor)
    : ItemCanvas(width, height, borderColor) {
    backPanel_ =
        Add<Panel>({"backPanel", "size:100%;pc:-0.001,-0.002,-0.002,-0.001#sh;z-index:2;color:#fff0;"},
                   ScreenHeight(0.0096f), Atlas::Get("cards")["card.canvas.back.shopitem"], 10);
    SetBack(*backPanel_);
}

SimpleItemCanvas::SimpleItemCanvas(float width, float height, Rgba borderColor, Rgba backColor)
    : ItemCanvas(width, height, borderColor) {
    // Not given to `SetBack`, as the base brings a background to full opacity on `Show`.
    backPanel_ = Add<Panel>({"backPanel", "size:100%;pc:0.001#sh;z-index:2;"}, ScreenHeight(0.0065f),
                            Atlas::Get("main")["canvas.simple"], 7);
    SetBackColor(backColor);
}

void SimpleItemCanvas::SetBackColor(Rgba backColor) {
    // The full colour is kept even while hidden, because the panel then holds zero alpha: a back
    // of alpha 0.5 is drawn at 0 and `Appear` tints it to 0.5.
    backColor_ = backColor;
    backPanel_->SetColor(appeared() ? backColor : WithAlpha(backColor, 0));
}

void SimpleItemCanvas::Appear() {
    ItemCanvas::Appear();
    TintIn(*backPanel_, backColor_);
}

void SimpleItemCanvas::Desappear() {
    ItemCanvas::Desappear();
    TintOut(*backPanel_, WithAlpha(backColor_, 0));
}

void SimpleItemCanvas::Show(float time) {
    ItemCanvas::Show(time);
    backPanel_->Animate(time, Anim::Color(backColor_));
}

TooltipPlate::TooltipPlate(float width, float height)
    : SimpleItemCanvas(width, height, kTooltipBorder, kTooltipBack) {
    backPanel().Style("pc:0.003#sh;");
}

// Sets the colours directly and leaves `appeared()` as it was. Both full colours have alpha 1, so
// a share of 0.25 gives frame, back and shadow an alpha of 0.25.
void TooltipPlate::Fade(float share) {
    canvasBorder().SetColor(WithAlpha(kTooltipBorder, kTooltipBorder.a * share));
    backPanel().SetColor(WithAlpha(kTooltipBack, kTooltipBack.a * share));
    if (showShadow()) {
        canvasShadow().SetColor(WithAlpha(kWhite, share));
    }
}

}  // namespace Tavro::UI
