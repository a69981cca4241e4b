/*
 * Runs the hub's quest panel, which shows the quest box's bar, timer and main chest and unfolds to
 * reveal three quest slots. Observers bound in Created feed the upper part and are released in
 * Remove. An arrow tap or a vertical swipe leads to OpenPanel or ClosePanel, with inProcess_ and
 * fingerBuisy_ keeping one gesture from toggling twice. A tap frees these flags when the height
 * animation ends, a swipe when the finger lifts. The slots ask trySkipQuest for leave to skip, and
 * a refusal shows a tooltip with the remaining time.
 */
#include "screens/rewards/quests/quest_panel.h"

#include <cmath>

#include "framework/application.h"
#include "framework/localization.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/hub_buttons.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/widgets/item_canvas.h"
#include "game_ui/windows/canvas.h"
#include "screens/rewards/chest_windows/quest_crate_window.h"
#include "screens/rewards/quests/quest_box_progress.h"
#include "screens/rewards/quests/quest_slot_cards.h"
#include "ui/anim/tween.h"
#include "ui/gui.h"
#include "ui/input/finger_touch_state.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kGoldTop(1, 0.9765f, 0.7137f, 1);
constexpr Rgba kGoldBottom(0.8392f, 0.7804f, 0, 1);
/// Of the screen's height: a finger must travel this far for a swipe.
constexpr float kSwipeShare = 0.025f;
constexpr Rgba kSlotsGround(0.004f, 0.12f, 0.16f, 0.92f);
constexpr float kArrowOpenedMiddle = -0.008f;
constexpr float kArrowClosedMiddle = -0.005f;
// The tooltip's plate, in screen heights; it widens for a text that runs longer, keeping the margins.
constexpr float kTooltipWidth = 0.42f;
constexpr float kTooltipHeight = 0.07f;
constexpr float kTooltipMargins = 0.06f;
// One row for each slot block, 0.21 apart. The constructor indexes this by slot, so a further slot
// needs a further entry.
constexpr std::string_view kSlotStyles[] = {"top:0.21sh;center:0sh;", "top:0.42sh;center:0sh;",
                                            "top:0.63sh;center:0sh;"};

}  // namespace

QuestPanel::QuestPanel()
    : MainMenuCanvas(CanvasStyle::largeBlack),
      opacityCurve_(Common::CurveDeserealize("0:0:7:7;0.25:1:0:0;0.75:1:0:0;1:0:-7:-7")),
      questManager_(*Player().QuestManager),
      questBox_(*Player().QuestManager->questBox) {
    Style("width:0.744sh;height:0.188sh;z-index:50;");
    SetName("QuestPanel");

    title_ = fades.Add(Add<Label>({"title", "top:0.008sh;left:0.02sh;width:100%;"}, ScreenHeight(0.038f)));
    title_->SetTextByID("main.questpanel.title");
    title_->SetColorFilling(kGoldTop, kGoldBottom).SDF_SetThreshold(0.1f, 0.52f);

    timer_ = Add<ExpireTimer>({"questTimer", "top:0.015sh;right:0.24sh;width:0.2sh;height:0.05sh;"}, true);
    timer_->TextSetting(0.027f, TextAlign::right, TextVAlign::top);

    chestRect_ = Add<Rect>({"chestRect", "top:0sh;right:0sh;width:100%;height:0.188sh;"});
    mainChest_ = chestRect_->Add<LargeCrateIcon>({"mainChest", "middle:-0.003sh;center:0.261sh;"},
                                                 ChestType::quest_main, 1.0f);
    // The last stage is looked up at the tap, and it is the one that the bar's icons leave out.
    mainChest_->SetAction(
        {this, [this] { OpenWindow<Home::Windows::Chests::QuestCrateWindow>(*questBox_->stages.back()); }});
    chestAddIcon_ = Add<TexturedRect>({"chestAddIcon", "z-index:20;"});
    chestAddIcon_->Hide();
    fades.AddOpacity(*chestAddIcon_);

    progressBar_ = Add<ChestQuestProgressBar>({"progressBar", "top:0.077sh;center:-0.1sh;"}, *questBox_);
    CreateArrow();
    // The hub's blocks under the opened panel would show through its glass.
    slotsGround_ = Add<TexturedRect>({"slotsGround", "top:0.19sh;center:0sh;width:0.73sh;height:0.615sh;"});
    slotsGround_->SetColor(kSlotsGround).Hide();
    for (std::size_t i = 0; i < questSlots_.size(); ++i) {
        // The block is handed the check as a callback, so the cooldown and its tooltip stay in the
        // panel.
        questSlots_[i] = Add<QuestSlotBlock>({"", kSlotStyles[i]}, *questManager_->slots.at(i),
                                             [this] { return trySkipQuest(); });
        questSlots_[i]->SetName("QuestSlotBlock " + std::to_string(i + 1));
        // The panel starts closed; OpenPanel shows the blocks.
        questSlots_[i]->Hide();
    }
}

