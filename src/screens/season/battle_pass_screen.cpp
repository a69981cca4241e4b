/*
 * Draws the season pass screen and, once the season is over, leads the player out of it.
 * BattlePassScreen takes the player's season and progress when it is built, hands them to its
 * parts in Created, and passes Appear and Desappear on to them. The title, left column and footer
 * bind to observed values in their own Created and unbind in Remove, so they follow a bought pass
 * or a completed season without the screen's help. Completion starts a second phase, in which
 * title and footer each bind one more value and the footer offers either a notice about untaken
 * rewards or the finish button.
 */
#include "screens/season/battle_pass_screen.h"

#include <algorithm>

#include "commands/season_commands.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "framework/net/command_manager.h"
#include "game/meta/season.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/season/last_chanse.h"
#include "screens/season/rewards_container.h"
#include "ui/color_filling_style.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::SeasonPass {
namespace {

// The title names stages up to and including this one; from 17 on it says that the pass is
// complete.
constexpr int kLastNumberedStage = 16;
constexpr Rgba kTooltipButtonText{1, 0.9882f, 0.7843f, 1};
constexpr Rgba kColumnBorder{0.4549f, 0.5529f, 0.6549f, 1};
constexpr Rgba kColumnBack{0, 0.251f, 0.4353f, 1};
constexpr Rgba kGoldTop{1, 0.9765f, 0.7137f, 1};
constexpr Rgba kGoldBottom{0.8392f, 0.7804f, 0, 1};
constexpr Rgba kLabelBack = WithAlpha(kWhite, 0.2f);
constexpr Rgba kGlow = WithAlpha(kWhite, 0.7f);
// The same grey as the #b8b8b800 that the footer labels start with (184 / 255 = 0.7216), so a fade
// changes only their alpha.
constexpr Rgba kFooterText{0.7216f, 0.7216f, 0.7216f, 1};

/// A text on one line.
std::string OneLine(std::string_view key) {
    // Some texts carry line breaks of their own; each becomes a space, for a label that is kept to
    // a single line.
    std::string text = Localization::GetString(key);
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// Paints two of the corners at 1% white and two at 8%, which gives the band a faint gradient
// instead of a flat fill.
Ref<TexturedRect> MakeBand(Element& parent, std::string_view name, std::string_view style) {
    const auto band = parent.Add<TexturedRect>({name, style});
    band->VertexPaint(WithAlpha(kWhite, 0.01f), WithAlpha(kWhite, 0.01f), WithAlpha(kWhite, 0.08f),
                      WithAlpha(kWhite, 0.08f));
    return band;
}

}  // namespace

InfoTooltip::InfoTooltip(float width, float height, std::string_view text) : TooltipPlate(width, height) {
    tooltipLabel_ = Add<Label>({"tooltip label", "c:0sh;t:0.013sh;w:80%;h:75%;z-index:5;color:#fff0;"},
                               ScreenHeight(0.032f), TextAlign::center, TextVAlign::middle);
    tooltipLabel_->SetText(text);
    cornerIcon_ = Add<TexturedRect>({"cornerIcon", "r:0.003sh;t:0.003sh;z-index:4;color:#fff0;"},
                                    Atlas::Get("season")["battlepass.info.mark"]);
}

void InfoTooltip::Appear() {
    TooltipPlate::Appear();
    TintIn(*tooltipLabel_);
    TintIn(*cornerIcon_);
}

void InfoTooltip::Desappear() {
    TooltipPlate::Desappear();
    TintOut(*tooltipLabel_);
    TintOut(*cornerIcon_);
}

// The button does not make its tooltip but drives one that the caller has already created.
// tooltipTime is in seconds.
TooltipButton::TooltipButton(InfoTooltip& tooltip, int tooltipTime)
    : LabelButton(ButtonStyles::InfoButton(), 0.06f, "i", false),
      tooltip_(tooltip),
      tooltipTime_(tooltipTime) {
    SetLabelColor(kTooltipButtonText);
    SetAction({this, &TooltipButton::Toggle});
}

void TooltipButton::Toggle() {
    showIsTooltip_ ? HideTooltip() : ShowTooltip();
}

void TooltipButton::ShowTooltip() {
    // The flag, not the tooltip's own state, decides what the next tap does and whether Update
    // watches the clock. Every way of showing or hiding must therefore go through these two
    // methods.
    showIsTooltip_ = true;
    tooltip_->Appear();
    // Taken afresh at each opening, so a tooltip that is closed and reopened gets its full time
    // again.
    showTimer_ = Application::localTime();
}

void TooltipButton::HideTooltip() {
    showIsTooltip_ = false;
    tooltip_->Desappear();
}

// Whole seconds on both sides, so it closes four to five seconds after it opened.
void TooltipButton::Update() {
    LabelButton::Update();
    // Opened when the clock reads 100 with a time of 4, it stays through 104 and closes at 105.
    // HideTooltip clears the flag, so this happens once per opening.
    if (showIsTooltip_ && showTimer_ + tooltipTime_ < Application::localTime()) {
        HideTooltip();
    }
}

CommonComponents::CommonComponents(Element& parent) {
    // Made before the button, whose constructor needs a reference to it.
    battlePassTooltip =
        parent.Add<InfoTooltip>({"battlePassTooltip", "top:0.075sh;right:0.095sh;z-index:40;"}, 0.77f, 0.15f,
                                Localization::GetString("battlepass.tooltip"));
    infoButton =
        parent.Add<TooltipButton>({"infoButton", "t:-0.006sh;r:0.015sh;z-index:10;"}, *battlePassTooltip, 4);
    freeStagesBack =
        MakeBand(parent, "freeStagesBack", "w:100%;h:0.272sh;m:-0.18sh;c:0sh;z-index:2;color:#fff0;");
    premiumStagesBack =
        MakeBand(parent, "premiumStagesBack", "w:100%;h:0.272sh;m:0.159sh;c:0sh;z-index:2;color:#fff0;");
}

// The tooltip is left out on purpose: it shows only when its button is tapped.
void CommonComponents::Appear() {
    infoButton->Appear();
    TintIn(*freeStagesBack);
    TintIn(*premiumStagesBack);
}

void CommonComponents::Desappear() {
    infoButton->Desappear();
    TintOut(*freeStagesBack);
    TintOut(*premiumStagesBack);
}

SeasonTitle::SeasonTitle(Season& season, SeasonProgress& seasonProgress)
    : season_(season), seasonProgress_(seasonProgress) {
    Style("width:75%;height:0.082sh;top:0.017sh;left:0sh;color:#fff0;").SetName("titleBack");
    VertexPaint(WithAlpha(kWhite, 0.15f), kClearWhite, kClearWhite, WithAlpha(kWhite, 0.15f));

    seasonLabel_ =
        Add<Label>({"seasonLabel", "l:0.03sh;t:0.011sh;w:0.5sh;color:#fff0;"}, ScreenHeight(0.048f));
    seasonLabel_->SetText(
        Localization::GetFormatetString("battlepass.season", seasonProgress_->seasonID.value()));

    seasonTimer_ = Add<ExpireTimer>({"seasonTimerLabel", "l:0.2sh;t:0.02sh;w:0.34sh;h:0.035sh;"}, false,
                                    Localization::GetString("battlepass.endtimer"));
    seasonTimer_->visualTimer().Style("l:0sh;m:0sh;size:100%;opacity:0;");
    seasonTimer_->TextSetting(0.032f, TextAlign::center, TextVAlign::top);
    seasonTimer_->StartTimer(season_->expireTime);

    currentStageLabel_ =
        Add<Label>({"currentStageLabel", "l:0.55sh;t:0.02sh;w:0.8sh;color:#fff0;"}, ScreenHeight(0.032f));
    currentStageLabel_->SetMultyline(false);
    currentStageLabel_->SetOuter();
    // The division drops the part of a stage that is still under way, and the 1 added makes it the
    // stage being played. Points for three and a half stages give 3 + 1 = 4; points for sixteen
    // full stages give 17, past the last numbered one, and so the completed text.
    const int currentStage = seasonProgress_->progress / SeasonProgress::kPointsPerStage + 1;
    currentStageLabel_->SetText(currentStage <= kLastNumberedStage
                                    ? Localization::GetFormatetString("battlepass.currentstage", currentStage)
                                    : OneLine("battlepass.complited"));
}

void SeasonTitle::Created() {
    TexturedRect::Created();
    season_->complited.BindObserver(this, &SeasonTitle::SeasonComplited);
}

void SeasonTitle::SeasonComplited(bool complited) {
    // seasonEnded_ lets the switch happen once. A second pass through here would bind
    // HavePassProcess again.
    if (!complited || seasonEnded_) {
        return;
    }
    seasonEnded_ = true;
    seasonTimer_->Hide();
    // With the timer hidden the label moves left from 0.55sh, towards the space that the timer
    // took up.
    currentStageLabel_->Left(ScreenHeight(0.33f));
    // From here on the label's text depends on the pass, so a pass bought after the end still
    // changes it.
    seasonProgress_->havePass.BindObserver(this, &SeasonTitle::HavePassProcess);
}

void SeasonTitle::HavePassProcess(bool havePass) {
    currentStageLabel_->SetText(havePass ? OneLine("battlepass.ended")
                                         : Localization::GetString("battlepass.ended.pass"));
}

void SeasonTitle::Appear() {
    TintIn(*this);
    TintIn(*currentStageLabel_);
    TintIn(*seasonLabel_);
    seasonTimer_->Appear();
}

void SeasonTitle::Desappear() {
    TintOut(*this);
    TintOut(*currentStageLabel_);
    TintOut(*seasonLabel_);
    seasonTimer_->Desappear();
}

void SeasonTitle::Remove() {
    TexturedRect::Remove();
    season_->complited.RemoveObserver(this, &SeasonTitle::SeasonComplited);
    // Bound only if the season completed while this title existed, but removed in either case, so
    // Remove need not look at seasonEnded_.
    seasonProgress_->havePass.RemoveObserver(this, &SeasonTitle::HavePassProcess);
}

LeftBlock::LeftBlock(SeasonProgress& seasonProgress)
    : SimpleItemCanvas(0.34f, 0.645f, kColumnBorder, kColumnBack), seasonProgress_(seasonProgress) {
    Style("left:-0.027sh;middle:-0.01sh;z-index:50;").SetName("LeftBlock");
    const Atlas& season = Atlas::Get("season");
    freeIcon_ = Add<TexturedRect>({"freeIcon", "center:0.013sh;middle:-0.185sh;z-index:13;color:#fff0;"},
                                  season["battlepass.icon.free"]);
    freeLabelBack_ = Add<Rect>({"freeLabelBack",
                                "center:0sh;top:0.234sh;width:100%;height:0.046sh;pixel-correction:0,0.002#"
                                "sh;z-index:15;color:#fff0;"});
    // A child of its strip, so it is placed relative to it and moves with it. Appear and Desappear
    // still tint the two separately.
    freeLabel_ =
        freeLabelBack_->Add<Label>({"freeLabel", "center:0.014sh;top:0.002sh;width:100%;color:#fff0;"},
                                   ScreenHeight(0.034f), TextAlign::center);
    freeLabel_->SetColorFilling(ColorFillingStyles::LightSilver);
    freeLabel_->SetTextByID("battlepass.type.free");
    // Lies lowest of the premium parts, at z-index 12, with the icon above it at 13 and the label
    // strip at 15.
    premiumGlow_ = Add<TexturedRect>(
        {"premiumGlow10",
         "center:0.013sh;middle:0.11sh;width:0.315sh;height:0.551sh;z-index:12;color:#fff0;"},
        season["battlepass.premium.glow"]);
    premiumIcon_ = Add<TexturedRect>({"premiumIcon", "center:0.013sh;middle:0.108sh;z-index:13;color:#fff0;"},
                                     season["battlepass.icon.premium"]);
    premiumLabelBack_ = Add<Rect>({"premiumLabelBack",
                                   "center:0sh;top:0.507sh;width:100%;height:0.046sh;pixel-correction:0,0."
                                   "002#sh;z-index:15;color:#fff0;"});
    premiumLabel_ =
        premiumLabelBack_->Add<Label>({"premiumLabel", "center:0.014sh;top:0.002sh;width:100%;color:#fff0;"},
                                      ScreenHeight(0.034f), TextAlign::center);
    premiumLabel_->SetColorFilling(kGoldTop, kGoldBottom);
    premiumLabel_->SetTextByID("battlepass.type.premium");
    dividingLine_ = Add<Rect>({"dividingLine",
                               "center:0sh;middle:0sh;width:100%;height:0.0035sh;pixel-correction:0,0.002#sh;"
                               "z-index:15;color:#fff0;"});
}

void LeftBlock::Created() {
    SimpleItemCanvas::Created();
    seasonProgress_->havePass.BindObserver(this, &LeftBlock::PassProcessing);
}

// Makes or drops the "purchased" label as the pass comes and goes. The label exists only while the
// pass is held, hence the tests for it in Appear and Desappear.
void LeftBlock::PassProcessing(bool havePass) {
    if (!havePass) {
        Element::Release(premiumPurchasedLabel_);
        return;
    }
    // Keeps a repeated notice of the same pass from adding a second label on top of the first.
    if (!premiumPurchasedLabel_) {
        // Unlike the other labels it starts opaque, so it is seen at once when the pass is bought
        // with the column already on screen.
        premiumPurchasedLabel_ = Add<Label>(
            {"premiumPurchasedLabel", "center:0.014sh;middle:0.248sh;width:100%;z-index:15;color:#fff;"},
            ScreenHeight(0.038f), TextAlign::center);
        premiumPurchasedLabel_->SetTextByID("battlepass.purchased");
    }
}

void LeftBlock::Appear() {
    SimpleItemCanvas::Appear();
    TintIn(*freeIcon_);
    TintIn(*freeLabel_);
    TintIn(*premiumIcon_);
    TintIn(*premiumLabel_);
    // The strips, the glow and the dividing line do not rest at full white, so each is given the
    // colour to stop at.
    TintIn(*freeLabelBack_, kLabelBack);
    TintIn(*premiumLabelBack_, kLabelBack);
    TintIn(*premiumGlow_, kGlow);
    TintIn(*dividingLine_, kColumnBorder);
    if (premiumPurchasedLabel_) {
        TintIn(*premiumPurchasedLabel_);
    }
}

void LeftBlock::Desappear() {
    SimpleItemCanvas::Desappear();
    TintOut(*freeIcon_);
    TintOut(*freeLabel_);
    TintOut(*premiumIcon_);
    TintOut(*premiumLabel_);
    TintOut(*freeLabelBack_);
    TintOut(*premiumLabelBack_);
    TintOut(*premiumGlow_);
    // The line is the one part here that is not white, so it fades to its own colour at zero
    // alpha.
    TintOut(*dividingLine_, WithAlpha(kColumnBorder, 0));
    if (premiumPurchasedLabel_) {
        TintOut(*premiumPurchasedLabel_);
    }
}

void LeftBlock::Remove() {
    SimpleItemCanvas::Remove();
    // Undoes the binding made in Created. Without it the progress would go on calling a column
    // that has left the screen.
    seasonProgress_->havePass.RemoveObserver(this, &LeftBlock::PassProcessing);
}

// Both labels are made without text; the status gets its first words from PassProcessing or
// UntakenProcess, the info line from PassProcessing alone.
Footer::Footer(Season& season, SeasonProgress& seasonProgress, BattlePassScreen& screenOwner)
    : season_(season), seasonProgress_(seasonProgress), screenOwner_(screenOwner) {
    Style("width:100%;height:0.14sh;bottom:0px;").SetName("Footer");
    premiumPassStatus_ =
        Add<Label>({"premiumPassStatus", "c:0sh;top:0.016sh;w:100%;z-index:2;color:#b8b8b800;"},
                   ScreenHeight(0.032f), TextAlign::center);
    premiumPassInfo_ = Add<Label>({"premiumPassInfo", "c:0sh;top:0.056sh;w:100%;z-index:2;color:#b8b8b800;"},
                                  ScreenHeight(0.021f), TextAlign::center);
}

void Footer::Created() {
    Rect::Created();
    seasonProgress_->havePass.BindObserver(this, &Footer::PassProcessing);
    season_->complited.BindObserver(this, &Footer::SeasonComlitedProcess);
}

void Footer::PassProcessing(bool havePass) {
    premiumPassStatus_->SetTextByID(havePass ? "battlepass.premiumstatus.active"
                                             : "battlepass.premiumstatus.deactive");
    if (havePass) {
        premiumPassInfo_->SetText("");
    } else {
        premiumPassInfo_->SetTextByID("battlepass.premium.info");
    }
}

// Moves the footer into its closing phase, once. The offer of the pass is hidden, and from then on
// the number of rewards still to be taken decides what is shown.
void Footer::SeasonComlitedProcess(bool complited) {
    if (!complited || seasonEnded_) {
        return;
    }
    seasonEnded_ = true;
    premiumPassInfo_->Hide();
    seasonProgress_->readyRewardsCount.BindObserver(this, &Footer::UntakenProcess);
}

// Switches between two views and may go either way. With 2 rewards waiting, the notice is shown
// and the button, if there is one, fades out; when the last is taken and the count is 0, the
// notice is hidden and the button appears.
void Footer::UntakenProcess(int count) {
    if (count != 0) {
        premiumPassStatus_->Show();
        premiumPassStatus_->SetTextByID("battlepass.ended.rewards");
        if (finishButton_) {
            finishButton_->Desappear();
        }
        return;
    }
    premiumPassStatus_->Hide();
    // Made the first time that nothing is left to take, then kept and only shown or faded, so its
    // action is set once.
    if (!finishButton_) {
        finishButton_ = Add<LabelButton>({"finishButton", "t:0sh;c:0px;w:0.4sh;z-index:10;"},
                                         ButtonStyles::GreenButton(), 0.033f, "battlepass.finish", true);
        finishButton_->SetAction({this, &Footer::ButtonAction});
    }
    finishButton_->Appear();
}

void Footer::ButtonAction() {
    // The count is read again at the tap, so a reward that has become ready since the button
    // appeared stops the finish.
    if (seasonProgress_->readyRewardsCount != 0) {
        return;
    }
    // The warning is for a player without the pass who has reached kWarnFromProgress, and it comes
    // once. Owning the pass, having less progress or having seen the warning leads straight to the
    // finish.
    if (seasonProgress_->progress < kWarnFromProgress || seasonProgress_->havePass || warningShowed_) {
        FinishSeason();
        return;
    }
    // Set before the window opens, so if the player dismisses the warning, the next tap on the
    // button finishes the season without asking again.
    warningShowed_ = true;
    // Passes the number of full stages, without the 1 that the title adds: points for nine and a
    // half stages give 9 here, while the title shows stage 10.
    OpenWindow<LastChanse>(seasonProgress_->progress / SeasonProgress::kPointsPerStage,
                           Action{this, &Footer::FinishSeason});
}

// The answer brings the next season; until then nothing changes, and the screen has already gone. A screen
// that was on its way when the finish came stays, on the season that the player has left or is leaving; the
// server would refuse a second finish, and every command behind it would be undone.
void Footer::FinishSeason() {
    const std::span<const Ref<Command>> queued = CommandManager::instance()->commands();
    const bool leaving = std::ranges::any_of(queued, [](const Ref<Command>& command) {
        // The command shares its name with this method, and inside the class the bare name means
        // the method, so the command has to be written with its namespace.
        return dynamic_cast<Tavro::FinishSeason*>(command.get());
    });
    // The two tests cover different moments: the queue shows a finish that is still pending, and
    // the ids differ once the player's progress has moved on to another season.
    if (season_->id == seasonProgress_->seasonID && !leaving) {
        Send<Tavro::FinishSeason>(season_->id);
    }
    // The owner may be gone by the time the warning window calls back. If it is there, it closes
    // whether or not a command was sent just now.
    if (BattlePassScreen* screen = screenOwner_.get()) {
        screen->Close();
    }
}

void Footer::Appear() {
    TintIn(*premiumPassStatus_, kFooterText);
    premiumPassInfo_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop,
                                              Anim::Color(kFooterText));
    // The button exists only after a completed season with nothing left to take; before that there
    // are just the two labels to fade.
    if (finishButton_) {
        finishButton_->Appear();
    }
}

