/*
 * Runs a championship's screen with two tabs, the main one, whose canvas follows the
 * championship's state, and the rewards. Created binds the screen to the championship; from then
 * on ChangeState picks the main canvas through SetCanvas, directly the first time and through
 * ReplaceCanvas later. Tab buttons and state changes both hide the old content, show the waiting
 * icon and bring in the new content from a timer. The flag rewardsShown_ tells the two paths which
 * tab is open, and Remove cancels the timers and unbinds the events.
 */
#include "screens/championships/championship_screen.h"

#include <fmt/core.h>

#include "commands/meta/championship.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/icon_button.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/waiting_icon.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/championships/active_canvas.h"
#include "screens/championships/rating_screen.h"
#include "screens/championships/reglament_canvases.h"
#include "screens/championships/request_canvas.h"
#include "screens/championships/rewards_canvas.h"
#include "screens/championships/timer_tile.h"
#include "ui/anim/key_frames.h"
#include "ui/sprites/atlas.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::UI::Events {
namespace {

// The tab buttons' centres, which the underline shares, so it always stops under a button.
constexpr float kMainTabCenter = -0.2f;
constexpr float kRewardsTabCenter = 0.2f;

}  // namespace

ChampionshipScreen::ChampionshipScreen(Championship& championship)
    : CanvasScreen("championshipScreen", {.showBottomGradient = true, .topOffset = true}),
      championship_(championship) {
    SetTransitionTimerNames("Championship Screen.Activation TIMER", "Championship Screen.Deactivation TIMER");
    CreateComponents();
}

void ChampionshipScreen::CreateComponents() {
    timerTile_ = backCanvas().Add<ChampionshipTimerTile>({"", "l:0sh;t:0.045sh;"});
    rewardsCanvas_ = backCanvas().Add<RewardsCanvas>({"", "size:100%;"}, *championship_);
    rewardsCanvas_->Hide();
    // These two canvases serve only the time before the start and live as long as the screen. For
    // a later state they stay null, and SetCanvas and Preregistred check for that.
    if (championship_->state.value() <= ChampinshipState::prepreparation) {
        lobbyReglamentCanvas_ = MakeHidden<LobbyReglamentCanvas>();
        requestCanvas_ = MakeHidden<RequestCanvas>();
    }
    mainBtn_ = AddTabButton("mainBtn", kMainTabCenter, "events.champs.button.regulations");
    mainBtn_->SetAction({this, &ChampionshipScreen::ShowMainTab});
    rewardsBtn_ = AddTabButton("rewardsBtn", kRewardsTabCenter, "events.champs.button.rewards");
    rewardsBtn_->SetAction({this, &ChampionshipScreen::ShowRewardsTab});
    headButtonsLine_ =
        backCanvas().Add<StretchHorizontal>({"headButtonsLine", "w:0.415sh;t:0.15sh;z-index:10;"},
                                            ScreenHeight(0.04f), Atlas::Get("main")["button.underline"], 24);
    headButtonsLine_->SetColor(0.4862f, 0.8784f, 0.9411f, 0);
    headButtonsLine_->Center(ScreenHeight(kMainTabCenter));
    loading_ = backCanvas().Add<Helpers::WaitingIcon>({"loading", "c:0sh;m:0sh;z-index:10;"}, 0.1f);
}

// The canvas is made hidden, so it can't be seen until its caller shows it and makes it appear.
template <class T>
Ref<T> ChampionshipScreen::MakeHidden() {
    const Ref<T> canvas = backCanvas().Add<T>({"", "size:100%;"}, *championship_);
    canvas->Hide();
    return canvas;
}

Ref<LabelButton> ChampionshipScreen::AddTabButton(std::string_view name, float center, std::string_view key) {
    const Ref<LabelButton> button = backCanvas().Add<LabelButton>(
        {name, fmt::format("w:0.4sh;h:0.134sh;t:0.035sh;c:{}sh;z-index:10;", center)},
        ButtonStyles::BlueButton(), 0.04f, key, true);
    return button;
}

