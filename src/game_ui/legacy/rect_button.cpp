/*
 * Joins a drawn button body to a touch controller and adds variants with a label, an icon or a
 * notice badge. The controller's signals come back through the virtual `Hover` and `Out`, which
 * pick the pressed look by style. `Appear` and `Desappear` run from the base outwards: the canvas
 * fades, the controller starts or stops taking presses, then the label or icon follows. The
 * content sits at z-index 3, over the border panel's 2.
 */
#include "game_ui/legacy/rect_button.h"

#include "game_ui/fades.h"
#include "ui/rect.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kPressedWhole{0.9f, 0.9f, 0.9f, 0.8f};
constexpr float kNotAvailableTextOpacity = 0.63f;

}  // namespace

RectButton::RectButton(float width, float height, enum buttonStyle style)
    : ButtonCanvas(width, height, style) {
    CreateController();
}

RectButton::RectButton(float width, float height, Rgba color) : ButtonCanvas(width, height, color) {
    CreateController();
}

void RectButton::CreateController() {
    // Drags are allowed, so a finger that moves still clicks if it is released inside.
    controller_ = Make<ButtonController_leg>(*this, true);
    // The lambdas call the virtual methods, so a subclass that overrides `Hover` or `Out` changes
    // the pressed look without subscribing again.
    controller_->OnHover.Subscribe(this, [this] { Hover(); });
    controller_->OnOut.Subscribe(this, [this] { Out(); });
    // The canvas starts transparent, and without this it would take presses before `Appear`.
    controller_->SetButtonVisible(false);
}

RectButton& RectButton::SetClickSound(Ref<Engine::AudioClip> clip) {
    controller_->SetClickSound(std::move(clip));
    return *this;
}

RectButton& RectButton::DisableClickSound() {
    controller_->DisableClickSound();
    return *this;
}

RectButton& RectButton::SetAction(Action action) {
    controller_->SetAction(std::move(action));
    return *this;
}

void RectButton::SetButtonActive(bool active) {
    // Only a real change is passed on, to both the controller and the canvas, so that input and
    // the grey look stay in step.
    if (std::exchange(active_, active) != active) {
        controller_->SetButtonActive(active);
        SetButtonCanvasActive(active);
    }
}

void RectButton::Hover() {
    ShowPressed(true);
}

void RectButton::Out() {
    ShowPressed(false);
}

// Colour styles repaint the back panel, some sprite styles swap to a hover sprite, and those
// without one are tinted whole. `blue` and `notAvailable` show no change of look, though the
// controller still shrinks them.
void RectButton::ShowPressed(bool pressed) {
    const Atlas& main = Atlas::Get("main");
    switch (buttonStyle()) {
        case buttonStyle::darkBlue:
        case buttonStyle::red:
        case buttonStyle::green:
        case buttonStyle::lightGreen:
        case buttonStyle::gray:
        case buttonStyle::infoButton_2:
        case buttonStyle::darkGold:
        case buttonStyle::customColor:
            // `CancelCommonStyle` is public and can release the panel while the style remains a
            // colour.
            if (back()) {
                back()->SetColor(pressed ? hoverColor() : backColor());
            }
            break;
        case buttonStyle::brown:
            SetSprite(main[pressed ? "button.brown.hover" : "button.brown"], Unit(57));
            break;
        case buttonStyle::borderedGreen:
            SetSprite(main[pressed ? "button.bordered_green.hover" : "button.bordered_green"], Unit(49));
            break;
        case buttonStyle::infoButton:
            SetSprite(main[pressed ? "button.info.hover" : "button.info"], Unit(49));
            break;
        case buttonStyle::lemonYellow:
        case buttonStyle::buttonOnMain:
        case buttonStyle::smallButton: SetColor(pressed ? kPressedWhole : kWhite); break;
        case buttonStyle::blue:
        case buttonStyle::notAvailable: break;
    }
}

void RectButton::Appear() {
    ButtonCanvas::Appear();
    controller_->SetButtonVisible(true);
}

void RectButton::Desappear() {
    ButtonCanvas::Desappear();
    controller_->SetButtonVisible(false);
}

void RectButton::Update() {
    ButtonCanvas::Update();
    // Clicks don't depend on this tick, but the shrink does: without it the button would keep its
    // size when pressed.
    controller_->Update();
}

TextRectButton::TextRectButton(float width, float height, float textSize, std::string_view text, Rgba color,
                               float labelOffset)
    : RectButton(width, height, color) {
    CreateLabel(textSize, text, labelOffset);
}

