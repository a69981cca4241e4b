/*
 * Runs the window of a chest slot. The window observes the slot's State: each change removes the
 * current StateCanvas and makes the one for the new state, and an empty slot closes the window. A
 * canvas builds its buttons in Realise with the Create helpers of StateCanvas, and their actions
 * send commands for the slot instead of changing it here. Rewards for videos go through
 * WhenVideoWatched, and the slot is checked again before they are given, since it may have changed
 * while the video ran.
 */
#include "screens/rewards/chest_windows/slot_crate_window.h"

#include <fmt/core.h>

#include "commands/chest_commands.h"
#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "framework/ads/ads_provider.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game_ui/buttons/commertial_video_button.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/common/dialogs.h"
#include "screens/rewards/reveal/chest_reward_screens.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Home::Windows::Chests {
namespace {

using Advertisement::RewardedVideoProvider;
using Advertisement::VideoViewResult;

constexpr float kPriceRefreshSeconds = 10;
/// How often a video's reward waits for a screen change to end.
constexpr float kScreenWaitSeconds = 0.1f;
constexpr int kWarningZIndex = 700;
/// The dark plate under the video tip.
constexpr float kTipPlateOpacity = 1;

// Null while no ads provider is active, so callers have to check the result.
RewardedVideoProvider* Videos() {
    const Ref<Advertisement::AdsProvider>& active = Advertisement::AdsProvider::active();
    return active ? &active->Rewarded() : nullptr;
}

// Does nothing without a provider or when a video is ready already, so it can be called at any
// time.
void PrepareVideo() {
    if (RewardedVideoProvider* videos = Videos(); videos && !videos->CheckReady()) {
        videos->Prepare();
    }
}

/// The regular and the newcomer's chests only wait; the others can be opened for gold.
bool OnlyWaits(ChestType type) {
    return type == ChestType::random_regular || type == ChestType::newbie;
}

std::string GoldText(int cost) {
    return fmt::format("<icon>{}", cost);
}

}  // namespace

// The action area.

StateCanvas::StateCanvas(ChestSlot& slot)
    : slot_(slot),
      infoType_(slot.Chest.value().value().prefab->infoType()),
      crateDescription_(slot.Chest.value().value()) {
    // The slot must hold a chest when a canvas is made. The description is kept as a copy, which
    // lets ReadyCanvas::Take tell later whether the slot still holds the same chest.
    Style("size:100%;").SetName("stateCanvas");
}

// Realise is pure virtual here, and a base constructor can't reach the derived override; that is
// why the buttons are built in this later step.
void StateCanvas::Created() {
    Rect::Created();
    Realise();
}

// The window calls this when it fades out, but calls Remove when the state changes. Either may be
// what ends the canvas, so both cancel the price timer. Canvases without a gold button have an
// empty costUpdate_.
void StateCanvas::Desappear() {
    Timer::Cancel(costUpdate_);
}

void StateCanvas::Remove() {
    Rect::Remove();
    Timer::Cancel(costUpdate_);
}

// The button's main text is the time the chest takes to open; the call to start sits in the bottom
// label.
Ref<LabelButton> StateCanvas::CreateStartButton() {
    const auto button = Add<LabelButton>(
        {"StartOpenButton", "w:0.4sh;h:0.14sh;b:0.02sh;l:0.19sh;z-index:10;"}, ButtonStyles::BlueButton(),
        0.038f, ExpireTimer::GetOpenTime(crateDescription_.GetOpenTime(), true), false);
    button->AddBottomLabel(Localization::GetString("chest.window.startOpen"), 0.04f, ScreenHeight(0.04f),
                           ScreenHeight(0.05f), TextAlign::center, TextVAlign::middle);
    button->controller().SetClickSound(
        Engine::Resources::Load<Engine::AudioClip>("sound/gui/chestwindow_start_open_chest"));
    button->SetAction({this,
                       [this] {
                           // Checked at the press, not when the button is made, because another
                           // chest may have started opening in between. The player then gets a
                           // message and no command is sent.
                           if (Player().Chests->isAnyOpenning) {
                               OpenWindow<MessageWindow>(Localization::GetString("warningWindow.title"),
                                                         Localization::GetString("chest.warnwindow.info"))
                                   ->SetZIndex(kWarningZIndex);
                               return;
                           }
                           Send<BeginOpening>(*slot_);
                       }},
                      true);
    return button;
}

