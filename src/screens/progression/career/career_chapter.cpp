/*
 * Shows a career chapter as a row of stage cards with a marker under the current one. A change of
 * the series' progress reaches `ProgressChanged`, which finds the current stage and has
 * `RebuildStages` throw away the cards and lay out new ones, in a short or a long row. Each
 * `CareerStage` in turn observes the state of its own stage and swaps its badge, button or cover
 * to match. `Created` starts these observers and `Remove` ends them, in the card as in the screen.
 */
#include "screens/progression/career/career_chapter.h"

#include <fmt/core.h>

#include "core/enum_names.h"
#include "framework/localization.h"
#include "game/player/career.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/label_edge.h"
#include "screens/progression/career/career_stage_window.h"
#include "screens/progression/career/event_tile.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI::Events {
namespace {

constexpr float kCardWidth = 0.268f;
constexpr float kCardHeight = 0.582f;
constexpr Rgba kCardBorder{0.5608f, 0.7647f, 1, 1};
constexpr float kBottomBackOpacity = 0.65f;
constexpr float kLockedOpacity = 0.8f;
constexpr float kPassedTilt = -8;
constexpr Rgba kPassedTop{0.0745f, 0.3216f, 0.4078f, 1};
constexpr Rgba kPassedBottom{0.0824f, 0.1176f, 0.1373f, 1};
constexpr Rgba kDimmed{0.45f, 0.45f, 0.45f, 1};
constexpr Rgba kDimmedBorder{0.21f, 0.41f, 0.52f, 1};

// The row, in screen heights from the middle.
constexpr int kLongSeries = 5;
constexpr float kStep = 0.2688f;
// The current card stands at full size and the others at 0.96, so the card after it is set a
// little further off.
constexpr float kStepAfterCurrent = 0.28f;
constexpr float kLongRowStart = -0.5432f;
// The back cards stand only about 0.07 to 0.11 beyond the row's outer cards, so that they show as
// a narrow strip behind them.
constexpr float kBackLeft = -0.614f;
constexpr float kBackRight = 0.64f;
constexpr const char* kCurrentStyle = "m:-0.03sh;";
constexpr const char* kOtherStyle = "m:-0.02sh;scale:0.96;";
constexpr const char* kBackStyle = "m:0.007sh;scale:0.87;";
constexpr int kRowZIndex = 20;

// The marker's two lines span this much, with this gap under it.
constexpr float kLineSpan = 0.4f;
constexpr float kHalfGap = 0.011111111f;

}  // namespace

CareerStage::CareerStage(int stageNum, SeriesStageData& stageData)
    : CustomItemCanvas(kCardWidth, kCardHeight, kCardBorder), stageNum_(stageNum), stageData_(stageData) {
    SetName("CareerStage");
    const Atlas& events = Atlas::Get("events");
    const SeriesStage& stage = stageData.Stage;
    // The number picks the background, the icon and the caption alike, so a new stage type needs
    // all three. A stage without a race handler is drawn as type 1, and further down as a
    // quarter-mile race.
    const int type = stage.RaceHandler ? static_cast<int>(stage.RaceHandler->StageType) : 1;
    SetBackgroundImage(events[fmt::format("career.stage.type.back.{}", type)]);
    stageTypeIcon_ = Add<TexturedRect>({"stageTypeIcon", "m:-0.138sh;c:0sh;z-index:5;color:#fff0;"},
                                       events[fmt::format("career.stage.type.icon.{}", type)]);
    // The light cyan of the reward's caption: a deeper one falls short on a passed stage's green.
    stageTypeLabel_ = Add<Label>({"stageTypeLabel", "t:0.197sh;c:0sh;w:100%;z-index:5;color:#99E3FE00;"},
                                 ScreenHeight(0.035f), TextAlign::center);
    stageTypeLabel_->SetTextByID(fmt::format("events.career.type.{}", type));
    EdgeOnArt(*stageTypeLabel_);

    rewardLabel_ = Add<Label>({"rewardLabel", "b:0.18sh;c:0sh;w:100%;z-index:5;color:#99E3FE00;"},
                              ScreenHeight(0.032f), TextAlign::center);
    rewardLabel_->SetTextByID("events.career.stage.reward");
    EdgeOnArt(*rewardLabel_);
    reward_ = std::make_unique<StageRewardView>(
        *this, stage.Reward,
        StageRewardPlaces{.labelStyle = "m:0.16sh;c:0sh;w:100%;z-index:10;color:#fff0;",
                          .align = TextAlign::center,
                          .chestStyle = "m:0.19sh;c:0sh;z-index:10;color:#fff0;",
                          .carStyle = "c:0sh;b:0.015sh;z-index:10;color:#fff0;",
                          .carScale = 0.8f});

    stageNumberBack_ = Add<TexturedRect>({"stageNumberBack", "t:0.005sh;c:0sh;z-index:5;color:#fff0;"},
                                         events["career.stage.number.back"]);
    stageNumberLabel_ = stageNumberBack_->Add<Label>(
        {"stageNumberLabel", "t:0.029sh;c:-0.001sh;w:100%;z-index:5;color:#FAE12000;"}, ScreenHeight(0.052f),
        TextAlign::center);
    // The number on the card is the stage's id; `stageNum_` is its place in the series.
    stageNumberLabel_->SetText(std::to_string(stage.Id));

    bottomBack_ =
        Add<Panel>({"bottomBack", "pc:0.002,0.003#sh;w:100%;h:0.0605sh;b:0sh;c:0sh;z-index:5;color:#0000;"},
                   ScreenHeight(0.0096f), Atlas::Get("cards")["card.detail.labelback"], Unit(10));
    bottomBack_->SetOuter();
    nameLabel_ = Add<Label>({"nameLabel", "b:0.052sh;c:0sh;w:100%;z-index:6;color:#35C2EB00;"},
                            ScreenHeight(0.035f), TextAlign::center);
    nameLabel_->SetOuter();
    const RaceLength length = stage.RaceHandler ? stage.RaceHandler->raceInfo.length : RaceLength::quarter;
    nameLabel_->SetTextByID("track.distance." + EnumName(length));
    EdgeOnArt(*nameLabel_);
}

