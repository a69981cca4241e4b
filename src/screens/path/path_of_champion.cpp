/*
 * Builds the path screen on its back canvas and fades its bands in and out together:
 * `PathOfChampion` passes `Appear` and `Desappear` on to the title, the footer and the track of
 * stages. The footer also observes the path's scores. A new score goes through
 * `PathStageSpan::Of`, which finds the stage and its span of wins, and `SetCurrentStage` writes
 * the result to the number and the bar.
 */
#include "screens/path/path_of_champion.h"

#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/progress_bar.h"
#include "screens/path/stage_track.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI::PathOfChampion {
namespace {

constexpr Rgba kTitleBack{0, 0.133f, 0.188f, 1};
constexpr Rgba kTitleGlow{0.1255f, 0.3451f, 0.3882f, 1};
constexpr Rgba kProgressLeft{0, 0.3294f, 0.5647f, 1};
constexpr Rgba kProgressRight{0, 0.2f, 0.3765f, 1};
constexpr Rgba kTrackBack{0, 0.2353f, 0.302f, 1};
constexpr Rgba kTrackTop{0, 0.3098f, 0.3882f, 1};
constexpr Rgba kTrackBottom{0, 0.3529f, 0.4314f, 1};
// The same grey as the #c5c5c5 in the style of `progressDescLabel_`, as 0.7725 times 255 is about
// 197, or C5. Change both together, or the label shifts in hue while it fades.
constexpr Rgba kDescColor{0.7725f, 0.7725f, 0.7725f, 1};

/// A plain white rect, so that its vertex colours alone give it its look.
Ref<TexturedRect> AddGradient(Element& parent, std::string_view name, std::string_view style, Rgba left,
                              Rgba right, bool horizontal) {
    Ref<TexturedRect> rect = parent.Add<TexturedRect>({name, style});
    if (horizontal) {
        rect->VertexPaint(left, right, right, left);
    } else {
        // Here `left` paints the upper edge and `right` the lower one, which is how the track
        // passes its top and bottom colours.
        rect->VertexPaint(left, left, right, right);
    }
    return rect;
}

}  // namespace

// The thresholds must rise. With 3, 8 and 15, a score of 5 passes the first, which makes `lower`
// 3, and stops at the second: stage 2, from 3 to 8. A score of 8 already gives stage 3, from 8 to
// 15.
PathStageSpan PathStageSpan::Of(const std::vector<int>& thresholds, int score) {
    const int count = static_cast<int>(thresholds.size());
    PathStageSpan span{.number = 0};
    for (int i = 0; i < count; ++i) {
        if (thresholds[i] > score) {
            span.number = i + 1;
            span.upper = thresholds[i];
            break;
        }
        span.lower = thresholds[i];
    }
    // Must come before `back()`, which is undefined on an empty vector. The returned default has
    // the number 1, unlike `span`, which started from 0.
    if (count == 0) {
        return {};
    }
    // No threshold stopped the loop, so `lower` now holds the last one and `upper` is still 0.
    // Both are set again to keep a full bar: with 3, 8 and 15, a score of 15 gives stage 3 from 8
    // to 15, or 7 wins of 7.
    if (thresholds.back() <= score) {
        span.number = count;
        span.lower = count >= 2 ? thresholds[count - 2] : 0;
        span.upper = thresholds.back();
    }
    return span;
}

PathTitle::PathTitle() {
    SetName("PathTitle").Style("top:0sh;center:0sh;width:100%;height:0.11sh;");
    titleBack_ = Add<TexturedRect>({"titleBack", "top:0sh;center:0sh;width:100%;height:0.103sh;"});
    titleBack_->SetColor(kTitleBack);
    titleGradientBack_ = AddGradient(*titleBack_, "titleGradientBack",
                                     "top:0.016sh;center:0sh;width:100%;height:0.08sh;opacity:0;", kTitleGlow,
                                     kTitleBack, true);
    titleLabel_ = titleGradientBack_->Add<Label>(
        {"titleLabel", "top:0.013sh;left:0.035sh;width:100%;opacity:0;"}, ScreenHeight(0.047f));
    titleLabel_->SetTextByID("pathofchampion.title");
}

void PathTitle::Appear() {
    AppearAll(titleLabel_, titleBack_, titleGradientBack_);
}

void PathTitle::Desappear() {
    DesappearAll(titleLabel_, titleBack_, titleGradientBack_);
}

