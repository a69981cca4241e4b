/*
 * Turns presses on the race buttons, by finger or key, into commands to the player's controls. The
 * race state reaches each button through StateChanged, where a one-time flag makes the nitro and
 * the shifter fade in, and the drag throttle fade out and leave. The shifter also keeps a flag
 * that decides whether a press shifts at all, and its pro form uses the same flag to decide
 * whether to show a hint.
 */
#include "screens/race/hud/controls.h"

#include "framework/timer.h"
#include "race/client/player_controll.h"
#include "race/client/race_state.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI::Race::Hud {
namespace {

/// Seconds in which the nitro button and the shifter come into sight at the start signal.
constexpr float kAppearTime = 0.3f;

using Engine::Key;

}  // namespace

Nitro::Nitro(const HudFeed& feed, std::string_view sprite)
    : PressableHUD(feed, Atlas::Get("race")[sprite], {Key::n}) {}

void Nitro::Press() {
    controls().EnableNitro();
}

void Nitro::Reliease() {
    controls().DisableNitro();
}

void Nitro::StateChanged(RaceState& /*state*/) {
    // The exchange returns the old flag while setting it, so only the first call fades the button
    // in. The state itself is not looked at.
    if (!std::exchange(alreadyGo_, true)) {
        FadeToWhite(kAppearTime);
    }
}

Shifter::Shifter(const HudFeed& feed, std::string_view sprite)
    : PressableHUD(feed, Atlas::Get("race")[sprite], {Key::space}) {}

void Shifter::Block(bool block) {
    // The lock and the flag change together, as Press looks only at the flag.
    SetLocked(block);
    shiftEnable_ = !block;
}

void Shifter::Press() {
    if (shiftEnable_) {
        controls().ShiftUp();
    }
}

void Shifter::StateChanged(RaceState& /*state*/) {
    if (std::exchange(alreadyGo_, true)) {
        return;
    }
    FadeToWhite(kAppearTime);
    Timer::Once(kStartDelay, {this, [this] { shiftEnable_ = true; }}, "shiftEnable TIMER");
}

void ShifterPRO::Created() {
    Shifter::Created();
    OnFingerDown({this, &ShifterPRO::ShowHint});
}

Panel* ShifterPRO::hint() const {
    return hint_.inPlay() ? hint_.get() : nullptr;
}

void ShifterPRO::ShowHint() {
    // The second flag keeps further taps from adding another panel while one is up.
    if (shiftEnable() || hintShowed_) {
        return;
    }
    hint_ = Add<Panel>({"hint", "c:0sh;t:-0.3sh;h:0.1694sh;z-index:30;"}, ScreenHeight(0.0324f),
                       Atlas::Get("main")["hint.back"], 35);
    hint_->Width(ScreenHeight(0.8046f)).SetOuter(owner().rootNode());
    hint_
        ->Add<Label>({"text", "size:100%;pixel-correction:0,0.035,0,0.035#sh;"}, Font::Get("Roboto"),
                     ScreenHeight(0.031f), TextAlign::center, TextVAlign::middle)
        ->SDF_Effect_Stroke(kBlack, 0.7f, 0.95f)
        .SetTextByID("events.champs.hint.1");
    hintShowed_ = true;
    Timer::Once(kHintTime,
                {this,
                 [this] {
                     // The panel is let go before the flag is cleared, so the next early tap can
                     // build a new one.
                     Element::Release(hint_);
                     hintShowed_ = false;
                 }},
                "remove champ race hint delay");
}

DragThrottle::DragThrottle(const HudFeed& feed)
    : Throttle(feed, Atlas::Get("race")["hud.throttle.button"], {Key::upArrow, Key::w}) {}

void DragThrottle::Press() {
    controls().EnableThrottle();
}

void DragThrottle::Reliease() {
    controls().DisableThrottle();
}

void DragThrottle::StateChanged(RaceState& state) {
    // Other states leave the throttle in place, and the flag keeps a repeated notification from
    // starting the fade again.
    if (alreadyGo_ || state.id != RaceStateID::dragProcess) {
        return;
    }
    alreadyGo_ = true;
    StopAnimation().Animate(kFadeOutTime, {this, &Element::Remove}, Anim::Color(WithAlpha(kWhite, 0)));
}

}  // namespace Tavro::UI::Race::Hud
