/*
 * Turns touches and keys into Press and Reliease calls and animates the pressed look. A finger
 * going down moves the state from idle to hover, and Update fades it on to hovered; the finger's
 * end sets release, which fades back to idle. Keys take the same path, as fingers bound to the
 * control's key point.
 */
#include "screens/race/hud/pressable_hud.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/time.h"
#include "race/client/race_state.h"
#include "ui/camera_gui.h"
#include "ui/input/finger_touch_state.h"

namespace Tavro::UI::Race::Hud {

PressableHUD::PressableHUD(const HudFeed& feed, const AtlasSprite& sprite, std::vector<Engine::Key> keys)
    : TexturedRect(sprite), feed_(feed), keys_(std::move(keys)) {}

void PressableHUD::Created() {
    TexturedRect::Created();
    OnFingerDown({this, &PressableHUD::FingerDown});
    feed_.onStateChanged.Subscribe(this, [this](RaceState& state) { StateChanged(state); });
}

void PressableHUD::Remove() {
    TexturedRect::Remove();
    for (const Engine::Key key : keys_) {
        Engine::Input::UnbindFinger(key);
    }
}

void PressableHUD::FingerDown(Element& /*sender*/, UIEvent& event) {
    FingerTouchState* finger = event.touchState();
    if (locked_ || !finger) {
        return;
    }
    // Locks before Press and, in FingerEnded, unlocks before Reliease, so a subclass that calls
    // SetLocked in either has the last word.
    locked_ = true;
    Press();
    hoverState_ = HoverState::hover;
    finger->onEnded.Subscribe(this, &PressableHUD::FingerEnded);
}

void PressableHUD::FingerEnded(FingerTouchState& /*finger*/) {
    locked_ = false;
    hoverState_ = HoverState::release;
    Reliease();
}

void PressableHUD::Update() {
    TexturedRect::Update();
    // Comes before the early return, so the keys also follow controls that drive their own look.
    BindKeys();
    if (manualHoverStateControl_) {
        return;
    }
    if (hoverState_ == HoverState::release) {
        UpdateOut();
    } else if (hoverState_ == HoverState::hover) {
        UpdateOver();
    }
}

void PressableHUD::UpdateOver() {
    fadeProgress_ += Engine::Time::deltaTime() / kFadeTime;
    if (fadeProgress_ >= 1) {
        fadeProgress_ = 1;
        hoverState_ = HoverState::hovered;
    }
    // A new press during the fade-out finds the perspective still prepared and carries on from the
    // current progress.
    if (!prepered_) {
        PrepareToPerspective();
        prepered_ = true;
    }
    UpdateFade(fadeProgress_);
}

void PressableHUD::UpdateOut() {
    fadeProgress_ -= Engine::Time::deltaTime() / kFadeTime;
    if (fadeProgress_ <= 0) {
        fadeProgress_ = 0;
        hoverState_ = HoverState::idle;
    }
    UpdateFade(fadeProgress_);
    if (hoverState_ == HoverState::idle && prepered_) {
        RemoveParspective();
        prepered_ = false;
    }
}

void PressableHUD::UpdateFade(float progress) {
    PerspectiveParams params;
    params.pivot = v2Position() + v2Size() / 2.0f;
    params.scale = 1 - kPressedShrink * progress;
    SetPerspectiveRotation(params);
}

void PressableHUD::FadeToWhite(float seconds) {
    StopAnimation().Animate(seconds, Anim::Color(kWhite));
}

Vector2 PressableHUD::KeyPoint() const {
    return v2Position() + v2Size() / 2.0f;
}

// Binding again moves the key's next touch, so a control that the layout moves takes its keys along.
void PressableHUD::BindKeys() {
    const Vector2 point = KeyPoint();
    // The removed check keeps a late Update from binding keys that Remove has let go.
    if (removed() || point == keyPoint_) {
        return;
    }
    keyPoint_ = point;
    for (const Engine::Key key : keys_) {
        // Flips y: with a height of 1080, a point at y 100 is bound at 980.
        Engine::Input::BindFinger(key, {point.x, CameraGUI::height() - point.y});
    }
}

}  // namespace Tavro::UI::Race::Hud