TextRectButton::TextRectButton(float width, float height, float textSize, std::string_view text,
                               enum buttonStyle style, float labelOffset)
    : RectButton(width, height, style), style_(style) {
    CreateLabel(textSize, text, labelOffset);
}

void TextRectButton::CreateLabel(float textSize, std::string_view text, float labelOffset) {
    SetName("TextRectButton");
    buttonLabel_ = Add<Label>({"buttonLabel", "center:0sh;width:100%;z-index:3;color:#fff0;"},
                              ScreenHeight(textSize), TextAlign::center, TextVAlign::middle);
    buttonLabel_->SetText(text);
    // The box is a little taller than the text: a size of 0.04 gives a height of 0.048 screen
    // heights.
    buttonLabel_->Middle(ScreenHeight(labelOffset)).Height(ScreenHeight(1.2f * textSize));
}

TextRectButton& TextRectButton::SetButtonText(std::string_view text) {
    buttonLabel_->SetText(text);
    return *this;
}

void TextRectButton::Appear() {
    RectButton::Appear();
    // `style_` is the style given to the constructor, and the colour constructor leaves it at
    // `blue`, so the label then fades to full opacity. A later `SetButtonStyle` doesn't alter it.
    const float opacity = style_ == buttonStyle::notAvailable ? kNotAvailableTextOpacity : 1;
    buttonLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(opacity));
}

void TextRectButton::Desappear() {
    RectButton::Desappear();
    FadeToClear(*buttonLabel_);
}

IconRectButton::IconRectButton(float width, float height, const AtlasSprite& sprite, enum buttonStyle style)
    : RectButton(width, height, style) {
    SetName("IconRectButton");
    icon_ = Add<TexturedRect>({"Icon", "center:0sh;middle:0sh;z-index:3;color:#fff0;"}, sprite);
}

IconRectButton::IconRectButton(float width, float height, enum buttonStyle style)
    : RectButton(width, height, style) {
    SetName("IconRectButton");
    // No sprite is given here; the owner reaches the rect through `Icon()`.
    icon_ = Add<TexturedRect>({"Icon", "center:0sh;middle:0sh;z-index:3;color:#fff0;"});
}

void IconRectButton::Appear() {
    RectButton::Appear();
    TintIn(*icon_);
}

void IconRectButton::Desappear() {
    RectButton::Desappear();
    TintOut(*icon_);
}

ButtonOnMain::ButtonOnMain(const AtlasSprite& sprite) {
    // The same side is written into the style string below, so the two must change together.
    constexpr float kSide = 0.135f;
    Style("w:0.135sh;h:0.135sh;").SetName("ButtonOnMain");
    button_ = Add<IconRectButton>({"", "c:0sh;m:0sh;"}, kSide, kSide, sprite, buttonStyle::buttonOnMain);
    noticeCountBack_ = Add<TexturedRect>({"noticeCountBack", "right:-0.007sh;top:-0.005sh;z-index:5;"},
                                         Atlas::Get("main")["main.icon.countback"]);
    noticeCountBack_->SetOuter().SetOpacity(0);
    noticeCountLabel_ =
        noticeCountBack_->Add<Label>({"noticeCountLabel", "size:100%;c:0sh;m:0sh;"}, ScreenHeight(0.03f),
                                     TextAlign::center, TextVAlign::middle);
    noticeCountBack_->Hide();
}

void ButtonOnMain::SetNoticeCount(int count) {
    // Read before the count is overwritten, because only crossing zero animates the badge: 0 to 3
    // fades it in, 3 to 5 just changes the text, and 5 to 0 fades it out. A negative count hides
    // it just as zero does.
    const bool wasShown = noticeCount_ > 0;
    noticeCount_ = count;
    noticeCountLabel_->SetText(std::to_string(count));
    if (count > 0 && !wasShown) {
        noticeCountBack_->StopAnimation().FadeIn(kFadeSeconds);
        noticeCountLabel_->StopAnimation().FadeIn(kFadeSeconds);
    } else if (count <= 0 && wasShown) {
        noticeCountBack_->StopAnimation().FadeOut(kFadeSeconds);
    }
}

void ButtonOnMain::Appear() {
    // The badge is left out: it follows the notice count alone.
    button_->Appear();
}

void ButtonOnMain::Desappear() {
    button_->Desappear();
}

}  // namespace Tavro::UI
