/*
 * Shows the season's progress in the top bar: a pass icon, a stage label, a progress bar and a
 * badge, with a tap leading to the season pass. The elements are built first and then bound to the
 * player's season data, so that observers have something to write to. A change of season moves the
 * observers to the new season object. Points, the season's end and a change of language all lead
 * to `ShowProgress`, which recomputes the label and bar from the current values.
 */
#include "game_ui/top_bar/battle_pass_block.h"

#include <algorithm>

#include "framework/localization.h"
#include "game/meta/season.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game_ui/navigator.h"
#include "game_ui/widgets/fitted_label.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI::Top {
namespace {

// The number of the last stage, counted from 1.
constexpr int kFinalStage = SeasonProgress::MAX_PROGRESS / SeasonProgress::kPointsPerStage;
/// The stage's label, and its room: the block clips it a little before its right edge.
constexpr float kStageSize = 0.045f;
constexpr float kStageRoom = 0.21f;

}  // namespace

ExpirienceProgressBar::ExpirienceProgressBar()
    : StretchHorizontal(ScreenHeight(0.0213f), Atlas::Get("main")["exp.brogress.back"], 23) {
    const Atlas& main = Atlas::Get("main");
    Style("w:0.23sh;").SetName("ExpirienceProgressBar");
    fades_.AddOpacity(*this);
    fades_.Add(Add<StretchHorizontal>({"border", "t:0.01sh;c:0sh;w:100%;pc:0,0.01#sh;z-index:5;"},
                                      ScreenHeight(0.011111111f), main["exp.brogress.border"], 12));
    // The line inside keeps a fixed width of 0.212sh; `SetValue` changes only the width of this
    // parent.
    progressLineRect_ = Add<Rect>({"progressLineRect", "w:5%;h:100%;l:0sh;t:0.01sh;pc:0,0.01#sh;"});
    fades_.Add(progressLineRect_->Add<StretchHorizontal>(
        {"progressLine", "w:0.212sh;t:0sh;l:0sh;"}, ScreenHeight(0.0093f), main["exp.brogress.line"], 10));
}

void ExpirienceProgressBar::SetValue(float percent) {
    // Maps 0 to 100 onto widths of 5% to 100%, so an empty bar still has a stub: 0 gives 5%, 50
    // gives 52.5% and 100 gives 100%. Values outside the range are clamped first.
    progressLineRect_->Width(Percent(std::clamp(percent, 0.0f, 100.0f) * 0.95f + 5));
}

BattlePassBlock::BattlePassBlock() {
    CreateController(HoveringType::sizeAndColor, true);
    Style("w:0.3125sh;h:100%;z-index:10;").SetName("LevelBlock");
    CreateComponents();
    BindData();
    OnTap({this, [] { Navigator::OpenSeasonPass(); }});
}

void BattlePassBlock::CreateComponents() {
    const Atlas& main = Atlas::Get("main");
    battlePassFreeIcon_ =
        Add<TexturedRect>({"freeIcon", "m:0sh;l:0sh;"}, main["topbar.battlepass.icon.free"]);
    battlePassPremiumIcon_ =
        Add<TexturedRect>({"premiumIcon", "m:0sh;l:0sh;"}, main["topbar.battlepass.icon.premium"]);
    stageLabel_ = Add<Label>({"levelLabel", "t:0.007sh;r:-0.045sh;w:100%;color:#c5c5c5;"},
                             ScreenHeight(kStageSize), TextAlign::center);
    // "SAISON VORBEI" and "ФИНАЛЬНЫЙ ЭТАП" are set smaller rather than cut.
    FitOnOneLine(*stageLabel_, kStageSize, kStageRoom, true);
    progressBar_ = Add<ExpirienceProgressBar>({"", "t:0.053sh;r:-0.01sh;"});
    progressBar_->Appear();

    attention_ = Add<TexturedRect>({"attention", "l:0.05sh;t:0.005sw;z-index:15;"}, main["attention"]);
    attentionText_ = attention_->Add<Label>({"attentionText", "size:100%;t:0.0012sh;"}, ScreenHeight(0.025f),
                                            TextAlign::center);
    attentionText_->SDF_SetThreshold(0.5f, 0.4f);

    backlight_ = Add<TexturedRect>({"backlight", "c:0sh;m:0sh;size:100%;opacity:0;"});
    backlight_->SetOuter(root());
}

