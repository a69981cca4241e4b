#pragma once

#include <array>

#include "core/animation_curve.h"
#include "rules/race/state_frame.h"
#include "screens/race/hud/hud_feed.h"
#include "ui/rect.h"

namespace YarroSDK::Engine {
class AudioClip;
}

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
class State_Starting;
}

namespace Tavro::UI::Race::Hud {

/// The drag's time, as seconds and milliseconds, from the start signal until the race leaves the drag; then
/// it keeps its last reading. Hidden until the start.
class RaceTimer final : public Rect {
public:
    explicit RaceTimer(const HudFeed& feed);

    void Update() override;
    /// Of both figures.
    void SetTextColor(Rgba color);

    Label& secondsLabel() const { return *timerLabel1_; }
    Label& millisecondsLabel() const { return *timerLabel2_; }

private:
    void Created() override;
    void StateChanged(RaceState& state);

    HudFeed feed_;
    Ref<Label> timerLabel1_;
    Ref<Label> timerLabel2_;
    /// The drag that it times, while it runs.
    Ref<RaceState> running_;
};

/// The countdown: 3, 2 and 1 as the race server counts, then GO at the start signal. Each digit replaces
/// whatever digit is showing, so a value that a bad link skipped leaves nothing behind.
class StartRaceTimer final : public Rect {
public:
    /// Seconds that GO stays.
    static constexpr float kGoTime = 1;

    explicit StartRaceTimer(const HudFeed& feed);

    void Remove() override;
    /// Plays the countdown on its own clock, silently: 3 at once, then a step a second, GO last.
    void Start();

    enum Step { three, two, one, go };
    TexturedRect& image(Step step) const { return *steps_[step].image; }

private:
    struct StepParts {
        Ref<Rect> holder;
        Ref<TexturedRect> image;
    };

    void Created() override;
    void CountdownChanged(const StartingCountdown& value);
    void StateChanged(RaceState& state);
    void Show(Step step, bool withSound = true);

    HudFeed feed_;
    std::array<StepParts, 4> steps_;
    AnimationCurve scaleCurve_;
    Ref<Engine::AudioClip> startTimerShortSound_;
    Ref<Engine::AudioClip> startTimerLongSound_;
    Ref<State_Starting> countdownState_;
    bool alreadyGo_ = false;
};

}  // namespace Tavro::UI::Race::Hud
