/*
 * Builds a tutorial step's bubble, arrow and skip link on top of the dimmer with the hole.
 * TutorialHint listens to the highlighter's meshRebuilded signal, so a target that moves first
 * gets a new hole and then has its bubble and arrow placed again. The skip link works by itself:
 * each of its updates measures the room left by the controls, fits the text again if something
 * changed, and then counts the time of a running press. When that time is full it sends the
 * SkipTutorial command.
 */
#include "tutorial/overlays/tutorial_hint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "commands/player_commands.h"
#include "core/enum_names.h"
#include "core/numbers.h"
#include "engine/time.h"
#include "ui/anim/key_frames.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::UI::Tutorial {
namespace {

constexpr float kBubbleHeight = 0.1694f;
// Used both as the arrow's distance from the target and as the bubble's least distance from the
// screen's side.
constexpr float kEdge = 0.03f;
// Beside a fitted text: the label's own margins, 0.035 sh a side, and as much again off the bubble's rim.
constexpr float kTextRoom = 0.13f;
// Radians a second, as the sum goes into a cosine: one full bob takes about 2.1 seconds.
constexpr float kBobSpeed = 3;
constexpr float kBobHeight = 0.01f;
constexpr float kFadeTime = 0.2f;
// The skip link's corner and its box around one line of text, in screen heights.
constexpr float kLinkMargin = 0.05f;
constexpr float kLinkHeight = 0.06f;
constexpr float kLinkTextTop = 0.011f;
// The text area used while the link is laid out as one line; wrapped text gets the measured room
// instead.
constexpr float kLinkTextArea = 2048;
// However little room the controls leave, the link stays readable.
constexpr float kSmallestLinkText = 0.5f * SkipTutorialLink::kTextSize;
const Rgba kStdColor{0.6f, 0.6f, 0.6f, 1};
const Rgba kPressedColor{0.7f, 0.7f, 0.7f, 1};
const Rgba kWarningColor{1, 0.4f, 0.4f, 1};

Atlas& TutorialAtlas() {
    return Atlas::Get("tutorial");
}

// The equality test comes first because Room can return infinity, and infinity minus infinity is
// NaN, which would never count as the same and would refit the text at every update.
bool SameLength(float a, float b) {
    return a == b || std::abs(a - b) < 0.5f;
}

}  // namespace

Arrow::Arrow() {
    Style("width:0px;height:0px;");
    picture_ = Add<TexturedRect>({"picture", "center:0px;middle:0px;"}, TutorialAtlas()["tutorial.arrow"]);
    picture_->SetOuter();
    picture_->IgnoreEvents();
}

void Arrow::Update() {
    Rect::Update();
    time_ += kBobSpeed * Engine::Time::deltaTime();
    if (picture_.inPlay()) {
        picture_->Middle(ScreenHeight(std::cos(time_) * kBobHeight));
    }
}

SkipTutorialLink::SkipTutorialLink(Align align) : align_(align) {
    SetName("skipTutorial");
    Style("height:0.06sh;width:0.5sh;bottom:0.05sh;");
    align == Align::Right ? Right(ScreenHeight(kLinkMargin)) : Left(ScreenHeight(kLinkMargin));
    underline_ = Add<TexturedRect>({"underline", "width:0%;height:0.014sh;center:0px;bottom:0px;"},
                                   TutorialAtlas()["tutorial.underline"]);
    // Starts invisible and with no width; Hover fades it in and Update widens it.
    underline_->SetColor(WithAlpha(kStdColor, 0));
    text_ = Add<Label>({"text", "top:0.011sh;"}, ScreenHeight(kTextSize), TextAlign::left, TextVAlign::top);
    text_->SetAutosize(false).SetTextAreaSize(kLinkTextArea);
    text_->SetTextByID("tutorial.skip", true);
    text_->SetColor(kStdColor);
    text_->IgnoreEvents();
    // A first width from the text at full size. The first Update fits it again, as fittedRoom_
    // starts at values that no measured room matches.
    Width(text_->calculatedSize().x);
}

void SkipTutorialLink::KeepClearOf(std::vector<Weak<Element>> controls) {
    keepClearOf_ = std::move(controls);
    // Forces a new fit at the next Update, even if the new controls happen to leave the same room.
    fittedRoom_ = {-1, -1};
}

