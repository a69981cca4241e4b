#pragma once

#include <string>
#include <vector>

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
    /// The text's size, in screen heights, wherever it has the room.
    static constexpr float kTextSize = 0.04f;

    explicit SkipTutorialLink(Align align);

    /// The controls that the link must not lie over, where they show. A text that would reach the nearest one
    /// beside the corner goes on in lines growing upwards, and only where even that does not fit, or meets a
    /// control above, is it set smaller. The corner itself stays where it is.
    void KeepClearOf(std::vector<Weak<Element>> controls);

    void Update() override;
    void Out() override;
    void Hover() override;
    Element& RefElement() override { return *this; }
    bool skiped() const { return skiped_; }
    const Label& label() const { return *text_; }

protected:
    void Created() override;

private:
    /// Left free by the controls, in pixels, from the link's outer edge inwards and from its bottom up.
    Vector2 Room() const;
    void FitText(Vector2 room);

    Align align_;
    Ref<Label> text_;
    Ref<TexturedRect> underline_;
    Ref<ButtonController> controller_;
    std::vector<Weak<Element>> keepClearOf_;
    /// What the text was last fitted to, so that it is laid out again only when something changed.
    Vector2 fittedRoom_{-1, -1};
    float fittedScreen_ = 0;
    std::string fittedText_;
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
