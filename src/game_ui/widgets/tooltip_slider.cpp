/*
 * Adds a tooltip to a whole-step slider and drives it from two places. `ValueChanged` fades it in,
 * moves it along the slider, refreshes its text and sets a deadline, while `Update` fades it out
 * once that deadline has passed. `tooltipShow_` links the two, so that each fade starts once and
 * not on every change or frame.
 */
#include "game_ui/widgets/tooltip_slider.h"

#include "engine/time.h"
#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr float kTooltipFadeOut = 0.3f;
/// The tooltip's centre travels this share of the slider's width, in percent, to either side of its middle.
constexpr float kTooltipTravel = 44.5f;

}  // namespace

TooltipSlider::TooltipSlider(std::int16_t min, std::int16_t max, std::int16_t current)
    : ShortSlider(min, max, current, true) {
    const Atlas& main = Atlas::Get("main");
    Style("color:#fff0;");
    SetStretch(ScreenHeight(50 / 1080.0f), ScreenHeight(0.04f), main["floatslider.bar.back"], 50);
    SetProgressBar(ScreenHeight(7 / 1080.0f), main["floatslider.bar"], 7);
    SetRunner(0, main["floatslider.runner"]);
    tooltipBack_ = Add<TexturedRect>({"tooltipBack", "top:-0.125sh;opacity:0;"}, main["floatslider.tooltip"]);
    tooltipBack_->IgnoreEvents().Hide();
    tooltipLabel_ = tooltipBack_->Add<Label>({"tooltipLabel", "top:0.048sh;center:0sh;opacity:0;"},
                                             ScreenHeight(0.05f), TextAlign::center);
    tooltipLabel_->SDF_SetThreshold(0.1f, 0.52f);
    tooltipLabel_->IgnoreEvents();
}

// For a range from 10 with length 10, the value 12 gives a share of 0.2 and a centre of 0.2 * 89 -
// 44.5 = -26.7 percent; the two ends give -44.5 and 44.5.
void TooltipSlider::ValueChanged(std::int16_t newValue) {
    ShortSlider::ValueChanged(newValue);
    if (!tooltipShow_) {
        tooltipShow_ = true;
        // Stops a fade-out that may still be running, which would otherwise pull against the
        // fade-in.
        tooltipBack_->StopAnimation().Show();
        tooltipBack_->Animate(kFadeSeconds, Anim::Opacity(1));
        tooltipLabel_->StopAnimation().Animate(kFadeSeconds, Anim::Opacity(1));
    }
    // A range of one value keeps the tooltip in the middle.
    const float share =
        length() == 0 ? 0.5f : static_cast<float>(value() - begin()) / static_cast<float>(length());
    tooltipBack_->Center(Percent(share * 2 * kTooltipTravel - kTooltipTravel));
    tooltipLabel_->SetText(TooltipText());
    // A change at 10.0 s sets the deadline to 10.8, and another at 10.5 moves it to 11.3.
    hideTooltipTime_ = Engine::Time::time() + kTooltipSeconds;
}

void TooltipSlider::Update() {
    ShortSlider::Update();
    if (tooltipShow_ && Engine::Time::time() > hideTooltipTime_) {
        // Cleared as the fade starts, so a change during the fade-out brings the tooltip back.
        tooltipShow_ = false;
        tooltipBack_->StopAnimation().Animate(kTooltipFadeOut, Anim::Opacity(0));
        tooltipLabel_->StopAnimation().Animate(kTooltipFadeOut, Anim::Opacity(0));
    }
}

}  // namespace Tavro::UI