// Call it at most once per canvas: costUpdate_ holds one timer, and a second call would replace
// the reference to the first. The caller must store the result in forcedOpenButton_, which is
// where UpdateCost looks for it.
Ref<IconedLabelButton> StateCanvas::CreateGoldButton() {
    const Atlas& main = Atlas::Get("main");
    shownCost_ = slot_->forsedCost();
    const auto button = Add<IconedLabelButton>(
        {"ForcedOpenButton", "w:0.4sh;h:0.14sh;c:0sh;b:0.02sh;z-index:10;"}, ButtonStyles::GrimGold(),
        main["icon.coin.gold"], main["icon.coin.gold.inactive"], ColorFillingStyles::LightGold, 0.05f,
        std::to_string(shownCost_), 0.0f, -0.006f);
    button->AddLabel(Localization::GetString("chest.window.forceOpen"), 0.04f, ScreenHeight(0.04f),
                     ScreenHeight(0.05f), TextAlign::center, TextVAlign::middle);
    // With 100 gold and a cost of 120 the button starts inactive; UpdateCost can switch it on
    // later if the cost comes down.
    button->SetActive(Player().Consumables->Gold >= shownCost_, false);
    button->SetAction({this, &StateCanvas::ForcedOpen}, true);
    costUpdate_ = Timer::Repeat(kPriceRefreshSeconds, {this, &StateCanvas::UpdateCost},
                                "Chest window cost update timer");
    return button;
}

// Asks the slot for its cost again, because the one on the button may be up to ten seconds old.
void StateCanvas::ForcedOpen() {
    if (Player().Consumables->Gold >= slot_->forsedCost()) {
        // The command needs its namespace: inside this class the plain name means the method.
        Send<Tavro::ForcedOpen>(*slot_);
    }
}

// With 100 gold and a shown cost of 120, a fall to 100 activates the button, changes its text and
// makes 100 the shown cost. An unchanged cost returns early and leaves the button alone.
void StateCanvas::UpdateCost() {
    const int cost = slot_->forsedCost();
    if (cost == shownCost_ || !forcedOpenButton_) {
        return;
    }
    if (Player().Consumables->Gold >= cost) {
        forcedOpenButton_->SetActive(true, true);
    }
    forcedOpenButton_->SetLabelText(GoldText(cost));
    shownCost_ = cost;
}

// The button comes without a name or an action, because two canvases use it for different rewards
// and set both themselves.
Ref<CommertialVideoButton> StateCanvas::CreateVideoButton(std::string_view textKey) {
    const auto button = Add<CommertialVideoButton>({"", "w:0.4sh;h:0.14sh;r:0.19sh;b:0.02sh;z-index:10;"},
                                                   ButtonStyles::GreenButton(),
                                                   Localization::GetString(textKey), 0.04f, 0.9f);
    // Asks for a video as soon as the button exists, to give it time to get ready before the
    // press.
    PrepareVideo();
    return button;
}

void StateCanvas::WhenVideoWatched(Action reward, std::string placement) {
    RewardedVideoProvider* videos = Videos();
    // Without a ready video the press gives no reward and only asks for one to be prepared.
    if (!videos || !videos->CheckReady()) {
        PrepareVideo();
        return;
    }
    videos->Start({this,
                   [reward = std::move(reward)](VideoViewResult result) {
                       // Any other result ends here without a reward.
                       if (result == VideoViewResult::Complited) {
                           reward();
                       }
                   }},
                  std::move(placement));
}

Ref<LabelButton> StateCanvas::CreateTakeButton() {
    return Add<LabelButton>({"TakeRewardButton", "w:0.425sh;h:0.14sh;b:0.02sh;c:0sh;z-index:10;"},
                            ButtonStyles::GreenButton(), 0.04f, "chest.window.takeOpened", true);
}

// The window.

SlotCrateWindow::SlotCrateWindow(ChestSlot& slot) : CrateWindow(slot.Chest.value().value()), slot_(slot) {
    // Tells Desappear that there is an observer to remove. It is set before the bind, so it
    // already holds if the window goes away during the first notification.
    following_ = true;
    // The constructor makes no canvas itself; they all come from UpdateCanvas.
    slot_->State.BindObserver(this, &SlotCrateWindow::UpdateCanvas);
    if (chestDescription().prefab->infoType() == ChestType::random_regular && !Player().Season->havePass) {
        // The tip's teal, a shade lighter than the window's, stands out enough only from a ground darker than
        // the window's.
        tipPlate_ =
            windowCanvas().Add<TexturedRect>({"tipPlate", "w:84%;h:0.04sh;t:0.096sh;c:0sh;color:#fff0;"},
                                             Atlas::Get("chests")["chest.tip.plate"]);
        tipLabel_ = windowCanvas().Add<Label>({"tipLabel", "w:100%;t:0.1sh;c:0sh;color:#0A93B000;"},
                                              ScreenHeight(0.03f), TextAlign::center);
        // Slightly bolder letters, whose cores take the teal whole.
        tipLabel_->SDF_SetThreshold(0.1f, 0.38f).SetTextByID("chest.regular.tip");
    }
    Appear();
}

