#pragma once

#include "core/enum_names.h"
#include "game_ui/buttons/button_controller.h"
#include "tutorial/overlays/element_highliter.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class Panel;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI::Tutorial {

/// Only `top`, `bottom` and `left` are placed; the others throw.
NAMED_ENUM(HintPosition, int, topLeft, top, topRight, right, bottom, bottomRight, bottomLeft, left);

/// A pointer that bobs up and down by itself, drawn around its own zero-sized anchor.
class Arrow final : public Rect {
public:
    Arrow();

    void Update() override;

private:
    Ref<TexturedRect> picture_;
    float time_ = 0;
};

/// A quiet text link in a bottom corner. Held for three seconds, it skips the tutorial, once in its life; a
/// shorter press, or a finger that slides off, does nothing.
class SkipTutorialLink final : public Rect, public IInteractable {
public:
    enum class Align { Left, Right };
    static constexpr float kHoldTime = 3;

    explicit SkipTutorialLink(Align align);

    void Update() override;
    void Out() override;
    void Hover() override;
    Element& RefElement() override { return *this; }
    bool skiped() const { return skiped_; }

protected:
    void Created() override;

private:
    Ref<Label> text_;
    Ref<TexturedRect> underline_;
    Ref<ButtonController> controller_;
    float pressProgress_ = 0;
    bool hover_ = false;
    bool skiped_ = false;
};

/// The tutorial's usual step: the screen dimmed around one control, a bubble with a line of text beside it
/// and an arrow towards it, and perhaps a skip link. It follows the control; removing it removes all of that
/// and whatever a script appended to it.
class TutorialHint final : public ElementHighliter {
public:
    TutorialHint(Element& target, float paddingSH, float textWidth);

    TutorialHint& SetHintText(std::string_view text);
    TutorialHint& SetHintText(std::string_view text, HintPosition position);
    TutorialHint& SetOverlayType(HighlighterOverlay type) override;
    void CreateSkipButton(SkipTutorialLink::Align align);
    /// From the next layout on, a short text's bubble is only as wide as the text needs, and never wider
    /// than the hint's text width, so that a bubble pushed in from the screen's edge leaves room beside it.
    TutorialHint& FitBubbleToText();
    /// Takes the bubble and the arrow away; the hole and its touch rules stay.
    void RemoveHint();

    SkipTutorialLink* skipButton() const { return skipButton_.get(); }

private:
    void CreateComponents();
    void UpdateHintPosition();

    float textWidth_;
    float bubbleWidth_;
    HintPosition hintPosition_ = HintPosition::top;
    Ref<Panel> hintBack_;
    Ref<Label> hintText_;
    Ref<Arrow> arrow_;
    Ref<SkipTutorialLink> skipButton_;
};

}  // namespace Tavro::UI::Tutorial