void Footer::Desappear() {
    TintOut(*premiumPassStatus_, WithAlpha(kFooterText, 0));
    premiumPassInfo_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStart,
                                              Anim::Color(WithAlpha(kFooterText, 0)));
    if (finishButton_) {
        finishButton_->Desappear();
    }
}

// Removes all three observers, although UntakenProcess is bound only once the season has
// completed. Any binding added to this class needs its counterpart here.
void Footer::Remove() {
    Rect::Remove();
    seasonProgress_->havePass.RemoveObserver(this, &Footer::PassProcessing);
    season_->complited.RemoveObserver(this, &Footer::SeasonComlitedProcess);
    seasonProgress_->readyRewardsCount.RemoveObserver(this, &Footer::UntakenProcess);
}

void BattlePassScreen::Open() {
    // Does nothing while this screen is the current one, so repeated calls do not stack copies of
    // it.
    if (!ScreenManager::Current<BattlePassScreen>()) {
        ScreenManager::TryPush<BattlePassScreen>();
    }
}

// The player must have a season by now, as Season is dereferenced without a test. season_ is
// looked up once and kept, which is what lets the footer notice later that the player's progress
// belongs to another season.
BattlePassScreen::BattlePassScreen()
    : CanvasScreen("BattlePassScreen", {.showBottomGradient = false, .topOffset = true}),
      season_(Season::Get(Player().Season->seasonID)),
      seasonProgress_(*Player().Season) {}