void SlotCrateWindow::UpdateCanvas(const BoxSlotState& state) {
    // The old canvas goes before the new one is made, or its buttons and price timer would live on
    // beside the new ones. It is removed at once, without a fade.
    if (stateCanvas_) {
        stateCanvas_->Remove();
        stateCanvas_ = {};
    }
    switch (state) {
        // Leaves before the Append below, as there is no canvas to add.
        case BoxSlotState::empty: Close(); return;
        case BoxSlotState::idle: stateCanvas_ = Make<StateCanvases::IdleCanvas>(*slot_); break;
        case BoxSlotState::opening: stateCanvas_ = Make<StateCanvases::OpenningCanvas>(*slot_); break;
        case BoxSlotState::blocked: stateCanvas_ = Make<StateCanvases::BlockedCanvas>(*slot_); break;
        case BoxSlotState::ready: stateCanvas_ = Make<StateCanvases::ReadyCanvas>(*slot_); break;
        default: return;
    }
    windowCanvas().Append(*stateCanvas_);
}

void SlotCrateWindow::Appear() {
    CrateWindow::Appear();
    // The plate and the label are made together, so one check covers both.
    if (tipLabel_) {
        tipPlate_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(kTipPlateOpacity));
        tipLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    }
}

void SlotCrateWindow::Desappear() {
    // The exchange clears the flag as it reads it, so a second call doesn't remove the observer
    // again. Letting go first also keeps a state change from building a new canvas in a window
    // that is fading out.
    if (std::exchange(following_, false)) {
        slot_->State.RemoveObserver(this, &SlotCrateWindow::UpdateCanvas);
    }
    CrateWindow::Desappear();
    if (stateCanvas_) {
        stateCanvas_->Desappear();
    }
    if (tipLabel_) {
        tipPlate_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
        tipLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    }
}

// The four states.

