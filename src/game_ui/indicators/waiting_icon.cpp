/*
 * Fades a child sprite in and keeps its one-pixel parent turning while a view waits. Starting sets
 * both flags, but stopping clears only `waiting_` at once: `turning_` is cleared by the callback
 * at the end of the fade, just before the caller's action, so the icon doesn't freeze while it is
 * still visible.
 */
#include "game_ui/indicators/waiting_icon.h"

#include "engine/time.h"
#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Helpers {
namespace {

constexpr float kDegreesPerSecond = 120;
constexpr float kSlowFadeSeconds = 0.5f;

}  // namespace

WaitingIcon::WaitingIcon(float size, std::string_view sprite) {
    Style("size:1px;").SetName("waitingIcon Rect");
    icon_ = Add<TexturedRect>({"waitingIcon", "c:0sh;m:0sh;opacity:0;"}, Atlas::Get("main")[sprite]);
    icon_->Width(ScreenHeight(size)).Height(ScreenHeight(size)).SetOuter();
}

void WaitingIcon::StartWaitingAnimation() {
    if (!waiting_ && realVisible()) {
        waiting_ = turning_ = true;
        icon_->StopAnimation().Animate(kSlowFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kWhite));
    }
}

void WaitingIcon::StopWaitingAnimation(Action afterAnim) {
    if (waiting_ && realVisible()) {
        waiting_ = false;
        const auto rest = [this, afterAnim] {
            turning_ = false;
            afterAnim();
        };
        icon_->StopAnimation().Animate(kSlowFadeSeconds, CurvePrefab::smoothStart, {this, rest},
                                       Anim::Opacity(0));
    }
}

void WaitingIcon::Appear() {
    FadeToOpaque(icon_->StopAnimation());
}

void WaitingIcon::Desappear() {
    FadeToClear(icon_->StopAnimation());
}

void WaitingIcon::Update() {
    Rect::Update();
    if (turning_) {
        // Scaling by the frame time keeps the speed the same at any frame rate: 360 / 120 gives
        // one turn in 3 seconds.
        SetRotation(rotationAngle() + Engine::Time::deltaTime() * kDegreesPerSecond);
    }
}

}  // namespace Tavro::UI::Helpers
