/*
 * Turns touches on an element into a press animation and a delayed action. FingerDown claims one
 * finger and subscribes to its touch state; FollowFinger then switches between Hover and Out, and
 * FingerEnded decides whether the release counts as a tap. These handlers only set the direction
 * of the fade, while StateCheck advances it step by step and shrinks the element. Pressable
 * creates the controller and offers its owners the matching tint and overlay effects.
 */
#include "game_ui/buttons/button_controller.h"

#include "core/numbers.h"
#include "engine/time.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/button_updater.h"
#include "ui/audio/sound_manager.h"
#include "ui/gui.h"
#include "ui/input/finger_touch_state.h"

namespace Tavro::UI {
namespace {

constexpr float kDeepestShrink = 0.06f;

/// An environment builds its first buttons before it is current.
ButtonUpdater* UpdaterFor(const Element& element) {
    const Environment* environment = element.owner().environment();
    environment = environment ? environment : Environment::current();
    return environment ? dynamic_cast<ButtonUpdater*>(environment->buttonUpdater()) : nullptr;
}

}  // namespace

ButtonController::ButtonController(IInteractable& owner, HoveringType hoveringType, bool dragAllowed)
    : interactRef_(owner),
      element_(owner.RefElement()),
      buttonClick_(ButtonStyles::defaultClickSound()),
      hoveringType_(hoveringType),
      dragAllowed_(dragAllowed) {
    // With no environment, or an updater of another type, the button is not registered, but it
    // still handles touches.
    if (ButtonUpdater* updater = UpdaterFor(element())) {
        updater->AddButton(*this);
    }
    element().OnFingerDown({this, &ButtonController::FingerDown}).Own(*this);
}

// Clearing the action is why SetAction and AddAction test for null, and why FingerEnded must check
// removed() before a tap.
void ButtonController::Remove() {
    Object::Remove();
    action_ = nullptr;
}

bool ButtonController::tintsOnPress() const {
    return hoveringType_ == HoveringType::colorOnly || hoveringType_ == HoveringType::sizeAndColor;
}

void ButtonController::SetAnimationCurves(AnimationCurve fadeIn, AnimationCurve fadeOut) {
    fadeInCurve_ = std::move(fadeIn);
    fadeOutCurve_ = std::move(fadeOut);
}

void ButtonController::BindEventAdapter(Element& adapter) {
    adapter.SetEventReference(element_.get());
    eventAdapter_ = adapter;
}

void ButtonController::SetAction(Action action, bool singleUse) {
    if (action_) {
        action_->Set(std::move(action), singleUse);
    }
}

void ButtonController::AddAction(Action action) {
    if (action_) {
        action_->Add(std::move(action));
    }
}

// The state names a direction: `release` means that the fade heads for fully pressed, where
// StateCheck changes it to `hovered`. Out sets `hover`, which heads back to `idle`.
void ButtonController::Hover() {
    hoverState_ = HoverState::release;
    interactRef_->Hover();
}

void ButtonController::Out() {
    hoverState_ = HoverState::hover;
    interactRef_->Out();
}

// The flag lasts until the next FingerDown, so sliding back onto the button does not press it
// again.
void ButtonController::SkipByDrag() {
    Out();
    skipedByDrag_ = true;
}

void ButtonController::FingerDown(Element& /*sender*/, UIEvent& event) {
    if (fingerBuisy_ || !active || !element().realVisible() || coolingDown()) {
        return;
    }
    // Further fingers are ignored until FingerEnded clears this.
    fingerBuisy_ = true;
    skipedByDrag_ = fingerOut_ = false;
    event.touchState()->onUpdate.Subscribe(this, &ButtonController::FollowFinger);
    event.touchState()->onEnded.Subscribe(this, &ButtonController::FingerEnded);
    Hover();
}

// While an adapter is in play it replaces the element as the touch area, rather than adding to it.
bool ButtonController::Touches(const FingerTouchState& finger) const {
    return (eventAdapter_.inPlay() ? eventAdapter_ : element_)->TestPoint(finger.position);
}

void ButtonController::FollowFinger(FingerTouchState& finger) {
    if (removed() || !active || skipedByDrag_) {
        return;
    }
    if (!dragAllowed_ && finger.dragStarted) {
        SkipByDrag();
    } else if (const bool outside = !Touches(finger); outside != fingerOut_) {
        // Reached only when the finger crosses the edge, so the owner gets one Hover or Out per
        // crossing and not one per update.
        fingerOut_ = outside;
        outside ? Out() : Hover();
    }
}

void ButtonController::FingerEnded(FingerTouchState& finger) {
    // Cleared before the early return, or a press ended by a drag would block the button for good.
    fingerBuisy_ = false;
    if (removed() || skipedByDrag_ || fingerOut_) {
        return;
    }
    // A press that comes to nothing still lets go, as if the finger had slid off.
    fingerOut_ = finger.lost || !active || !Touches(finger);
    // Out runs the owner's code, which may remove this button. The next line therefore checks
    // removed() again before it uses the action.
    Out();
    if (!fingerOut_ && !removed() && !coolingDown()) {
        SoundManager::PlayIntarface(buttonClick_);
        action_->Tap("Button action invoke time");
    }
}

void ButtonController::StateCheck() {
    if (hoverState_ == HoverState::idle || hoverState_ == HoverState::hovered) {
        return;
    }
    const bool pressing = hoverState_ == HoverState::release;
    const float goal = pressing ? 1 : 0;
    // A full fade takes a tenth of fadeTime: with fadeTime 2 and a deltaTime of 0.02 the step is
    // 0.1, so about ten updates.
    fadeProgress_ = MoveTowards(fadeProgress_, goal, Engine::Time::deltaTime() * 10 / fadeTime);
    // The comparison is exact and relies on MoveTowards stopping on the goal itself.
    if (fadeProgress_ == goal) {
        hoverState_ = pressing ? HoverState::hovered : HoverState::idle;
    }
    if (hoveringType_ == HoveringType::sizeOnly || hoveringType_ == HoveringType::sizeAndColor) {
        Shrink();
    }
}

void ButtonController::Shrink() {
    // The flag is cleared whatever dragAllowed_ says, so the next press prepares the element
    // again.
    if (hoverState_ == HoverState::idle) {
        // A press that a drag ended leaves the mode on, since the scrolling list may be squashing with it.
        if (std::exchange(prepered_, false) && dragAllowed_) {
            element().RemoveParspective();
        }
    } else if (hoverState_ != HoverState::hover && !std::exchange(prepered_, true)) {
        // Runs once per press. A fade that finishes in its first step arrives here as `hovered`,
        // which is why the test excludes only `hover`.
        element().PrepareToPerspective();
    }
    const auto& curve = hoverState_ == HoverState::release ? fadeOutCurve_ : fadeInCurve_;
    const float easing = curve ? curve->Evaluate(fadeProgress_) : 1;
    // Fully pressed without a curve, the scale is 1 - 0.06 = 0.94. At progress 0 it is exactly 1,
    // whatever the curve returns.
    ScaleAboutMiddle(element(), 1 - kDeepestShrink * fadeProgress_ * easing);
}

// Must come before ShowPressed, which reads the controller.
void Pressable::CreateController(HoveringType type, bool dragAllowed) {
    controller_ = Make<ButtonController>(*this, type, dragAllowed);
}

void Pressable::ShowPressed(Element& overlay, bool pressed) const {
    if (controller_->tintsOnPress()) {
        // Ends a fade still under way, so that a quick press and release do not pull the overlay
        // both ways.
        overlay.StopAnimation();
        pressed ? overlay.FadeIn(FadeTime()) : overlay.FadeOut(FadeTime());
    }
}

void Pressable::Tint(Element& part, Rgba color) const {
    part.StopAnimation().Animate(FadeTime(), Anim::Color(color));
}

void ScaleAboutMiddle(Element& element, float scale) {
    // The pivot is the position plus half the size: (100, 40) with size (60, 20) gives (130, 50).
    element.SetPerspectiveRotation({.pivot = element.v2Position() + element.v2Size() / 2.0f, .scale = scale});
}

}  // namespace Tavro::UI
