/*
 * Shows a value out of a maximum by widening `barRect_`, which cuts a fill of fixed full width,
 * and by writing a label through the virtual `SetTextValue`. The subclasses choose a `Look`, and
 * some change what the label says. `SetProgress` and `AnimatedAccrual` change the value and end in
 * `UpdateFill`, while a running count lives in `counting_` and is moved on by `Update`.
 * `maxValue_` is kept at 1 or more, since `UpdateFill` divides by it.
 */
#include "game_ui/indicators/progress_bar.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/numbers.h"
#include "engine/time.h"
#include "game_ui/widgets/label_edge.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {

/// Lengths are in screen heights, but for the slice.
struct ProgressBar::Look {
    std::string_view name;
    float height;
    float border;
    float slice;
    std::string_view backSprite;
    Rgba backColor = kWhite;
    std::string_view fillSprite;
    Rgba fillColor = kWhite;
    float labelSize;
    float labelTop;
};

namespace {

constexpr int kCountingSteps = 15;
/// A deep progress green, so that the white figure reads on it, and on the gloss of its top half.
constexpr Rgba kFillColor = HexColor(0x6E903E);
const AnimationCurve kFillCurve{{0, 0, 0.4404435f, 0.4404435f}, {1, 1, 1.600531f, 1.600531f}};

}  // namespace

CommonProgressBar::CommonProgressBar(float width, int currentValue, int maxValue)
    : ProgressBar({.name = "ProgressBar",
                   .height = 0.0315f,
                   .border = 0.015f,
                   .slice = 16,
                   .backSprite = "progressbar.back",
                   .fillSprite = "progressbar.bar",
                   .fillColor = kFillColor,
                   .labelSize = 0.028f,
                   .labelTop = -0.001f},
                  width, currentValue, maxValue) {}

PathProgressBar::PathProgressBar(float width, int currentValue, int maxValue)
    : ProgressBar({.name = "ProgressBar",
                   .height = 0.04352f,
                   .border = 0.017592592f,
                   .slice = 19,
                   .backSprite = "progressbar.back.large",
                   .fillSprite = "progressbar.bar.large",
                   .labelSize = 0.042f,
                   .labelTop = -0.004f},
                  width, currentValue, maxValue) {}

// Back and fill use the same sprite and are told apart by colour alone.
CardProgressBar::CardProgressBar(int currentValue, int maxValue)
    : ProgressBar({.name = "CardProgressBar",
                   .height = 0.034f,
                   .border = 0.0065f,
                   .slice = 7,
                   .backSprite = "canvas.card_progress_bar",
                   .backColor = HexColor(0x3F6298),
                   .fillSprite = "canvas.card_progress_bar",
                   .fillColor = kFillColor,
                   .labelSize = 0.03f,
                   .labelTop = -0.002f},
                  0.229f, currentValue, maxValue) {}

// The fill and the number are first set from `Created`, not here, because a virtual call in a
// constructor would miss the subclass's `SetTextValue`.
ProgressBar::ProgressBar(const Look& look, float width, int currentValue, int maxValue)
    : Panel(ScreenHeight(look.border)), curValue_(currentValue), maxValue_(std::max(maxValue, 1)) {
    const Atlas& main = Atlas::Get("main");
    SetSprite(main[look.backSprite], look.slice).SetName(look.name).SetColor(look.backColor);
    Width(ScreenHeight(width)).Height(ScreenHeight(look.height));
    fades.AddOpacity(*this);

    valueLabel_ = fades.Add(Add<Label>({"value Label", "c:0sh;w:100%;z-index:3;"},
                                       ScreenHeight(look.labelSize), TextAlign::center));
    // White on the green fill falls short of a figure's contrast, so the figure takes the edge that texts on
    // art share, heavy enough to be its ground wherever the fill has reached.
    EdgeOnArt(*valueLabel_);
    valueLabel_->Top(ScreenHeight(look.labelTop)).SetOuter();

    barRect_ = Add<Rect>({"barRect", "w:0%;h:100%;"});
    bar_ = barRect_->Add<Panel>({"Bar", "h:100%;"}, ScreenHeight(look.border), main[look.fillSprite],
                                look.slice);
    // The full width, in screen heights rather than per cent, so that the fill is uncovered by
    // `barRect_` and not stretched with it.
    bar_->Width(ScreenHeight(width)).SetColor(look.fillColor);
    fades.Add(bar_);
}