void CareerStage::Created() {
    CustomItemCanvas::Created();
    stageData_->State.BindObserver(this, &CareerStage::SetStageStatus);
}

// Dims the card for a place behind the row. Each colour keeps its present alpha, so a part that is
// still transparent stays so until its fade. The badge, the cover, the chest and the amount are
// there only for some states or rewards, hence the checks.
CareerStage& CareerStage::SetBackMode() {
    backImage().SetColor(WithAlpha(kDimmed, backImage().color().a));
    stageNumberBack_->SetColor(WithAlpha(kDimmed, stageNumberBack_->color().a));
    for (TexturedRect* each : {complitedBack_.get(), lockedBack_.get(), reward_->chestIcon.get()}) {
        if (each) {
            each->SetColor(WithAlpha(kDimmed, each->color().a));
        }
    }
    SetBorderColor(kDimmedBorder);
    nameLabel_->SetColor(WithAlpha(kDimmedBorder, nameLabel_->color().a));
    if (reward_->amount) {
        reward_->amount->SetColor(WithAlpha(kDimmed, reward_->amount->color().a));
    }
    return *this;
}

// The holder and its label are children of `complitedBack_` and go with it, so only their
// references are dropped here. If these were kept, `Appear` would go on fading parts of a badge
// that is gone.
void CareerStage::ClearState() {
    Element::Release(lockedBack_);
    Element::Release(startStageButton_);
    Element::Release(complitedBack_);
    complitedLabel_holder_ = {};
    complitedLabel_ = {};
}

// Clears the parts of the former state first, so that a card never carries two. The z-indexes
// place them: the locked cover at 3 lies under the icon and captions at 5, while the badge at 12
// and the button at 15 lie above them.
void CareerStage::SetStageStatus(const RewardStageState& state) {
    ClearState();
    const Atlas& events = Atlas::Get("events");
    switch (state) {
        case RewardStageState::Taked:
            complitedBack_ = Add<TexturedRect>(
                {"complitedBack", "m:0.01sh;c:0sh;w:0.267sh;h:0.119sh;z-index:12;color:#fff0;"},
                events["career.stage.complited.back"]);
            // A one-pixel pivot: turning it tilts the label about its centre and leaves the badge
            // level.
            complitedLabel_holder_ =
                complitedBack_->Add<Rect>({"complitedLabel_holder", "size:1px;c:0sh;t:0.031sh;"});
            complitedLabel_holder_->SetRotation(kPassedTilt);
            complitedLabel_ = complitedLabel_holder_->Add<Label>(
                {"complitedLabel", "m:0sh;c:0sh;w:0.267sh;z-index:5;color:#fff0;"}, ScreenHeight(0.04f),
                TextAlign::center);
            complitedLabel_->SetColorFilling(kPassedTop, kPassedBottom);
            complitedLabel_->SetTextByID("events.career.stage.passed");
            complitedLabel_->SetOuter();
            break;
        case RewardStageState::Available:
            startStageButton_ =
                Add<LabelButton>({"startStageButton", "w:0.27sh;h:0.11sh;c:0sh;m:0sh;z-index:15;"},
                                 ButtonStyles::BlueButton(), 0.039f, "button.begin", true);
            startStageButton_->SetAction({this, [this] { OpenWindow<CareerStageWindow>(*stageData_); }});
            break;
        case RewardStageState::Locked:
            lockedBack_ = Add<TexturedRect>({"lockedBack", "m:0sh;c:0sh;size:100%;z-index:3;color:#fff0;"},
                                            events["career.stage.locked"]);
            break;
    }
    // The badge and the cover are added transparent. On a card that is already showing, nothing
    // else would fade them in.
    if (appeared_) {
        Appear();
    }
}