namespace StateCanvases {

void IdleCanvas::Realise() {
    startOpenButton_ = CreateStartButton();
    // A start button alone moves to the centre; otherwise it keeps its place at 0.19 from the left
    // and the gold button mirrors it at 0.19 from the right.
    if (OnlyWaits(infoType())) {
        startOpenButton_->Center(ScreenHeight(0));
    } else {
        forcedOpenButton_ = CreateGoldButton();
        forcedOpenButton_->Right(ScreenHeight(0.19f));
    }
    AppearAll(startOpenButton_, forcedOpenButton_);
}

void IdleCanvas::Desappear() {
    StateCanvas::Desappear();
    DesappearAll(startOpenButton_, forcedOpenButton_);
}

void OpenningCanvas::Realise() {
    openingTimer_ = Add<ExpireTimer>({"opening timer", "w:100%;h:0.1sh;m:0.25sh;c:-0.3sh;z-index:2;"}, false);
    openingTimer_->TextSetting(0.06f, TextAlign::center, TextVAlign::top);
    // Without a gold button the countdown takes the free place at the bottom centre.
    if (OnlyWaits(infoType())) {
        openingTimer_->Style("c:0sh;b:0.042sh;");
    } else {
        forcedOpenButton_ = CreateGoldButton();
        forcedOpenButton_->Width(ScreenHeight(0.45f));
    }
    openingTimer_->StartTimer(slot().ComplitionTime());
    // The finishing time can be corrected while the window is open, and the countdown then starts
    // again from the new time. The check keeps a correction from reviving a countdown that was
    // stopped, as Remove does.
    slot().complitionTimeCorrected.Subscribe(this, [this] {
        if (!openingTimer_->isTimerStopped()) {
            openingTimer_->StartTimer(slot().ComplitionTime());
        }
    });
    AppearAll(openingTimer_, forcedOpenButton_);
}

void OpenningCanvas::Desappear() {
    StateCanvas::Desappear();
    DesappearAll(forcedOpenButton_, openingTimer_);
}

void OpenningCanvas::Remove() {
    // Null if the canvas is removed before Realise has made the timer.
    if (openingTimer_) {
        openingTimer_->StopTimer();
    }
    StateCanvas::Remove();
}

void BlockedCanvas::Realise() {
    // OnlyWaits isn't asked here: a blocked regular chest does get a gold button, next to the one
    // for a video.
    switch (infoType()) {
        case ChestType::newbie:
            waitLabel_ = Add<Label>({"waitLabel", "c:0sh;b:0.15sh;opacity:0;"}, ScreenHeight(0.05f),
                                    TextAlign::center, TextVAlign::middle);
            waitLabel_->SetTextByID("chest.wait");
            FadeToOpaque(*waitLabel_);
            // Returns past AppearAll, as this case has no buttons and the label is already fading
            // in.
            return;
        case ChestType::random_regular: {
            openForAds_ = CreateVideoButton("chest.window.adsOpen");
            openForAds_->SetName("OpenForAdsButton");
            openForAds_->Width(ScreenHeight(0.45f)).Right(ScreenHeight(0.2f));
            openForAds_->SetAction({this, &BlockedCanvas::OpenForAds}, true);
            forcedOpenButton_ = CreateGoldButton();
            forcedOpenButton_->Width(ScreenHeight(0.45f)).Left(ScreenHeight(0.2f));
            break;
        }
        default:
            forcedOpenButton_ = CreateGoldButton();
            forcedOpenButton_->Width(ScreenHeight(0.45f));
            break;
    }
    AppearAll(openForAds_, forcedOpenButton_);
}

void BlockedCanvas::OpenForAds() {
    WhenVideoWatched({this,
                      [this] {
                          // The slot may have opened or gone while the video ran.
                          const BoxSlotState state = slot().State;
                          // A ready or empty slot has no wait left to skip, so nothing is sent.
                          // Idle and opening count as well, because the slot may have left the
                          // blocked state during the video.
                          if (state == BoxSlotState::blocked || state == BoxSlotState::idle ||
                              state == BoxSlotState::opening) {
                              Send<AdsOpen>(slot());
                          }
                      }},
                     "chestOpen");
}

void BlockedCanvas::Desappear() {
    StateCanvas::Desappear();
    DesappearAll(openForAds_, forcedOpenButton_);
    if (waitLabel_) {
        waitLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    }
}

void ReadyCanvas::Realise() {
    takeRewardButton_ = CreateTakeButton();
    takeRewardButton_->SetAction({this,
                                  [this] {
                                      // A press during a screen change is dropped here; Take would
                                      // otherwise wait and try again.
                                      if (ScreenManager::AllowChange()) {
                                          Take(false);
                                      }
                                  }},
                                 true);
    if (crateDescription().type == ChestType::random_regular) {
        // With the pass the one button already promises the double reward, so no video is offered.
        // Without it the button moves left to make room for the video button.
        if (Player().Season->havePass) {
            takeRewardButton_->SetLabelText(Localization::GetString("chest.window.takeOpened") + "\n X2");
        } else {
            takeRewardButton_->Left(ScreenHeight(0.19f));
            takeRewardForAds_ = CreateVideoButton("chest.window.adsDouble");
            takeRewardForAds_->SetName("TakeForAdsButton");
            takeRewardForAds_->SetAction({this, &ReadyCanvas::TakeForAds}, true);
        }
    }
    AppearAll(takeRewardButton_, takeRewardForAds_);
}

void ReadyCanvas::Desappear() {
    StateCanvas::Desappear();
    DesappearAll(takeRewardButton_, takeRewardForAds_);
}

void ReadyCanvas::TakeForAds() {
    // Checked before the video starts, so none is begun in the middle of a screen change.
    if (ScreenManager::AllowChange()) {
        WhenVideoWatched({this, [this] { Take(true); }}, "chestX2");
    }
}

// After a video the slot may have been taken meanwhile, and a screen may be coming or going: the reveal then
// waits for it.
void ReadyCanvas::Take(bool byAds) {
    // Runs again on each retry, so waiting ends by itself once the chest is taken or replaced by
    // another.
    if (slot().State != BoxSlotState::ready || slot().Chest.value() != crateDescription()) {
        return;
    }
    if (!ScreenManager::AllowChange()) {
        // If a screen change has 0.35 seconds left, the retries at 0.1, 0.2 and 0.3 wait again and
        // the one at 0.4 goes through. byAds is carried along so the doubling isn't lost.
        Timer::Once(kScreenWaitSeconds, {this, [this, byAds] { Take(byAds); }}, "chest take wait timer");
        return;
    }
    const auto screen = ScreenManager::TryPush<Rewards::CommonChestsRewardScreen>(crateDescription(), false);
    const auto command = Make<TakeOpened>(slot(), screen, byAds);
    // Tied before Register, so an undo is covered from the moment the command is on its way.
    screen->CancelOnUndo(*command);
    command->Register();
}

}  // namespace StateCanvases
}  // namespace Tavro::UI::Home::Windows::Chests
