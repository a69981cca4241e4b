/*
 * Shows the running time of a race and the countdown before it, both driven by the state changes
 * of the HUD feed. The time display holds on to the driving state and rewrites its two figures
 * from that state's time at each update, until a state that is not driving makes it let go. The
 * countdown has two sources: the observed value of the starting state together with the first
 * driving state, or a chain of timers begun by Start. Both end in Show, which sends the other
 * digits away and brings in the new one.
 */
#include "screens/race/hud/race_timers.h"

#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"
#include "engine/resources/resources.h"
#include "framework/timer.h"
#include "race/client/race_state.h"
#include "ui/audio/sound_manager.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI::Race::Hud {
namespace {

// White without alpha, not black, so a fade to or from kWhite changes the alpha alone and a digit
// doesn't darken on its way.
constexpr Rgba kClear = WithAlpha(kWhite, 0);
/// Seconds for a digit to go, and to come with its bounce.
constexpr float kHideTime = 0.1f;
constexpr float kShowTime = 0.2f;

/// From half size to full, overshooting a little before it settles.
constexpr std::string_view kScaleCurve = "0:0.5:0.3650049:0.3650049;1:1:-0.9037052:-0.9037052";

// Indexed by Step, as are kStepSprites and steps_: three is 0 and go is 3. A change of order in
// one has to be made in all.
constexpr std::string_view kStepNames[] = {"3", "2", "1", "GO"};
constexpr std::string_view kStepSprites[] = {"hud.startrace.3", "hud.startrace.2", "hud.startrace.1",
                                             "hud.startrace.go"};

}  // namespace

RaceTimer::RaceTimer(const HudFeed& feed) : feed_(feed) {
    // The figures hang from the progress band on a tab of its glass: beneath them lies sky, sun or a crane.
    Add<TexturedRect>({"timerBack", "top:0.001sh;center:0sh;"}, Atlas::Get("race")["hud.timer.back"]);
    const auto figure = [&](std::string_view name, std::string_view style, TextAlign align,
                            std::string_view text) {
        const Ref<Label> label = Add<Label>({name, style}, ScreenHeight(0.07f), align, TextVAlign::top);
        label->SDF_Effect_Stroke(kBlack, 0.4f, 0.7f).SetText(text);
        return label;
    };
    // The seconds end at the middle and the milliseconds begin there, so the point between them
    // stays put while the digits change.
    timerLabel1_ =
        figure("timerLabel 1", "top:0sh;r:50%;width:100%;color:#C4C4C4;z-index:1;", TextAlign::right, "00.");
    timerLabel2_ =
        figure("timerLabel 2", "top:0sh;l:50%;width:100%;color:#C4C4C4;z-index:1;", TextAlign::left, "000");
    Hide();
}

void RaceTimer::Created() {
    Rect::Created();
    feed_.onStateChanged.Subscribe(this, &RaceTimer::StateChanged);
}

void RaceTimer::SetTextColor(Rgba color) {
    timerLabel1_->SetColor(color);
    timerLabel2_->SetColor(color);
}

void RaceTimer::StateChanged(RaceState& state) {
    Engine::Log::Debug(fmt::format("### Timer state changed {}", EnumName(state.id)));
    if (state.isDriving()) {
        running_ = state;
        Show();
    } else {
        // The labels are neither cleared nor hidden; Update merely stops writing to them.
        running_ = nullptr;
    }
}

void RaceTimer::Update() {
    Rect::Update();
    if (!running_) {
        return;
    }
    // Both figures are cut off, not rounded, so the milliseconds stay below 1000 and never need a
    // fourth digit: 7.25 gives "07." and "250". Two digits are only the least width of the
    // seconds, so 123.5 gives "123." and "500".
    const float time = running_->time();
    const int seconds = static_cast<int>(time);
    const int milliseconds = static_cast<int>((time - static_cast<float>(seconds)) * 1000);
    timerLabel1_->SetText(fmt::format("{:02d}.", seconds));
    timerLabel2_->SetText(fmt::format("{:03d}", milliseconds));
}