void ChampionshipScreen::Created() {
    CanvasScreen::Created();
    // A player who has already preregistered needs no watching: SetCanvas reads the value and
    // picks the request tab itself.
    if (championship_->state.value() <= ChampinshipState::prepreparation &&
        !championship_->playerPreregistred.value()) {
        championship_->playerPreregistred.BindObserver(this, &ChampionshipScreen::Preregistred);
    }
    championship_->state.BindObserver(this, &ChampionshipScreen::ChangeState);
    championship_->onForcedEnded.Subscribe(this, &ChampionshipScreen::ChampionatForcedEnded);
}

void ChampionshipScreen::ChangeState(const ChampinshipState& state) {
    // The tile counts to the start while it lies ahead, and to the end from then on. With a start
    // at 1000 and an end at 1600, a server time of 999 gives 1000, and 1000 gives 1600.
    const int now = Application::serverTime();
    timerTile_->UpdateStatus(
        state, now < championship_->startTime ? championship_->startTime : championship_->endTime());
    // The table button is made once, at the first state past prepreparation; the null check keeps
    // later states from adding another.
    if (state > ChampinshipState::prepreparation && !tableBtn_) {
        CreateTableButton();
    }
    // With no canvas yet there is nothing to fade out, so the first one comes in at once, without
    // the waiting icon. If SetCanvas finds none for this state, the pointer stays null and the
    // next state takes this path again.
    if (!currentTabCanvas_) {
        if (SetCanvas(state)) {
            currentTabCanvas_->Show();
            currentTabCanvas_->Appear();
        }
        return;
    }
    ReplaceCanvas(state);
}

// Chooses the canvas for a state and stores it in currentTabCanvas_, without showing it; returns
// false when the state has none. madeCanvas_ holds the canvas built for one state, so it is
// released here before the next is built, while the lobby and request canvases are kept.
bool ChampionshipScreen::SetCanvas(ChampinshipState state) {
    const bool takesPart = championship_->playerParticipant().has_value();
    Element::Release(madeCanvas_);
    switch (state) {
        case ChampinshipState::prepreparation:
            if (!lobbyReglamentCanvas_ || !requestCanvas_) {
                return false;  // it was built for a state past this one
            }
            // Either sign is enough: a recorded preregistration, or an entry among the
            // participants.
            if (championship_->playerPreregistred.value() || takesPart) {
                currentTabCanvas_ = requestCanvas_;
            } else {
                currentTabCanvas_ = lobbyReglamentCanvas_;
                lobbyReglamentCanvas_->onSuccessPreregistration.Subscribe(
                    this, &ChampionshipScreen::RenameMainButton);
            }
            return true;
        case ChampinshipState::active:
            // ActiveCanvas throws for a player without an entry, so takesPart has to be tested
            // before it is made. Both branches are converted to the base type because the
            // conditional operator needs one common type.
            madeCanvas_ = takesPart ? Ref<ChampionshipTabCanvas>(MakeHidden<ActiveCanvas>())
                                    : Ref<ChampionshipTabCanvas>(MakeHidden<BlockedReglamentCanvas>());
            break;
        case ChampinshipState::ended:
        case ChampinshipState::removed:
            madeCanvas_ = takesPart ? Ref<ChampionshipTabCanvas>(MakeHidden<EndedReglamentCanvas>())
                                    : Ref<ChampionshipTabCanvas>(MakeHidden<BlockedReglamentCanvas>());
            break;
        default: return false;
    }
    currentTabCanvas_ = madeCanvas_;
    return true;
}