PathFooter::PathFooter() : pathData_(*Player().Career->PathData) {
    SetName("PathFooter").Style("bottom:0sh;center:0sh;width:100%;height:0.25sh;");
    progressBack_ =
        AddGradient(*this, "progressBack",
                    "bottom:0.1555sh;center:0sh;width:100%;height:0.066666666666666667sh;opacity:0;",
                    kProgressLeft, kProgressRight, true);
    stageLabel_ = progressBack_->Add<Label>(
        {"stageLabel", "top:-0.005sh;left:0sh;width:0.3sh;height:0.07sh;opacity:0;"}, ScreenHeight(0.065f),
        TextAlign::right);
    stageLabel_->SetTextByID("pathofchampion.stage");
    winsLabel_ = progressBack_->Add<Label>({"winsLabel", "top:0.008sh;center:-0.47sh;width:0.3sh;opacity:0;"},
                                           ScreenHeight(0.044f), TextAlign::right);
    winsLabel_->SetTextByID("pathofchampion.progress.wins");
    pathProgressBar_ = progressBack_->Add<PathProgressBar>({{}, "center:0.1sh;top:0.013sh;"}, 0.81f, 15, 100);
    progressDescLabel_ =
        Add<Label>({"progressDescLabel", "bottom:0.135sh;center:0.1sh;width:100%;color:#c5c5c500;"},
                   ScreenHeight(0.035f), TextAlign::center);
    progressDescLabel_->SetTextByID("pathofchampion.progress.desc");
    stageNumberBack_ =
        Add<TexturedRect>({"stageNumberBack", "bottom:0.144sh;left:0.312sh;z-index:5;opacity:0;"},
                          Atlas::Get("main")["path.stage.number.back"]);
    stageNumberLabel_ = stageNumberBack_->Add<Label>(
        {"stageNumberLabel", "top:-0.003sh;center:0sh;width:100%;height:0.07sh;opacity:0;"},
        ScreenHeight(0.068f), TextAlign::center);
    // Bound last, because `SetCurrentStage` writes to `stageNumberLabel_` and `pathProgressBar_`,
    // which must exist by then.
    pathData_->Scores.BindObserver(this, &PathFooter::SetCurrentStage);
}

void PathFooter::SetCurrentStage(int score) {
    std::vector<int> thresholds;
    for (const Ref<TrackStageData>& stage : pathData_->Stages()) {
        thresholds.push_back(stage->Stage.Threshold);
    }
    const PathStageSpan span = PathStageSpan::Of(thresholds, score);
    stageNumberLabel_->SetText(std::to_string(span.number));
    // The bar counts from the start of the span, not from zero wins: a score of 5 between 3 and 8
    // is sent as 2 of 5.
    pathProgressBar_->SetProgress(score - span.lower, span.upper - span.lower, false);
}

void PathFooter::Appear() {
    AppearAll(progressBack_, stageNumberBack_, stageLabel_, winsLabel_, stageNumberLabel_, pathProgressBar_);
    // Tinted apart from the others, so that the label ends on its own grey.
    TintIn(*progressDescLabel_, kDescColor);
}

void PathFooter::Desappear() {
    DesappearAll(progressBack_, stageNumberBack_, stageLabel_, winsLabel_, stageNumberLabel_,
                 pathProgressBar_);
    TintOut(*progressDescLabel_, WithAlpha(kDescColor, 0));
}

PathOfChampion::PathOfChampion()
    : CanvasScreen("PathOfChampion", {.showBottomGradient = true, .topOffset = true}) {
    title_ = backCanvas().Add<PathTitle>({{}, ""});
    footer_ = backCanvas().Add<PathFooter>({{}, ""});
    rewardsCanvas_ = backCanvas().Add<TexturedRect>(
        {"rewardsCanvas", "middle:-0.057sh;center:0sh;width:100%;height:0.402sh;"});
    rewardsCanvas_->SetColor(WithAlpha(kTrackBack, 0));
    // This gradient covers the top 0.356 of the band's 0.402 screen heights, which leaves a strip
    // of about 0.046 in `kTrackBack` along the bottom.
    rewardsCanvas2_ = AddGradient(*rewardsCanvas_, "rewardsCanvas2",
                                  "top:0sh;center:0sh;width:100%;height:0.355555555555555sh;opacity:0;",
                                  kTrackTop, kTrackBottom, false);
    rewardsContainer_ = backCanvas().Add<RewardsContainer>({{}, ""});
}

void PathOfChampion::Appear() {
    CanvasScreen::Appear();
    title_->Appear();
    footer_->Appear();
    rewardsContainer_->Appear();
    AppearAll(rewardsCanvas_, rewardsCanvas2_);
}

void PathOfChampion::Desappear() {
    CanvasScreen::Desappear();
    title_->Desappear();
    footer_->Desappear();
    rewardsContainer_->Desappear();
    DesappearAll(rewardsCanvas_, rewardsCanvas2_);
}

}  // namespace Tavro::UI::PathOfChampion