void QuestPanel::CreateArrow() {
    holder_openPanelButton_ =
        Add<Rect>({"holder.openPanelButton", "c:0sh;b:0.003sh;w:0.1sh;h:0.04sh;z-index:10;"});
    // This touch area is wider than the button, 0.15 against 0.12, and must exist before
    // BindEventAdapter below.
    openPanelButtonRect_ = Add<Rect>({"openPanelButtonRect", "c:0sh;b:-0.03sh;w:0.15sh;h:0.08sh;z-index:4;"});
    openPanelButtonRect_->SetOuter(owner().rootNode());
    openPanelButton_ = holder_openPanelButton_->Add<OpenQuestPanelButton>(
        {"OpenQuestPanelButton", "w:0.12sh;h:0.08sh;c:0sh;b:-0.034sh;z-index:10;"});
    openPanelButton_->SetIconMPos(kArrowClosedMiddle);
    openPanelButton_->BindEventAdapter(*openPanelButtonRect_);
    openPanelButton_->SetAction({this, &QuestPanel::ArrowTapped});
    OnFingerDown({this, &QuestPanel::FingerDown});
}

void QuestPanel::Created() {
    MainMenuCanvas::Created();
    BindData();
}

void QuestPanel::BindData() {
    // Read before the observers are bound, because ShowBoxProgress divides by it. It is read once,
    // so a later change of the last stage's count wouldn't reach the bar.
    maxCount_ = questBox_->stages.back()->count();
    questManager_->expireTime.BindObserver(this, [this](const int& time) { timer_->StartTimer(time); });
    questBox_->progress.BindObserver(this, &QuestPanel::ShowBoxProgress);
    questBox_->stages.back()->state.BindObserver(this, &QuestPanel::ShowMainChestState);
}

void QuestPanel::ShowBoxProgress(const int& progress) {
    progressBar_->SetValue(StageShare(progress, maxCount_));
}

void QuestPanel::ShowMainChestState(const QuestBoxStageState& state) {
    const Atlas& main = Atlas::Get("main");
    switch (state) {
        case QuestBoxStageState::available:
            chestAddIcon_->SetSprite(main["attention.stroke"]).Style("top:0.01sh;right:0.01sh;").Show();
            break;
        case QuestBoxStageState::taked:
            chestAddIcon_->SetSprite(main["checkbox.mark"]).Style("top:0.08sh;right:0.09sh;").Show();
            break;
        case QuestBoxStageState::unavailable: chestAddIcon_->Hide(); break;
    }
}

void QuestPanel::ArrowTapped() {
    if (inProcess_) {
        return;
    }
    // Set before the toggle, so that further taps and touches are refused until the end of the
    // animation calls FreeGestures.
    inProcess_ = fingerBuisy_ = true;
    opened_ ? ClosePanel(true) : OpenPanel(true);
}

