#pragma once

#include "core/signal.h"
#include "ui/element.h"

namespace YarroSDK::Engine {
class AudioClip;
}

namespace Tavro::UI {

/// The input of the older buttons, and the tap handler of the shop's and the clan's larger widgets. Its owner
/// ticks it from its own `Update`. It shows no look of its own beyond shrinking the element by 5 % while it
/// is pressed: the owner listens to `OnHover` and `OnOut`.
///
///     controller_ = Make<ButtonController_leg>(*this, true);
///     controller_->SetAction({this, &Banner::Open});
class ButtonController_leg final : public Object {
public:
    /// The least time from one click to the next, in seconds.
    static constexpr double kRepeatGuardSeconds = 0.75;
    static constexpr float kActionDelaySeconds = 0.16f;
    static constexpr float animTime = 0.1f;
    static constexpr float maxDeltaScale = 0.05f;

    /// Unless `dragAllowed`, a touch that turns into a drag never clicks. It is removed with the canvas.
    ButtonController_leg(Element& canvas, bool dragAllowed);

    void SetClickSound(Ref<Engine::AudioClip> clip) { buttonClick_ = std::move(clip); }
    void DisableClickSound() { clickSound_ = false; }
    /// Replaces the one before.
    void SetAction(Action action) { action_ = std::move(action); }
    /// An inactive button follows no finger.
    void SetButtonActive(bool active) { active_ = active; }
    /// An invisible one takes no new press.
    void SetButtonVisible(bool visible) { visible_ = visible; }
    /// Touches on the adapter count for the canvas, and releases are tested against it.
    void BindEventAdapter(Element& adapter);

    bool hover() const { return hover_; }
    bool active() const { return active_; }
    bool visible() const { return visible_; }
    float pressAnimProgress() const { return pressAnimProgress_; }

    /// Each gives whether the state changed, and so raises its signal once per press and release.
    virtual bool Hover();
    virtual bool Out();

    /// Once a frame, from the owner's update.
    void Update();
    void Remove() override;

    Signal<> OnHover;
    Signal<> OnOut;
    /// With the progress of the press, from 0 to 1.
    Signal<float> OnAnimationUpdate;

private:
    void FingerDown(Element& sender, UIEvent& event);
    void FollowFinger(FingerTouchState& finger);
    void FingerEnded(FingerTouchState& finger);
    bool Inside(const FingerTouchState& finger) const;
    void Click();
    void AnimationStep();

    Weak<Element> canvas_;
    Weak<Element> eventAdapter_;
    Weak<Element> hitElement_;
    Ref<Engine::AudioClip> buttonClick_;
    Action action_;
    bool dragAllowed_;
    bool clickSound_ = true;
    bool hover_ = false;
    bool active_ = true;
    bool visible_ = true;
    bool fingerBuisy_ = false;
    bool skipedByDrag_ = false;
    bool perspective_ = false;
    /// On the monotonic clock, so that setting the date back does not deaden the button.
    double lastTapTime_ = -1e9;
    float pressAnimProgress_ = 0;
};

}  // namespace Tavro::UI
