/*
 * Builds the framed panels that windows are laid out on: a tinted ground, a border, and for the
 * two block kinds a title on top. Constructors create the parts at once and register them in
 * `fades`, so that `Appear` and `Desappear` fade them together with the ground, which the canvas
 * tints itself. `KeepPlateUnder` ties a title to its plate and widens the plate whenever the text
 * is rebuilt.
 */
#include "game_ui/windows/canvas.h"

#include <array>

#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

// One look of the canvas ground. Entries that give no colour get `kWhite`.
struct Ground {
    std::string_view sprite;
    Rgba color = kWhite;
};

// In the order of CanvasStyle.
constexpr std::array kGrounds{
    Ground{"window.canvas.back.monochrome", {0.0039f, 0.1608f, 0.2118f, 1}},
    Ground{"window.canvas.back.gradient"},
    Ground{"window.canvas.back.overlay"},
    Ground{"window.canvas.back.transparent-gradient"},
};

}  // namespace

Background::Background() : Panel(ScreenHeight(0.00648f)) {
    SetSprite(Atlas::Get("main")["window.back"], 7).SetName("Background");
}

Canvas::Canvas(Unit width, Unit height, CanvasStyle canvasStyle, BorderStyle borderStyle)
    : Panel(ScreenHeight(0.00648f)) {
    const Atlas& main = Atlas::Get("main");
    // The style's number is the index, so `GradientCanvas`, which is 1, picks the second entry. A
    // new style needs an entry at the same position; without one, `at` throws.
    const Ground& ground = kGrounds.at(static_cast<std::size_t>(canvasStyle));
    backColor_ = ground.color;
    SetSprite(main[ground.sprite], 7).SetName("Canvas").Width(width).Height(height);
    // Starts from the ground's own colour at alpha 0, so the first fade changes only the alpha.
    SetColor(WithAlpha(backColor_, 0));

    if (borderStyle == BorderStyle::boldBorder) {
        canvasBorder_ = Add<Panel>({"canvasBorder", "size:100%;pc:-0.002#sh;c:0sh;m:0sh;z-index:10;"},
                                   ScreenHeight(0.0157f), main["window.canvas.border.bold"], 17);
        canvasBorder_->SetOuter();
    } else {
        canvasBorder_ = Add<Panel>({"canvasBorder", "size:100%;c:0sh;m:0sh;z-index:5;"},
                                   ScreenHeight(0.0102f), main["window.canvas.border"], 11);
    }
    // The border is the only part a plain canvas registers; subclasses and owners add theirs to
    // the same group.
    fades.Add(canvasBorder_);
}

void Canvas::Appear() {
    TintIn(*this, backColor_);
    fades.Appear();
}

void Canvas::Desappear() {
    TintOut(*this, WithAlpha(backColor_, 0));
    fades.Desappear();
}

Block::Block(std::string_view title, Unit width, Unit height)
    : Canvas(width, height, CanvasStyle::GradientCanvas) {
    const Atlas& main = Atlas::Get("main");
    SetName("Block");
    const auto strip =
        fades.Add(Add<StretchHorizontal>({"titleGradientBack", "w:100%;t:0.002sh;c:0sh;"},
                                         ScreenHeight(0.0065f), main["window.block.title.gradient.back"], 7));
    fades
        .Add(strip->Add<TexturedRect>(
            {"title back underline", "w:100%;h:0.003sh;b:0sh;c:0sh;pc:0,0.003,0,0.003#sh;z-index:3;"},
            main["window.block.title.underline"]))
        ->SetOuter();
    // 0.33 is the plate's least width, and `KeepPlateUnder` below widens it for a longer title.
    titleBack_ =
        fades.Add(Add<StretchHorizontal>({"title back", "w:0.33sh;t:0.002sh;l:0.003sh;z-index:3;"},
                                         ScreenHeight(0.0204f), main["window.block.title.back"], 22));

    const auto label =
        fades.Add(Add<Label>({"title label", "t:0.005sh;l:0.033sh;z-index:5;"}, ScreenHeight(0.048f)));
    label->SetText(title).SDF_SetThreshold(0.1f, 0.52f).Width(width);
    KeepPlateUnder(*label, *titleBack_, 0.07f);
}

SubBlock::SubBlock(std::string_view title, Unit width, Unit height)
    : Canvas(width, height, CanvasStyle::GradientCanvas) {
    SetName("SubBlock");
    // The strip spans the whole block, so a long title needs no widening here.
    fades.Add(Add<StretchHorizontal>({"title back", "w:100%;t:0sh;c:0sh;pc:0.003,0.003,0,0.003#sh;"},
                                     ScreenHeight(0.00278f), Atlas::Get("main")["window.subblock.titleback"],
                                     3));
    titleLabel_ =
        fades.Add(Add<Label>({"title label", "t:0.005sh;l:0.017sh;z-index:2;"}, ScreenHeight(0.0315f)));
    titleLabel_->SetText(title).Width(width);
}

void SubBlock::ChangeTitle(std::string_view title) {
    titleLabel_->SetText(title);
}

// The callback holds plain references, so title and plate must both outlive any rebuild that can
// run it. The plate only grows: a shorter title later leaves it wide.
void KeepPlateUnder(Label& title, Element& plate, float margins) {
    title.SetMultyline(false).OnTextRebuild(
        {&plate, [&title, &plate, margins] {
             // Pixels become screen heights here. On a screen 1080 high, a title of 540 pixels
             // with margins of 0.07 needs 0.57, so a plate of 0.33 is widened; one of 216 pixels
             // needs 0.27 and changes nothing.
             const float needed = title.calculatedSize().x / GUI::screenHeight() + margins;
             // A plate sized in another unit, such as percent, is left alone, as its number cannot
             // be compared with `needed`.
             if (plate.width().type == SUnit::screenHeight && plate.width().value < needed) {
                 plate.Width(ScreenHeight(needed));
             }
         }});
}

}  // namespace Tavro::UI