void QuestPanel::FingerDown(Element& /*sender*/, UIEvent& event) {
    // One finger is followed at a time; a second touch is ignored until the first has ended.
    if (inProcess_ || fingerBuisy_ || !event.touchState()) {
        return;
    }
    fingerBuisy_ = true;
    event.touchState()->onUpdate.Subscribe(this, &QuestPanel::FollowFinger);
    event.touchState()->onEnded.Subscribe(this, &QuestPanel::FingerEnded);
}

void QuestPanel::FollowFinger(FingerTouchState& finger) {
    // The touch can outlast the panel, so a late update must not start an animation on a removed
    // element.
    if (removed()) {
        return;
    }
    // On a screen 1000 high the finger must pass 25.
    const float swipeSize = kSwipeShare * GUI::screenHeight();
    const Vector2 offset = finger.position - finger.startPosition;
    if (std::abs(offset.x) > swipeSize) {
        // Sideways movement claims the gesture without toggling, so the rest of this touch is
        // ignored. It is tested first: with a limit of 25, a move of 30 across and 40 along y
        // neither opens nor closes the panel.
        inProcess_ = true;
    }
    if (inProcess_) {
        return;
    }
    if (opened_ && offset.y < -swipeSize) {
        // Later updates of the same finger now return early, so one swipe toggles once however far
        // it goes. FingerEnded clears the flag, which is why the toggle gets false.
        inProcess_ = true;
        ClosePanel(false);
    } else if (!opened_ && offset.y > swipeSize) {
        inProcess_ = true;
        OpenPanel(false);
    }
}

void QuestPanel::FingerEnded(FingerTouchState& /*finger*/) {
    FreeGestures();
}

void QuestPanel::FreeGestures() {
    inProcess_ = fingerBuisy_ = false;
}

void QuestPanel::PointArrow(bool opened, float middle) {
    openPanelButton_->SetIconMPos(middle);
    // FlipIcon only reverses the picture, so arrowFlipped_ remembers which way it points and a
    // repeated call with the same state leaves it alone.
    if (arrowFlipped_ != opened) {
        arrowFlipped_ = opened;
        openPanelButton_->FlipIcon();
    }
}

void QuestPanel::OpenPanel(bool resetFlags) {
    opened_ = true;
    PointArrow(true, kArrowOpenedMiddle);
    for (Element* slot : SlotParts()) {
        // A recent ClosePanel may still have its delayed Hide running on these parts; left alone,
        // it would hide them again in the opened panel.
        slot->StopAnimation();
        slot->Show();
    }
    openPanelButton_->SetBlinking(false);
    Animate(kToggleSeconds,
            {this,
             [this, resetFlags] {
                 if (resetFlags) {
                     FreeGestures();
                 }
             }},
            Anim::Height(kOpenedHeight));
    // Raised as the movement begins, not when it ends, so listeners can move along with the panel.
    onToggle.Raise(true);
}

void QuestPanel::ClosePanel(bool resetFlags) {
    opened_ = false;
    PointArrow(false, kArrowClosedMiddle);
    for (Element* slot : SlotParts()) {
        slot->StopAnimation();
        // Nothing is animated here: the call serves as a delay, so the slots stay visible while
        // the panel begins to fold.
        slot->Animate(kSlotsHideSeconds, {this, [slot] { slot->Hide(); }});
    }
    Animate(kToggleSeconds,
            {this,
             [this, resetFlags] {
                 if (resetFlags) {
                     FreeGestures();
                 }
                 // Waits for the panel to finish closing, so the arrow doesn't blink during the
                 // movement.
                 TrySetOpenPanelButtonToBlinking();
             }},
            Anim::Height(kClosedHeight));
    onToggle.Raise(false);
}

// The dark ground belongs with the three slots, so opening and closing treat the four alike.
std::array<Element*, 4> QuestPanel::SlotParts() const {
    return {slotsGround_.get(), questSlots_[0].get(), questSlots_[1].get(), questSlots_[2].get()};
}