void CareerStage::Appear() {
    appeared_ = true;
    CustomItemCanvas::Appear();
    reward_->Appear();
    AppearAll(stageNumberBack_, stageNumberLabel_, stageTypeIcon_, stageTypeLabel_, rewardLabel_, nameLabel_,
              complitedBack_, complitedLabel_, startStageButton_);
    // Faded apart from the list above, because this panel stops at 0.65 and the locked cover at
    // 0.8. `Desappear` can take them with the rest, since there they share one end.
    bottomBack_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop,
                                         Anim::Opacity(kBottomBackOpacity));
    if (lockedBack_) {
        lockedBack_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop,
                                             Anim::Opacity(kLockedOpacity));
    }
}

void CareerStage::Desappear() {
    // With this cleared, a change of state while the card is hidden adds the new parts without
    // showing them.
    appeared_ = false;
    CustomItemCanvas::Desappear();
    reward_->Desappear();
    DesappearAll(stageNumberBack_, stageNumberLabel_, stageTypeIcon_, stageTypeLabel_, rewardLabel_,
                 nameLabel_, complitedBack_, complitedLabel_, startStageButton_, bottomBack_, lockedBack_);
}

void CareerStage::Remove() {
    CustomItemCanvas::Remove();
    stageData_->State.RemoveObserver(this, &CareerStage::SetStageStatus);
}

CareerArrow::CareerArrow(float arrowCenter) : arrowCenter_(arrowCenter) {
    Style("m:0.3sh;c:0sh;h:0.014sh;w:100%;").SetName("CareerArrow");
    arrow_ = Add<TexturedRect>({"arrow", "b:0sh;color:#fff0;"}, Atlas::Get("events")["career.arrow"]);
    arrow_->Center(ScreenHeight(arrowCenter));
    // The line on the side with more room gets longer, and together they always measure 0.8. With
    // the arrow at 0.2 the left one is 1.3 * 0.4 = 0.52 and the right one 0.28. A centre beyond
    // about 0.667 either way would make one length negative; the long row stays within 0.5432.
    const float left = (1.5f * arrowCenter + 1) * kLineSpan;
    const float right = (1 - 1.5f * arrowCenter) * kLineSpan;
    constexpr const char* kLine = "b:0sh;h:0.0027777777777777777777777777777778sh;color:#7CA4D900;";
    leftSide_ = Add<TexturedRect>({"leftSide", kLine});
    // `Center` places the middle of a line, so half its length is added to the gap. At 0.2 the
    // left line is centred on 0.2 - 0.011 - 0.26 = -0.071 and ends just short of the arrow.
    leftSide_->Width(ScreenHeight(left)).Center(ScreenHeight(arrowCenter - kHalfGap - left / 2));
    rightSide_ = Add<TexturedRect>({"rightSide", kLine});
    rightSide_->Width(ScreenHeight(right)).Center(ScreenHeight(arrowCenter + kHalfGap + right / 2));
}

void CareerArrow::Appear() {
    AppearAll(arrow_, leftSide_, rightSide_);
}

void CareerArrow::Desappear() {
    DesappearAll(arrow_, leftSide_, rightSide_);
}

CareerChapter::CareerChapter(SeriesProgress& seriesProgress)
    : CanvasScreen("CareerChapter", {.showBottomGradient = true, .topOffset = true}),
      seriesProgress_(seriesProgress),
      stageCount_(static_cast<int>(seriesProgress.Stages().size())) {
    titleLabel_ = backCanvas().Add<Label>({"titleLabel", "m:-0.42sh;c:0sh;w:100%;color:#fff0;"},
                                          ScreenHeight(0.052f), TextAlign::center);
    titleLabel_->SetTextByID(fmt::format("events.career.chapter{}.title", seriesProgress.SeriesID));
    PaintBlue(*titleLabel_);
    stageDescLabel_ = backCanvas().Add<Label>({"stageDescLabel", "m:0.33sh;c:0sh;w:100%;color:#fff0;"},
                                              ScreenHeight(0.045f), TextAlign::center);
    PaintBlue(*stageDescLabel_);
}

void CareerChapter::Created() {
    CanvasScreen::Created();
    seriesProgress_->Progress.BindObserver(this, &CareerChapter::ProgressChanged);
}

// The count of passed stages is also the index of the current one: after 3 passed stages, the
// stage at index 3 is next. Once all are passed, or for a negative count, `currentStage_` is
// empty, and the row has neither a marker nor a description.
void CareerChapter::ProgressChanged(const int& passed) {
    currentStageIndex_ = passed;
    const bool current = passed >= 0 && passed < stageCount_;
    currentStage_ =
        current ? seriesProgress_->Stages()[static_cast<std::size_t>(passed)] : Ref<SeriesStageData>();
    RebuildStages();
}