void ProgressBar::SetProgress(int currentValue, int maxValue, bool animation) {
    // Bad input is dropped whole, and an unchanged pair leaves a running animation alone.
    if (currentValue >= 0 && maxValue >= 1 && (currentValue != curValue_ || maxValue != maxValue_)) {
        curValue_ = currentValue;
        maxValue_ = maxValue;
        UpdateFill(animation);
    }
}

void ProgressBar::AnimatedAccrual(int delta, float animationTime) {
    totalAnimTime_ = animationTime;
    curValue_ += delta;
    // A new count replaces one still running. `curValue_` already holds the end value, and `Count`
    // works back from it.
    counting_ = Counting{.delta = delta};
    UpdateFill(true);
}

void ProgressBar::UpdateFill(bool animation) {
    // 3 of 10 gives 30. 12 of 10 stops at 100, though `SetTextValue` still gets the 12.
    const float percent =
        std::min(static_cast<float>(curValue_) * 100 / static_cast<float>(maxValue_), 100.0f);
    bar_->SetVisible(percent > 0);
    if (animation) {
        barRect_->Animate(totalAnimTime_, kFillCurve, Anim::Width(percent));
    } else {
        // A fill still animating has to stop first, or it would go on changing the width.
        barRect_->StopAnimation().Width(Percent(percent));
    }
    if (valueLabel_.inPlay()) {
        SetTextValue(curValue_);
    }
}

void ProgressBar::Update() {
    Panel::Update();
    if (counting_ && valueLabel_.inPlay()) {
        Count(*counting_);
    }
}

void ProgressBar::Count(Counting& counting) {
    counting.currentTime += Engine::Time::deltaTime();
    const bool stepIsDue = counting.currentTime >= counting.lastTime + totalAnimTime_ / kCountingSteps;
    // One short of the end, the slowing curve could hold the number for several steps, so the next
    // step finishes the count.
    if (counting.currentTime >= totalAnimTime_ || (stepIsDue && counting.lastValue == curValue_ - 1)) {
        SetTextValue(curValue_);
        counting_.reset();
    } else if (stepIsDue) {
        counting.lastTime = counting.currentTime;
        // The share still missing shrinks from 1 to 0.8 to the power of 20, about 0.01, so the
        // number runs fast at first and then slows. For 0 to 10 in 1.5 seconds, a step at 0.1
        // leaves 0.74 and shows 2; one at 0.75 leaves 0.11 and shows 8.
        const double shareLeft = std::pow(0.8, counting.currentTime * 20 / totalAnimTime_);
        const int value = Truncate(curValue_ - shareLeft * counting.delta);
        if (std::exchange(counting.lastValue, value) != value) {
            SetTextValue(value);
        }
    }
}

void ProgressBar::SetTextValue(int value) {
    valueLabel_->SetText(fmt::format("{}/{}", value, maxValue_));
}

void CustomProgressBar::SetCustomProgress(float progress, std::string_view text) {
    // The fill moves in whole per cents: 0.374 becomes 37. The text is written separately, as this
    // class's `SetTextValue` is empty.
    SetProgress(AddHalfAndTruncate(progress * 100), false);
    valueLabel().SetText(text);
}

void CardPercentProgressBar::SetTextValue(int value) {
    // The constructor sets the maximum to 100, which makes the value itself the percentage.
    valueLabel().SetText(fmt::format("{}%", value));
}

}  // namespace Tavro::UI