// The parts bind observers that reach into one another, so they are made once the screen is whole.
void BattlePassScreen::Created() {
    CanvasScreen::Created();
    TexturedRect& back = backCanvas();
    commenComponents_ = std::make_unique<CommonComponents>(back);
    title_ = back.Add<SeasonTitle>({"titleBack", ""}, *season_, *seasonProgress_);
    leftBlock_ = back.Add<LeftBlock>({"LeftBlock", ""}, *seasonProgress_);
    rewardsContainer_ = back.Add<RewardsContainer>({"scrollingZone", ""}, *season_, *seasonProgress_);
    // The footer is the only part that gets the screen itself, because finishing the season has to
    // close it.
    footer_ = back.Add<Footer>({"Footer", ""}, *season_, *seasonProgress_, *this);
}

// Uses each part without a test, so Created must have run first.
void BattlePassScreen::Appear() {
    CanvasScreen::Appear();
    rewardsContainer_->Appear();
    leftBlock_->Appear();
    title_->Appear();
    footer_->Appear();
    commenComponents_->Appear();
}

void BattlePassScreen::Desappear() {
    CanvasScreen::Desappear();
    rewardsContainer_->Desapear();
    leftBlock_->Desappear();
    title_->Desappear();
    footer_->Desappear();
    commenComponents_->Desappear();
}

void BattlePassScreen::Close() {
    ScreenManager::instance().PopCurrentScreen(this);
}

}  // namespace Tavro::UI::SeasonPass