// Works in pixels from the corner. With a screen height of 1000, a right edge at 2000 and right
// alignment, outer is 1950, bottom 950 and lineTop 890. A control level with the line and ending
// at 1500 leaves a width of 450. Another, from 1400 to 1700 and ending at 700, lies over that
// width and leaves a height of 250.
Vector2 SkipTutorialLink::Room() const {
    constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    const Element* screen = parentNode();
    // With nothing to avoid, the endless room makes FitText keep one line at full size.
    if (!screen || keepClearOf_.empty()) {
        return {kUnbounded, kUnbounded};
    }
    const float sh = GUI::screenHeight();
    const StyleRect area = screen->clientRect();
    const bool right = align_ == Align::Right;
    const float outer = right ? area.right - kLinkMargin * sh : area.left + kLinkMargin * sh;
    const float bottom = area.bottom - kLinkMargin * sh;
    const float lineTop = bottom - kLinkHeight * sh;
    const auto eachShown = [this](auto&& visit) {
        for (const Weak<Element>& control : keepClearOf_) {
            // The references are weak: a control that has gone or is hidden takes up no room.
            if (control.inPlay() && control->realVisible()) {
                visit(control->clientRect());
            }
        }
    };
    // Beside the corner: the controls level with one line of text. One that reaches over the corner itself
    // leaves no room to speak of, and is let be.
    float width = area.right - area.left - 2 * kLinkMargin * sh;
    eachShown([&](const StyleRect& control) {
        const float gap = right ? outer - control.right : control.left - outer;
        if (control.top < bottom && lineTop < control.bottom && gap >= 0) {
            width = std::min(width, gap);
        }
    });
    // Above the corner: those over that width, up to which the link may grow.
    float height = bottom - area.top;
    // Needs the final width, so the first pass over the controls must be complete before this one.
    const float inner = right ? outer - width : outer + width;
    eachShown([&](const StyleRect& control) {
        const bool over = right ? control.left < outer && inner < control.right
                                : control.left < inner && outer < control.right;
        if (over && control.bottom <= bottom) {
            height = std::min(height, bottom - control.bottom);
        }
    });
    // A control just above the corner can't press the height below the box of one line.
    return {width, std::max(height, kLinkHeight * sh)};
}

// Tries one shrunken line against wrapped lines and takes the larger type. Say the screen is 1000
// high, the line measures 600 by 44 and the room is 300 by 116: margins are 16, and one line would
// have to shrink to 0.02. If the wrapped text measures 280 by 88 it fits at the full 0.04, so it
// wins, and the box becomes 104 high.
void SkipTutorialLink::FitText(Vector2 room) {
    const float sh = GUI::screenHeight();
    const auto layOut = [&](float size, bool wrapped) {
        text_->SetFontSize(ScreenHeight(size))
            .SetMultyline(wrapped)
            .SetTextAreaSize(wrapped ? room.x : kLinkTextArea)
            .RebuildImmediately();
        return text_->calculatedSize();
    };
    // Measured at full size each time, so the result doesn't depend on the previous fit.
    const Vector2 line = layOut(kTextSize, false);
    // Any text keeps the margins that the box has around one line at its full size.
    const float margins = kLinkHeight * sh - line.y;
    Vector2 text = line;
    if (line.x > room.x && line.x > 0) {
        const float asLine = kTextSize * std::min({1.f, room.x / line.x, (room.y - margins) / line.y});
        const Vector2 lines = layOut(kTextSize, true);
        const float asLines = kTextSize * std::min({1.f, room.x / lines.x, (room.y - margins) / lines.y});
        // On a tie the single line is kept. The lower limit comes last, so a text at that limit
        // may reach beyond the room.
        text = layOut(std::max({asLine, asLines, kSmallestLinkText}), asLines > asLine);
    }
    // A text lower than a full-size line is moved down by half the difference, to stay in the
    // middle: 22 against 44 adds 11 pixels. A taller one starts at the usual top.
    text_->Top(Unit(kLinkTextTop * sh + std::max(0.f, line.y - text.y) / 2));
    Width(Unit(text.x));
    Height(Unit(std::max(kLinkHeight * sh, text.y + margins)));
}

// The press is all there is to it: the controller only shrinks the link and tells it when the finger comes
// and goes. A drag ends the press.
void SkipTutorialLink::Created() {
    Rect::Created();
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, false);
}

