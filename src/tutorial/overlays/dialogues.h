#pragma once

#include "core/signal.h"
#include "framework/event.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class Panel;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Tutorial {

using namespace YarroSDK::UI;

/// Raised by the next button. A handler that keeps the dialogue on screen calls `DisableAction`.
class DialogueContinue final : public YarroSDK::Event {
public:
    void DisableAction() { actionDisabled_ = true; }
    bool actionDisabled() const { return actionDisabled_; }

private:
    bool actionDisabled_ = false;
};

/// A line of text in a window, with a next button. Transparent until `Appear`; the caller places it.
class TutorialDialogue : public Rect {
public:
    /// The text is shown as it is: callers localise it.
    explicit TutorialDialogue(std::string_view text);

    virtual void Appear();
    virtual void Desappear();
    /// For a script that ends the dialogue itself.
    void RemoveNextButton();

    /// A lesson may move it.
    Label& label() const { return *label_; }
    /// The panel that holds the text and the buttons; a hint may make a hole of it.
    Panel& window() const { return *window_; }

    Signal<DialogueContinue&> onContinue;

protected:
    LabelButton* continueButton() const { return continueButton_.get(); }

private:
    void Continue();

    Ref<Panel> window_;
    Ref<Label> label_;
    Ref<LabelButton> continueButton_;
};

enum class CharacterID { redHairGirl = 1 };
enum class CharacterPosition { left, right };

/// The guide, standing beside her dialogue.
class TutorialCharacterDialogue final : public TutorialDialogue {
public:
    TutorialCharacterDialogue(CharacterID character, std::string_view text, CharacterPosition position);

    void Appear() override;
    void Desappear() override;

private:
    Ref<TexturedRect> characterSprite_;
};

/// A finger that shows the gesture a step asks for.
class ActionIcon : public Rect {
protected:
    ActionIcon();

    TexturedRect& icon() const { return *icon_; }

private:
    Ref<TexturedRect> icon_;
};

/// A finger tapping in place.
class Action_Tap final : public ActionIcon {
public:
    Action_Tap();

    void Update() override;

private:
    bool taped_ = false;
    float stateTime_ = 0;
};

/// A finger that presses, drags a way and lifts, over and over.
class Action_Drag final : public ActionIcon {
public:
    enum class DragDirection { left, right, bottom };
    enum class Routine { idle, fingerDown, drag, fingerUp };

    static constexpr float BASE_LEFT = -0.0638f;
    static constexpr float BASE_TOP = -0.0703f;
    static constexpr float DRAG_LANGTH = 0.3f;
    static constexpr float PRESS_TIME = 0.5f;
    static constexpr float DRAG_TIME = 0.7f;

    explicit Action_Drag(DragDirection direction);

    void SetRoutine(Routine routine);
    void Update() override;

private:
    void PlaceFinger(float progress);

    DragDirection direction_;
    Routine routine_ = Routine::idle;
    float routineProgress_ = 0;
    bool pressed_ = false;
};

}  // namespace Tavro::UI::Tutorial