void QuestPanel::Activation() {
    if (!opened_) {
        TrySetOpenPanelButtonToBlinking();
    }
}

// Blinks when at least one slot holds a finished task; an empty slot or a task with id 0 doesn't
// count. It only turns blinking on, and OpenPanel turns it off.
void QuestPanel::TrySetOpenPanelButtonToBlinking() {
    for (const Ref<QuestSlot>& slot : questManager_->slots) {
        const Ref<QuestTask>& task = slot->activeTask.value();
        if (task && task->id != QuestTaskID{0} && task->complited) {
            openPanelButton_->SetBlinking(true);
            return;
        }
    }
}

bool QuestPanel::trySkipQuest() {
    // True from the very moment the time is reached: with nextSkipTime 500, a server time of 440
    // leaves 60 and refuses, while 500 leaves 0 and allows.
    if (questManager_->nextSkipTime - Application::serverTime() <= 0) {
        return true;
    }
    showCooldownTooltip();
    return false;
}

void QuestPanel::showCooldownTooltip() {
    // Sets the flag and tests its old value in one step, so repeated refusals don't stack tooltips
    // while one is up.
    if (std::exchange(cooldownTooltipIsShown_, true)) {
        return;
    }
    // It floats over the slots' texts, on the plate of every tooltip, which fades with it.
    cooldownTooltip_ = Add<TooltipPlate>({"cooldownTooltip", "bottom:0.1sh;center:0sh;z-index:60;"},
                                         kTooltipWidth, kTooltipHeight);
    cooldownTooltip_->Fade(0);
    cooldownTooltipLabel_ = cooldownTooltip_->Add<Label>(
        {"cooldownTooltipLabel", "c:0sh;m:0sh;w:100%;h:100%;z-index:5;color:#fff0;"}, ScreenHeight(0.036f),
        TextAlign::center, TextVAlign::middle);
    KeepPlateUnder(*cooldownTooltipLabel_, *cooldownTooltip_, kTooltipMargins);
    // The remaining time is written once, so it doesn't count down while the tooltip is up.
    cooldownTooltipLabel_->SetText(Localization::GetFormatetString(
        "main.questpanel.cooldowntooltip", ExpireTimer::GetTimerString(questManager_->nextSkipTime)));
    // The curve turns the animation's progress into one opacity for plate and text, so a single
    // tween covers both fading in and fading out.
    const auto fade = [this](Element&, float progress) {
        const float share = opacityCurve_.Evaluate(progress);
        cooldownTooltip_->Fade(share);
        cooldownTooltipLabel_->SetOpacity(share);
    };
    cooldownTooltip_->Animate(kTooltipSeconds,
                              {this,
                               [this] {
                                   // The label lies inside the plate, so its reference is dropped
                                   // before the plate is released. The flag comes last, when a new
                                   // tooltip can be built.
                                   cooldownTooltipLabel_ = nullptr;
                                   Element::Release(cooldownTooltip_);
                                   cooldownTooltipIsShown_ = false;
                               }},
                              Anim::Bottom(0.2f), Tween(fade));
}

void QuestPanel::Appear() {
    MainMenuCanvas::Appear();
    timer_->Appear();
    progressBar_->Appear();
    mainChest_->Appear(kFadeSeconds);
    openPanelButton_->Appear();
}

void QuestPanel::Desappear() {
    MainMenuCanvas::Desappear();
    timer_->Desappear();
    progressBar_->Desappear();
    mainChest_->Desappear();
    openPanelButton_->Desappear();
}

void QuestPanel::Remove() {
    // Undoes the three bindings of BindData; an observer added there needs its removal here, since
    // the quest data isn't owned by the panel alone.
    MainMenuCanvas::Remove();
    questManager_->expireTime.RemoveObserver(this);
    questBox_->progress.RemoveObserver(this);
    questBox_->stages.back()->state.RemoveObserver(this);
}

}  // namespace Tavro::UI
