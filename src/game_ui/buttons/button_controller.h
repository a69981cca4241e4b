#pragma once

#include <optional>

#include "core/animation_curve.h"
#include "game_ui/buttons/button_action.h"
#include "ui/element.h"

namespace YarroSDK::Engine {
class AudioClip;
}

namespace Tavro::UI {

/// The controller does the shrinking; the colour is its owner's to draw.
enum class HoveringType { custom, colorOnly, sizeOnly, sizeAndColor };

/// What a `ButtonController` drives.
class IInteractable {
public:
    /// Draw the released look, and the pressed one.
    virtual void Out() {}
    virtual void Hover() {}
    /// What is touched and shrunk: by default the owner itself.
    virtual Element& RefElement() { return dynamic_cast<Element&>(*this); }

protected:
    virtual ~IInteractable() = default;
};

/// Turns the touches on one element into a button. It is removed with that element.
///
///     controller_ = Make<ButtonController>(*this, HoveringType::sizeOnly, false);
///     controller_->SetAction({this, &Tile::Open});
class ButtonController final : public Object {
public:
    /// Unless `dragAllowed`, a drag ends the press, as a tile in a scrolling list needs.
    ButtonController(IInteractable& owner, HoveringType hoveringType, bool dragAllowed);

    Element& element() const { return *element_; }
    HoveringType hoveringType() const { return hoveringType_; }
    bool tintsOnPress() const;
    /// The finger has slid off, and so `Out` is no release.
    bool fingerOut() const { return fingerOut_; }

    void SetHoveringType(HoveringType type) { hoveringType_ = type; }
    void SetDragability(bool dragAllowed) { dragAllowed_ = dragAllowed; }
    /// Empty for silence.
    void SetClickSound(Ref<Engine::AudioClip> clip) { buttonClick_ = std::move(clip); }
    void SetAnimationCurves(AnimationCurve fadeIn, AnimationCurve fadeOut);
    /// Touches on the adapter, usually a larger invisible rect, then count for the button.
    void BindEventAdapter(Element& adapter);

    /// Replaces all actions. An empty one leaves the button with none.
    void SetAction(Action action, bool singleUse = false);
    void AddAction(Action action);
    template <class Method>
    void RemoveAction(const Object* owner, Method method) {
        if (action_) {
            action_->Withdraw(owner, method);
        }
    }
    /// For who borrows a button and gives it back.
    std::vector<Action> actions() const { return action_ ? action_->actions() : std::vector<Action>(); }

    void Hover();
    void Out();
    /// Ends the press without a tap, for an owner that starts a drag of its own.
    void SkipByDrag();

    /// One step of the shrinking. `ButtonUpdater` calls it.
    void StateCheck();
    void Remove() override;

    /// Otherwise touches are ignored, and the look stays as it is.
    bool active = true;
    /// A press takes a tenth of this, in seconds.
    float fadeTime = 1;
    /// The least time from one tap to the next, in seconds.
    float actionCoolDown = 0.65f;

private:
    /// `release` is on the way in and `hover` on the way out.
    enum class HoverState { idle, hover, release, hovered };

    void FingerDown(Element& sender, UIEvent& event);
    void FollowFinger(FingerTouchState& finger);
    void FingerEnded(FingerTouchState& finger);
    bool Touches(const FingerTouchState& finger) const;
    bool coolingDown() const { return action_->SecondsSinceTap() < actionCoolDown; }
    void Shrink();

    Weak<IInteractable> interactRef_;
    Weak<Element> element_;
    Weak<Element> eventAdapter_;
    Ref<ButtonAction> action_ = Make<ButtonAction>();
    Ref<Engine::AudioClip> buttonClick_;
    HoveringType hoveringType_;
    bool dragAllowed_;

    bool fingerBuisy_ = false;
    bool skipedByDrag_ = false;
    bool fingerOut_ = false;

    HoverState hoverState_ = HoverState::idle;
    float fadeProgress_ = 0;
    bool prepered_ = false;
    std::optional<AnimationCurve> fadeInCurve_;
    std::optional<AnimationCurve> fadeOutCurve_;
};

/// An `IInteractable` with its own controller, and the calls that every button answers.
class Pressable : public IInteractable {
public:
    ButtonController& controller() const { return *controller_; }

    void SetAction(Action action, bool singleUse = false) {
        controller_->SetAction(std::move(action), singleUse);
    }
    void AddAction(Action action) { controller_->AddAction(std::move(action)); }
    void SetClickSound(Ref<Engine::AudioClip> clip) { controller_->SetClickSound(std::move(clip)); }
    void SetHoveringType(HoveringType type) { controller_->SetHoveringType(type); }
    void BindEventAdapter(Element& adapter) { controller_->BindEventAdapter(adapter); }

protected:
    /// The element's constructor calls it.
    void CreateController(HoveringType type, bool dragAllowed);
    /// How long the press feedback takes, in seconds.
    float FadeTime() const { return controller_->fadeTime * 0.1f; }
    /// Fades the pressed look's overlay, if the hovering type asks for colour.
    void ShowPressed(Element& overlay, bool pressed) const;
    /// Stops the part's animations and takes it to that colour.
    void Tint(Element& part, Rgba color) const;

private:
    Ref<ButtonController> controller_;
};

/// Draws the element and its subtree scaled about its middle. It must be prepared for perspective.
void ScaleAboutMiddle(Element& element, float scale);

}  // namespace Tavro::UI