void ChampionshipScreen::ReplaceCanvas(ChampinshipState state) {
    if (state < ChampinshipState::prepreparation || state > ChampinshipState::removed) {
        return;
    }
    // A reference of its own keeps the old canvas alive, as SetCanvas releases madeCanvas_ and
    // points currentTabCanvas_ elsewhere.
    const Ref<ChampionshipTabCanvas> old = currentTabCanvas_;
    // Read before Hide below, which would make it false. It tells the timer whether the player was
    // looking at this tab and so whether the new canvas should fade in.
    const bool wasVisible = old->realVisible();
    if (wasVisible) {
        old->Desappear();
        ShowLoading();
    }
    // Renaming is tied to the lobby canvas being the current one; SetCanvas subscribes again if it
    // picks that canvas once more.
    if (old == lobbyReglamentCanvas_) {
        lobbyReglamentCanvas_->onSuccessPreregistration.Unsubscribe(this,
                                                                    &ChampionshipScreen::RenameMainButton);
    }
    // A canvas made for the state before is removed with the next one's making, which cuts its fade short.
    old->Hide();
    if (!SetCanvas(state)) {
        return;
    }
    // If the state changes again during the wait, the earlier timer is dropped and only the newest
    // one brings in a canvas.
    Timer::Cancel(stateTimer_);
    stateTimer_ = Timer::Once(kTabSwitchTime,
                              {this,
                               [this, wasVisible] {
                                   stateTimer_ = nullptr;
                                   currentTabCanvas_->Show();
                                   HideLoading({this, [this, wasVisible] {
                                                    // rewardsShown_ is read here, after the waiting
                                                    // icon's animation, because the player may have
                                                    // changed tabs meanwhile. With the rewards open the
                                                    // new canvas is not faded in, and ShowMainTab does
                                                    // that when he returns.
                                                    if (wasVisible && !rewardsShown_) {
                                                        currentTabCanvas_->Appear();
                                                    }
                                                }});
                               }},
                              "championship tabs waiting timer");
}

void ChampionshipScreen::CreateTableButton() {
    tableBtn_ = backCanvas().Add<IconButton>({"tableBtn", "w:0.13sh;h:0.13sh;t:0.035sh;r:0.05sh;z-index:10;"},
                                             ButtonStyles::BlueButton(),
                                             Atlas::Get("main")["rating.icon.large"] * 1.25f, 0.04f);
    tableBtn_->SetAction({this, &ChampionshipScreen::OpenRating});
    // The button appears by itself, as it may be made when the screen's own Appear has already
    // run.
    tableBtn_->Appear();
}

void ChampionshipScreen::OpenRating() {
    // Kept so that ChampionatForcedEnded can recognise this screen's own table on top of the
    // stack.
    rating_ = ScreenManager::TryPush<ChampionshipRatingScreen>(*championship_);
}

// The flag and the underline change at once, and the content follows after kTabSwitchTime.
// Cancelling the pending timer first lets the last of several quick taps win: the other tab's
// content then never comes in.
void ChampionshipScreen::ShowRewardsTab() {
    Timer::Cancel(waitingTimer_);
    rewardsShown_ = true;
    MoveLine(*rewardsBtn_);
    if (currentTabCanvas_) {
        currentTabCanvas_->Hide();
    }
    ShowLoading();
    waitingTimer_ = Timer::Once(kTabSwitchTime,
                                {this,
                                 [this] {
                                     waitingTimer_ = nullptr;
                                     rewardsCanvas_->Show();
                                     rewardsCanvas_->Appear();
                                     HideLoading();
                                 }},
                                "championship tabs waiting timer");
}

// The counterpart of ShowRewardsTab, sharing its timer. currentTabCanvas_ is read when the timer
// fires and not at the tap, so a state change during the wait brings in the new canvas.
void ChampionshipScreen::ShowMainTab() {
    Timer::Cancel(waitingTimer_);
    rewardsShown_ = false;
    MoveLine(*mainBtn_);
    rewardsCanvas_->Hide();
    ShowLoading();
    waitingTimer_ = Timer::Once(kTabSwitchTime,
                                {this,
                                 [this] {
                                     waitingTimer_ = nullptr;
                                     HideLoading();
                                     if (currentTabCanvas_) {
                                         currentTabCanvas_->Show();
                                         currentTabCanvas_->Appear();
                                     }
                                 }},
                                "championship tabs waiting timer");
}

// A slide still under way is stopped first, so that two don't pull the line to different places.
// The slide lasts as long as the wait for the content, so both finish together.
void ChampionshipScreen::MoveLine(const LabelButton& button) {
    headButtonsLine_->StopAnimation();
    headButtonsLine_->Animate(
        kTabSwitchTime, Anim::Center(&button == rewardsBtn_.get() ? kRewardsTabCenter : kMainTabCenter));
}

void ChampionshipScreen::ShowLoading() {
    loading_->Show();
    loading_->Appear();
    loading_->StartWaitingAnimation();
}