StartRaceTimer::StartRaceTimer(const HudFeed& feed)
    : feed_(feed),
      scaleCurve_(Common::CurveDeserealize(kScaleCurve)),
      startTimerShortSound_(Engine::Resources::Load<Engine::AudioClip>("sound/gui/race_start_timer_short")),
      startTimerLongSound_(Engine::Resources::Load<Engine::AudioClip>("sound/gui/race_start_timer_long")) {
    const Atlas& race = Atlas::Get("race");
    for (std::size_t step = 0; step < steps_.size(); ++step) {
        StepParts& parts = steps_[step];
        // The holder takes the scaling and the image inside it the colour, so Show can stop and
        // restart each by itself, and hiding a digit touches only its colour.
        parts.holder = Add<Rect>(
            {fmt::format("holder_{}", kStepNames[step]), "width:1px;height:1px;center:0sh;middle:0sh;"});
        parts.image = parts.holder->Add<TexturedRect>(
            {fmt::format("label_{}", kStepNames[step]), "center:0sh;middle:0sh;color:#fff0;"},
            race[kStepSprites[step]]);
        parts.image->SetOuter();
    }
}

// Binding the countdown shows at once a value that came before the display.
void StartRaceTimer::Created() {
    Rect::Created();
    feed_.onStateChanged.Subscribe(this, &StartRaceTimer::StateChanged);
    if (feed_.currentState && feed_.currentState->id == RaceStateID::starting) {
        // Kept as a member so that Remove can take the observer off the same state it was put on.
        countdownState_ = feed_.currentState->As<State_Starting>();
        if (countdownState_) {
            countdownState_->countdownState.BindObserver(this, &StartRaceTimer::CountdownChanged);
        }
    }
}

void StartRaceTimer::Remove() {
    Rect::Remove();
    // Null when the display was created in some other state than starting; then there is no
    // observer to take off.
    if (countdownState_) {
        countdownState_->countdownState.RemoveObserver(this);
    }
    feed_.onStateChanged.Unsubscribe(this);
}

void StartRaceTimer::CountdownChanged(const StartingCountdown& value) {
    switch (value) {
        case StartingCountdown::countdown_3: return Show(three);
        case StartingCountdown::countdown_2: return Show(two);
        case StartingCountdown::countdown_1: return Show(one);
        // No digit belongs to this value. GO waits for the first driving state, in StateChanged.
        case StartingCountdown::ready: return;
    }
}

void StartRaceTimer::StateChanged(RaceState& state) {
    // The flag is never cleared, so GO comes once, even if one driving state follows another.
    if (!alreadyGo_ && state.isDriving()) {
        alreadyGo_ = true;
        Show(go);
    }
}

void StartRaceTimer::Start() {
    Show(three, false);
    // Each delay counts from the call to Start, not from the step before: 3 at once, 2 after one
    // second, 1 after two and GO after three.
    Timer::Once(1, {this, [this] { Show(two, false); }}, "show 2 timer");
    Timer::Once(2, {this, [this] { Show(one, false); }}, "show 1 timer");
    Timer::Once(3, {this, [this] { Show(go, false); }}, "show GO timer");
}

void StartRaceTimer::Show(Step step, bool withSound) {
    for (std::size_t other = 0; other < steps_.size(); ++other) {
        TexturedRect& image = *steps_[other].image;
        // A digit that has only just begun to come may still have no alpha, so the running
        // animation counts too; otherwise it would go on to appear beside the new one. Digits at
        // rest and already clear are left alone.
        if (other != step && (image.color().a > 0 || image.animating())) {
            image.StopAnimation().Animate(kHideTime, Anim::Color(kClear));
        }
    }
    StepParts& parts = steps_[step];
    parts.holder->StopAnimation().Animate(kShowTime, Anim::ScaleCustom(scaleCurve_));
    parts.image->StopAnimation().Animate(kShowTime, Anim::Color(kWhite));
    if (withSound) {
        SoundManager::PlayIntarface(step == go ? startTimerLongSound_ : startTimerShortSound_);
    }
    // No later digit replaces GO, so it has to take itself away. The wait starts together with its
    // entrance: it is fully white from 0.2 to 1 second, then fades within 0.1.
    if (step == go) {
        Timer::Once(kGoTime, {this, [this] { steps_[go].image->Animate(kHideTime, Anim::Color(kClear)); }},
                    "hide GO timer");
    }
}

}  // namespace Tavro::UI::Race::Hud