void SkipTutorialLink::Hover() {
    hover_ = true;
    // Each press counts from zero; time from an earlier, shorter one is not carried over.
    pressProgress_ = 0;
    underline_->Width(Percent(0));
    underline_->Animate(kFadeTime, Anim::Opacity(1));
    text_->SetColor(kPressedColor);
}

void SkipTutorialLink::Out() {
    // Without a press under way there is nothing to undo, and the fade-out is not started again.
    if (!std::exchange(hover_, false)) {
        return;
    }
    underline_->Animate(kFadeTime, Anim::Opacity(0));
    text_->SetColor(kStdColor);
}

void SkipTutorialLink::Update() {
    Rect::Update();
    if (removed()) {
        return;
    }
    // The controls are laid out by now, and what changes here is laid out before the frame is drawn.
    const Vector2 room = Room();
    if (!SameLength(room.x, fittedRoom_.x) || !SameLength(room.y, fittedRoom_.y) ||
        fittedScreen_ != GUI::screenHeight() || fittedText_ != text_->text()) {
        FitText(room);
        fittedRoom_ = room;
        fittedScreen_ = GUI::screenHeight();
        fittedText_ = text_->text();
    }
    if (!hover_) {
        return;
    }
    // A share of the three seconds: after 1.5 seconds it is 0.5, with the underline at half its
    // width and its colour halfway to the warning one.
    pressProgress_ += Engine::Time::deltaTime() / kHoldTime;
    if (pressProgress_ >= 1) {
        pressProgress_ = 1;
        // Progress stays at 1 for as long as the finger does, so this branch runs at every update;
        // the flag lets the command out once.
        if (!std::exchange(skiped_, true)) {
            Send<SkipTutorial>();
        }
    }
    underline_->Width(Percent(pressProgress_ * 100));
    underline_->SetColor(Lerp(kPressedColor, kWarningColor, pressProgress_));
}

TutorialHint::TutorialHint(Element& target, float paddingSH, float textWidth)
    : ElementHighliter(target), textWidth_(textWidth), bubbleWidth_(textWidth) {
    // The extra 0.03 draws the hole's edge inside the target. With paddingSH 0 the soft band
    // starts 0.03 screen heights within it and ends about 0.196 outside.
    SetSprite(TutorialAtlas()["tutorial.highlight.soft"], Unit(61), ScreenHeight(0.22592f),
              ScreenHeight(paddingSH + 0.03f));
    SetColor(Rgba(1, 1, 1, 0.7f));
    CreateComponents();
    // The mesh is first built in a later Update, when the parts that the handler moves exist.
    meshRebuilded.Subscribe(this, &TutorialHint::UpdateHintPosition);
}

void TutorialHint::CreateComponents() {
    hintBack_ = Add<Panel>({"hintBack", "height:0.1694sh;"}, ScreenHeight(0.0324f),
                           TutorialAtlas()["hint.back"], Unit(35));
    hintBack_->Width(ScreenHeight(textWidth_));
    hintText_ = hintBack_->Add<Label>(
        {"hintText", "width:100%;height:100%;pixel-correction:0,0.035,0,0.035#sh;"}, Font::Get("Roboto"),
        ScreenHeight(0.031f), TextAlign::center, TextVAlign::middle);
    hintText_->SDF_Effect_Stroke(Rgba(0, 0, 0, 1), 0.7f, 0.95f);
    arrow_ = Add<Arrow>({"arrow", ""});
}

TutorialHint& TutorialHint::SetHintText(std::string_view text) {
    // The label is gone after RemoveHint; the text is then ignored.
    if (hintText_) {
        hintText_->SetText(text);
    }
    return *this;
}

TutorialHint& TutorialHint::SetHintText(std::string_view text, HintPosition position) {
    // Stored before placing, as UpdateHintPosition reads it; with a living target, a position it
    // can't place throws from here.
    hintPosition_ = position;
    SetHintText(text);
    UpdateHintPosition();
    return *this;
}

TutorialHint& TutorialHint::SetOverlayType(HighlighterOverlay type) {
    ElementHighliter::SetOverlayType(type);
    // The parts show with the visible overlay alone, so `onlySelection` hides them too. Each may
    // be null, after RemoveHint or before CreateSkipButton.
    const bool shown = type == HighlighterOverlay::visible;
    for (Element* part : {static_cast<Element*>(hintBack_.get()), static_cast<Element*>(arrow_.get()),
                          static_cast<Element*>(skipButton_.get())}) {
        if (part) {
            part->SetVisible(shown);
        }
    }
    return *this;
}