void BattlePassBlock::BindData() {
    const SeasonProgress& season = *Player().Season;
    season.havePass.BindObserver(this, [this](bool havePass) {
        // Both icons sit in the same place, so exactly one of them is visible at a time.
        battlePassPremiumIcon_->SetVisible(havePass);
        battlePassFreeIcon_->SetVisible(!havePass);
    });
    // `ShowProgress` dereferences `bindedSeason_`, which is set in `FollowSeason`, so the season
    // is bound before the progress.
    season.seasonID.BindObserver(this, &BattlePassBlock::FollowSeason);
    season.progress.BindObserver(this, &BattlePassBlock::ShowProgress);
    // The label holds finished text, so a new language needs it to be composed again.
    Localization::onLocalizationChanged.Subscribe(this, &BattlePassBlock::ShowProgress);
}

void BattlePassBlock::FollowSeason(int seasonID) {
    // Bound afresh, and before the season's end, whose "!" replaces the count.
    const auto& readyRewardsCount = Player().Season->readyRewardsCount;
    // This method runs again for each new season, and without the removal the count would gain a
    // further observer every time. A count of 0 becomes an empty text, which hides the badge.
    readyRewardsCount.RemoveObserver(this);
    readyRewardsCount.BindObserver(this,
                                   [this](int count) { ShowBadge(count == 0 ? "" : std::to_string(count)); });

    // Lets go of the previous season, so that its end can no longer mark the badge. There is none
    // on the first call.
    if (bindedSeason_) {
        bindedSeason_->complited.RemoveObserver(this);
    }
    bindedSeason_ = Season::Get(seasonID);
    bindedSeason_->complited.BindObserver(this, [this](bool ended) {
        ShowProgress();
        if (ended) {
            ShowBadge("!");
        }
    });
}

void BattlePassBlock::ShowProgress() {
    const int points = Player().Season->progress;
    // Stages count from 1, so 0 points is stage 1. If a stage took 100 points, 250 points would
    // give 250 / 100 + 1 = 3. Once the last stage is filled, the result exceeds `kFinalStage` and
    // the season no longer counts as running.
    const int stage = points / SeasonProgress::kPointsPerStage + 1;
    const bool running = !bindedSeason_->complited && stage <= kFinalStage;
    // An ended season takes precedence over a finished track, so a player who filled every stage
    // still sees the text for the end.
    if (!running) {
        stageLabel_->SetText(
            Localization::GetString(bindedSeason_->complited ? "battlepass.ended" : "battlepass.complited"));
    } else if (stage == kFinalStage) {
        stageLabel_->SetText(Localization::GetString("battlepass.final"));
    } else {
        stageLabel_->SetText(Localization::GetFormatetString("battlepass.stage", stage));
    }
    progressBar_->SetVisible(running);
    // The share of the current stage in percent. The operators work from left to right: the
    // remainder is taken, then multiplied by 100, and only then divided as a float. With 100
    // points to a stage, 250 points leave 50, which is 50%.
    progressBar_->SetValue(static_cast<float>(points % SeasonProgress::kPointsPerStage * 100) /
                           SeasonProgress::kPointsPerStage);
}

void BattlePassBlock::ShowBadge(std::string_view text) {
    attentionText_->SetText(text);
    attention_->SetVisible(!text.empty());
}

void BattlePassBlock::Hover() {
    // The size grows at once, while the opacity fades in over it.
    backlight_->StopAnimation().Animate(FadeTime(), Anim::Opacity(0.1490196f)).Style("size:105%,110%;");
}

void BattlePassBlock::Out() {
    // The size returns to normal only when the fade has ended, so the backlight does not visibly
    // jump while it is still showing.
    backlight_->StopAnimation().Animate(FadeTime(), {this, [this] { backlight_->Style("size:100%;"); }},
                                        Anim::Opacity(0));
}

}  // namespace Tavro::UI::Top
