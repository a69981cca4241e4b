/*
 * Turns finger events on an element into a pressed state, a delayed click and a shrink animation.
 * `FingerDown` claims one touch and subscribes to it, `FollowFinger` raises or clears the hover as
 * the finger moves, and `FingerEnded` clicks if the release is inside. `Update` runs apart from
 * the touch and only moves the animation towards the current hover state.
 */
#include "game_ui/legacy/button_controller_leg.h"

#include "engine/audio/audio_clip.h"
#include "engine/time.h"
#include "framework/timer.h"
#include "game_ui/buttons/button_styles.h"
#include "ui/audio/sound_manager.h"
#include "ui/input/finger_touch_state.h"

namespace Tavro::UI {

ButtonController_leg::ButtonController_leg(Element& canvas, bool dragAllowed)
    : canvas_(canvas), buttonClick_(ButtonStyles::defaultClickSound()), dragAllowed_(dragAllowed) {
    canvas.OnFingerDown({this, &ButtonController_leg::FingerDown}).Own(*this);
}

void ButtonController_leg::Remove() {
    Object::Remove();
    action_ = nullptr;
}

void ButtonController_leg::BindEventAdapter(Element& adapter) {
    adapter.SetEventReference(canvas_.get());
    eventAdapter_ = adapter;
}

bool ButtonController_leg::Hover() {
    if (hover_) {
        return false;
    }
    hover_ = true;
    OnHover.Raise();
    return true;
}

bool ButtonController_leg::Out() {
    if (!hover_) {
        return false;
    }
    hover_ = false;
    OnOut.Raise();
    return true;
}

void ButtonController_leg::FingerDown(Element& /*sender*/, UIEvent& event) {
    if (fingerBuisy_ || !visible_ || !active_ || !event.touchState()) {
        return;
    }
    fingerBuisy_ = true;
    skipedByDrag_ = false;
    // Chosen once per press, so binding an adapter in the middle of a touch doesn't change what
    // the release is tested against.
    hitElement_ = eventAdapter_.inPlay() ? eventAdapter_ : canvas_;
    event.touchState()->onUpdate.Subscribe(this, &ButtonController_leg::FollowFinger);
    event.touchState()->onEnded.Subscribe(this, &ButtonController_leg::FingerEnded);
}

bool ButtonController_leg::Inside(const FingerTouchState& finger) const {
    return !finger.lost && hitElement_.inPlay() && hitElement_->TestPoint(finger.position);
}

void ButtonController_leg::FollowFinger(FingerTouchState& finger) {
    if (removed() || skipedByDrag_) {
        return;
    }
    if (!dragAllowed_ && finger.dragStarted) {
        // The flag holds until the next press, so coming back inside neither hovers nor clicks.
        skipedByDrag_ = true;
        Out();
    } else if (Inside(finger) && active_) {
        Hover();
    } else {
        Out();
    }
}

void ButtonController_leg::FingerEnded(FingerTouchState& finger) {
    if (!canvas_.inPlay()) {
        return;
    }
    fingerBuisy_ = false;
    if (skipedByDrag_) {
        return;
    }
    Out();
    if (Inside(finger)) {
        Click();
    }
}

void ButtonController_leg::Click() {
    const double now = Engine::Time::realtimeSinceStartup();
    // A rejected tap doesn't restart the wait: after a click at 10.0 s, a tap at 10.5 is dropped
    // and one at 10.8 goes through.
    if (now - lastTapTime_ < kRepeatGuardSeconds) {
        return;
    }
    lastTapTime_ = now;
    if (clickSound_) {
        SoundManager::PlayIntarface(buttonClick_);
    }
    // `action_` is read when the timer fires, so an action set during the delay replaces the one
    // that was there at the tap.
    Timer::Once(kActionDelaySeconds, {this, [this] { action_(); }}, "button action invoke timer");
}

void ButtonController_leg::Update() {
    if (!canvas_.inPlay()) {
        return;
    }
    const float step = Engine::Time::deltaTime() / animTime;
    if (hover_ && pressAnimProgress_ < 1) {
        // Perspective is prepared once at the start of a press. It is removed after the release
        // only if drags are allowed; otherwise it stays ready for later presses.
        if (pressAnimProgress_ == 0 && !std::exchange(perspective_, true)) {
            canvas_->PrepareToPerspective();
        }
        pressAnimProgress_ = std::min(pressAnimProgress_ + step, 1.0f);
        AnimationStep();
    } else if (!hover_ && pressAnimProgress_ > 0) {
        pressAnimProgress_ = std::max(pressAnimProgress_ - step, 0.0f);
        AnimationStep();
        if (pressAnimProgress_ == 0 && dragAllowed_ && std::exchange(perspective_, false)) {
            canvas_->RemoveParspective();
        }
    }
}

void ButtonController_leg::AnimationStep() {
    // At full progress the scale is 1 - 0.05 = 0.95, taken about the element's centre.
    const float scale = 1 - maxDeltaScale * pressAnimProgress_;
    canvas_->SetPerspectiveMatrix(canvas_->v2Position() + canvas_->v2Size() / 2.0f, {scale, scale, 0, 0});
    OnAnimationUpdate.Raise(pressAnimProgress_);
}

}  // namespace Tavro::UI
