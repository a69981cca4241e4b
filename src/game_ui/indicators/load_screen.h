#pragma once

#include <array>

#include "rules/race/state_frame.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
class RaceEnv;
}

namespace Tavro::UI::Load {

/// The picture that covers the game while something heavy loads: start-up, a race, the way back to the
/// garage. It puts itself on the active GUI, so build the environment that it is to cover first. Its creator
/// keeps it and lets it go with `Desappear`, after which it removes itself.
class LoadScreen final : public Rect {
public:
    /// Seconds of one dot's fade.
    static constexpr float kAnimTime = 0.5f;

    /// At start-up the word and its dots wait for `ShowLabel`, once the language is known.
    explicit LoadScreen(bool gameStart);

    /// Covers a race that has just been built, with an advice line, until its countdown. A race first seen in
    /// a later state, as after a stalled link, ends the wait just the same.
    static Ref<LoadScreen> CoverRace(RaceEnv& race);
    /// Whether the cover of a race goes in that state.
    static constexpr bool LiftsAt(RaceStateID state) { return state >= RaceStateID::starting; }

    /// The loading word, and three dots that fade out and back one after another.
    void ShowLabel();
    /// One of five tips, chosen at random.
    void ShowAdvice();
    /// Fades out, then removes itself.
    void Desappear();
    /// Not before it has been shown that many seconds in all.
    void Desappear(float minShowTime);
    void Appear();

private:
    void Created() override;
    Ref<TexturedRect> AddPicture(Placement placement, std::string_view texture);
    void AnimateDot();

    bool gameStart_;
    double showTime_;
    Ref<TexturedRect> background_;
    Ref<TexturedRect> spot_;
    Ref<TexturedRect> car_;
    Ref<TexturedRect> logo_;
    std::array<Ref<TexturedRect>, 3> loadingRects_;
    Ref<Label> loadingLabel_;
    Ref<Label> randomAdvice_;
    int i_ = 0;
    bool vis_ = false;
    bool animateLoading_ = true;
};

}  // namespace Tavro::UI::Load