// The icon is hidden only when its closing animation is over, and afterAnim runs after that. It is
// captured by value because this method has returned by then.
void ChampionshipScreen::HideLoading(Action afterAnim) {
    loading_->StopWaitingAnimation({this, [this, afterAnim] {
                                        loading_->Hide();
                                        afterAnim();
                                    }});
}

// Moves the player from the regulations to his request as soon as the preregistration is recorded.
// A false value, a screen built without the request canvas, or a request canvas that is already
// current changes nothing.
void ChampionshipScreen::Preregistred(const bool& preregistred) {
    if (!preregistred || !requestCanvas_ || currentTabCanvas_ == requestCanvas_) {
        return;
    }
    // A visible tab is swapped on the spot, without the waiting icon. If it is hidden, for
    // instance behind the rewards, only the pointer changes below, and ShowMainTab shows the
    // request canvas later.
    if (currentTabCanvas_ && currentTabCanvas_->realVisible()) {
        currentTabCanvas_->Desappear();
        currentTabCanvas_->Hide();
        currentTabCanvas_ = requestCanvas_;
        requestCanvas_->Show();
        requestCanvas_->Appear();
        return;
    }
    currentTabCanvas_ = requestCanvas_;
}

void ChampionshipScreen::RenameMainButton() {
    mainBtn_->SetLabelText("events.champs.button.request", true);
}

void ChampionshipScreen::ChampionatForcedEnded() {
    // This screen leaves, or its own table above it; a screen that the player opened over them, such as the
    // shop, stays, and this one shows the ended championship once the player comes back to it.
    ScreenManager& manager = ScreenManager::instance();
    const Screen* current = &manager.currentScreen();
    if (current == this || current == rating_.get()) {
        manager.PopScreen();
    }
    // Opened after the pop, so the notice lies over the screen that the player is left with.
    OpenWindow<ChampionshipForcedEndedWindow>();
}

void ChampionshipScreen::Appear() {
    CanvasScreen::Appear();
    timerTile_->Appear();
    mainBtn_->Appear();
    rewardsBtn_->Appear();
    headButtonsLine_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    // While the rewards are open the main canvas is hidden, and it is left for ShowMainTab to
    // bring back.
    if (currentTabCanvas_ && !rewardsShown_) {
        currentTabCanvas_->Appear();
    }
}

void ChampionshipScreen::Desappear() {
    CanvasScreen::Desappear();
    timerTile_->Desappear();
    mainBtn_->Desappear();
    rewardsBtn_->Desappear();
    headButtonsLine_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    if (currentTabCanvas_) {
        currentTabCanvas_->Desappear();
    }
}

// Both timers' actions use the tabs and the waiting icon, so they are cancelled with the screen.
// The championship can outlast the screen, so its events are unbound as well.
void ChampionshipScreen::Remove() {
    CanvasScreen::Remove();
    Timer::Cancel(waitingTimer_);
    Timer::Cancel(stateTimer_);
    UnbindEvents();
}

// Must match what Created and SetCanvas bind: an event added there needs its line here. The lobby
// canvas is checked because it exists only on a screen built before the start.
void ChampionshipScreen::UnbindEvents() {
    if (lobbyReglamentCanvas_) {
        lobbyReglamentCanvas_->onSuccessPreregistration.Unsubscribe(this,
                                                                    &ChampionshipScreen::RenameMainButton);
    }
    championship_->playerPreregistred.RemoveObserver(this, &ChampionshipScreen::Preregistred);
    championship_->state.RemoveObserver(this, &ChampionshipScreen::ChangeState);
    championship_->onForcedEnded.Unsubscribe(this, &ChampionshipScreen::ChampionatForcedEnded);
}

ChampionshipForcedEndedWindow::ChampionshipForcedEndedWindow()
    : LargeTitledWindow("forcedEndedChampionshipWindow",
                        Localization::GetString("events.champs.status.ended"), 1.1f, 0.4f) {
    windowCanvas().SetName("forcedEndedChampionshipWindow");
    label_ = Add<Label>({"label", "w:100%;h:100%;c:0sh;m:0sh;color:#E2907A00;z-index:3;"},
                        Font::Get("Roboto"), ScreenHeight(0.04f), TextAlign::center, TextVAlign::middle);
    label_->SetTextByID("events.champs.forcedEnding");
}

}  // namespace Tavro::UI::Events