// The old cards and the marker must go first, because the layouts append to `stages_` and make a
// marker of their own.
void CareerChapter::RebuildStages() {
    Element::Release(arrow_);
    for (Ref<CareerStage>& stage : stages_) {
        Element::Release(stage);
    }
    stages_.clear();
    if (stageCount_ < kLongSeries) {
        BuildShortLayout();
    } else {
        BuildLongLayout();
    }
    stageDescLabel_->SetText(currentStage_ ? Localization::GetFormatetString(
                                                 "events.career.stage.win.condition", currentStage_->Stage.Id,
                                                 currentStage_->Stage.WinCondition())
                                           : std::string());
    for (const Ref<CareerStage>& stage : stages_) {
        stage->Appear();
    }
    AppearAll(arrow_);
    // Tells `Appear` that these cards have had their fade, so that it does not start it a second
    // time.
    stagesAppeared_ = true;
}

// Places a card at `x` and moves `x` on to the centre of the next, so the calls must run from left
// to right. `arrowCenter` is written only for the current card.
void CareerChapter::AddStage(int index, float& x, float& arrowCenter) {
    const bool isCurrent = index == currentStageIndex_;
    const Ref<CareerStage> card =
        backCanvas().Add<CareerStage>({{}, isCurrent ? kCurrentStyle : kOtherStyle}, index,
                                      *seriesProgress_->Stages()[static_cast<std::size_t>(index)]);
    // Lifts the row above the back cards, which get no z-index from `AddBackStage`.
    card->Center(ScreenHeight(x)).SetZIndex(kRowZIndex);
    stages_.push_back(card);
    if (isCurrent) {
        arrowCenter = x;
    }
    x += isCurrent ? kStepAfterCurrent : kStep;
}

void CareerChapter::AddBackStage(int index, float center) {
    const Ref<CareerStage> card = backCanvas().Add<CareerStage>(
        {{}, kBackStyle}, index, *seriesProgress_->Stages()[static_cast<std::size_t>(index)]);
    card->SetBackMode().Center(ScreenHeight(center));
    stages_.push_back(card);
}

void CareerChapter::BuildShortLayout() {
    // Half the row's length to the left: three cards start at -0.2688. If the first of them is
    // current, the others follow at 0.0112 and 0.28.
    float x = static_cast<float>(stageCount_ - 1) * kStep * -0.5f;
    float arrowCenter = 0;
    for (int i = 0; i < stageCount_; ++i) {
        AddStage(i, x, arrowCenter);
    }
    // The marker comes after the loop, as only then is the centre of the current card known.
    if (currentStage_) {
        arrow_ = backCanvas().Add<CareerArrow>({}, arrowCenter);
    }
}

void CareerChapter::BuildLongLayout() {
    const int c = currentStageIndex_;
    // Shows five stages with the current one in the middle where possible. Of ten stages, index 5
    // gives 3 to 7 with back cards 2 and 8; index 0 gives 0 to 4 with back card 5; index 9 gives 5
    // to 9 with back card 4. A finished series, at index 10, shows the same as index 9.
    const int last = std::min(stageCount_ - 1, c > 1 ? c + 2 : 4);
    // Never negative, because this layout is used only from five stages on, which keeps `last` at
    // 4 or more.
    const int first = last - 4;
    if (first >= 1) {
        AddBackStage(first - 1, kBackLeft);
    }
    float x = kLongRowStart;
    float arrowCenter = 0;
    for (int i = first; i <= last; ++i) {
        AddStage(i, x, arrowCenter);
    }
    if (last < stageCount_ - 1) {
        AddBackStage(last + 1, kBackRight);
    }
    if (currentStage_) {
        arrow_ = backCanvas().Add<CareerArrow>({}, arrowCenter);
    }
}

void CareerChapter::Appear() {
    CanvasScreen::Appear();
    AppearAll(titleLabel_, stageDescLabel_);
    // The cards are skipped if `RebuildStages` has already shown them. After `Desappear` the flag
    // is clear, and they fade in along with the screen.
    if (!stagesAppeared_) {
        stagesAppeared_ = true;
        AppearAll(stages_);
    }
    AppearAll(arrow_);
}

void CareerChapter::Desappear() {
    CanvasScreen::Desappear();
    DesappearAll(titleLabel_, stageDescLabel_, stages_, arrow_);
    stagesAppeared_ = false;
}

void CareerChapter::Remove() {
    CanvasScreen::Remove();
    seriesProgress_->Progress.RemoveObserver(this, &CareerChapter::ProgressChanged);
}

}  // namespace Tavro::UI::Events