void TutorialHint::CreateSkipButton(SkipTutorialLink::Align align) {
    skipButton_ = Add<SkipTutorialLink>({"skipTutorial", ""}, align);
    // A link made while the overlay is hidden must start hidden as well.
    skipButton_->SetVisible(overlayType() == HighlighterOverlay::visible);
}

TutorialHint& TutorialHint::FitBubbleToText() {
    if (!hintText_) {
        return *this;
    }
    // Measured on one line; a text too long for the hint's width wraps in it as before.
    hintText_->SetMultyline(false).OnTextRebuild(
        {this, [this] {
             if (!hintBack_ || !hintText_) {
                 return;
             }
             // In screen heights. On a screen 1000 high with a hint width of 0.8046, a text of 400
             // pixels needs 0.53 and gets just that; one of 900 needs 1.03, so it wraps and the
             // bubble stays at 0.8046.
             const float needed = hintText_->calculatedSize().x / GUI::screenHeight() + kTextRoom;
             if (needed > textWidth_) {
                 hintText_->SetMultyline(true);
             }
             bubbleWidth_ = std::min(textWidth_, needed);
             hintBack_->Width(ScreenHeight(bubbleWidth_));
             // The bubble's left edge is worked out from its width, so a new width means placing
             // it again.
             UpdateHintPosition();
         }});
    return *this;
}

void TutorialHint::RemoveHint() {
    Release(arrow_);
    Release(hintBack_);
    // The label is the bubble's child and goes with it; the reference is dropped so that later
    // calls see null.
    hintText_ = nullptr;
}

// Runs after each mesh rebuild and whenever the text's position or the bubble's width is set.
// Without a target everything stays where it was.
void TutorialHint::UpdateHintPosition() {
    const float sh = GUI::screenHeight();
    const float sw = GUI::screenWidth();
    const Element* target = this->target();
    if (!target) {
        return;
    }
    const Vector2 at = target->v2Position();
    const Vector2 size = target->v2Size();
    const float cx = at.x + size.x / 2;
    const float cy = at.y + size.y / 2;
    const float half = bubbleWidth_ * sh / 2;
    float c = cx;
    switch (hintPosition_) {
        case HintPosition::top:
            if (arrow_) {
                arrow_->Left(Unit(cx)).Top(Unit(at.y - kEdge * sh)).SetRotation(0);
            }
            // The arrow keeps to the target's centre while the bubble is pushed back on screen.
            // With a height of 1000, a width of 2000, cx 1900 and half 402.3, c becomes 1567.7.
            // The left limit is tested second, so it wins if the bubble can't keep both margins.
            if (c + half > sw - kEdge * sh) {
                c = sw - kEdge * sh - half;
            }
            if (c - half < kEdge * sh) {
                c = kEdge * sh + half;
            }
            if (hintBack_) {
                hintBack_->Left(Unit(c - half)).Top(Unit(at.y - 0.06f * sh - kBubbleHeight * sh));
            }
            break;
        case HintPosition::bottom:
            if (arrow_) {
                arrow_->Left(Unit(cx)).Top(Unit(at.y + size.y + kEdge * sh)).SetRotation(180);
            }
            if (c + half > sw - kEdge * sh) {
                c = sw - kEdge * sh - half;
            }
            if (hintBack_) {
                hintBack_->Left(Unit(c - half)).Top(Unit(at.y + size.y + 0.06f * sh));
            }
            break;
        case HintPosition::left:
            if (hintBack_) {
                // Counted from the screen's right edge: with a width of 2000, at.x 1500 and a
                // height of 1000 this is 620, so the bubble ends at 1380, 120 pixels before the
                // target.
                hintBack_->Right(Unit(sw - at.x + 0.12f * sh)).Top(Unit(cy - 0.5f * kBubbleHeight * sh));
            }
            if (arrow_) {
                arrow_->Right(Unit(sw - at.x + 0.09f * sh)).Top(Unit(cy)).SetRotation(-90);
            }
            break;
        default: throw std::invalid_argument("Not implement text position " + EnumName(hintPosition_));
    }
}

}  // namespace Tavro::UI::Tutorial
