/*
 * Draws one quest slot and swaps its card as the slot's observed values change. QuestSlotBlock
 * binds observers to the slot's task, cooldown and state; a task or wait to show first drops the
 * current card, then adds an ActiveTask or a SlotCooldown and calls its Appear. ActiveTask in turn
 * observes its task and trades the progress bar for the reward button once the task is done. Taps
 * travel back through the actions given to the card: replacing goes through the block, which asks
 * for permission first, and taking the reward goes straight to the slot.
 */
#include "screens/rewards/quests/quest_slot_cards.h"

#include "framework/localization.h"
#include "framework/timer.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/color_utils.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/indicators/progress_bar.h"
#include "game_ui/indicators/waiting_icon.h"
#include "game_ui/stack/home_gui.h"
#include "game_ui/widgets/iconed_label.h"
#include "ui/color_filling_style.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

// The style string in QuestSlotBlock's constructor repeats this width and height, so change both
// places together.
constexpr float kCardWidth = 0.725f;
constexpr float kCardHeight = 0.18f;
// Alpha 0 is the resting state of the shade; WaitingDelayOver fades it up to kShadeOpacity.
constexpr Rgba kShade(0.1f, 0.1f, 0.1f, 0);
constexpr float kShadeOpacity = 0.5f;
/// A refill that the server answers sooner shows no shade at all.
constexpr float kWaitingDelay = 0.5f;
constexpr float kShadeSeconds = 0.5f;

}  // namespace

// The labels and the title's plate start with a fully transparent colour, so a card that is added
// without a call of Appear shows none of its text.
ActiveTask::ActiveTask(QuestTask& task, Action replaceQuestAction, Action trySlotComplite)
    : Canvas(kCardWidth, kCardHeight, CanvasStyle::TransparentGradient),
      questTask_(task),
      replaceQuestAction_(std::move(replaceQuestAction)),
      trySlotComplite_(std::move(trySlotComplite)) {
    const Atlas& main = Atlas::Get("main");
    titleBack_ = Add<Panel>(
        {"titleBack",
         "top:0sh;center:0sh;width:100%;height:0.048sh;pixel-correction:0.003,0.003,0,0.003#sh;color:#fff0;"},
        ScreenHeight(0.005f), main["block.quest.title.gradient.back"], 5);
    title_ = titleBack_->Add<Label>({"title Label", "top:0.005sh;left:0.022sh;width:100%;color:#fff0;"},
                                    ScreenHeight(0.03f));
    title_->SetTextByID(task.titleID());
    description_ =
        Add<Label>({"description Label", "m:0sh;l:0.02sh;w:0.59sh;color:#fff0;"}, Font::Get("Roboto"),
                   ScreenHeight(0.022f), TextAlign::center, TextVAlign::middle);
    ShowDescription();

    expLabel_ = Add<IconedLabel>({"expLabel", "top:0.06sh;left:0.62sh;width:100%;color:#fff0;"},
                                 main["icon.star"], -0.001f, ScreenHeight(0.032f));
    expLabel_->SetColorFilling(ColorFillingStyles::LightSilver);
    expLabel_->SetIconedText("<icon>" + std::to_string(task.rewardExpa));
    silverLabel_ = Add<IconedLabel>({"silverLabel", "top:0.097sh;left:0.62sh;width:100%;color:#fff0;"},
                                    main["icon.coin.silver"] * 0.7f, ScreenHeight(0.032f));
    silverLabel_->SetColorFilling(ColorFillingStyles::LightSilver);
    silverLabel_->SetIconedText("<icon>" + std::to_string(task.rewardSilver));

    // An empty rectangle larger than the icon, in the same corner of the title, bound below as the
    // button's event adapter. If the icon moves, this must move with it.
    eventAdapter_replaceQuest_ = titleBack_->Add<Rect>(
        {"eventAdapter_replaceQuestButton", "size:0.1sh,0.06sh;t:0sh;r:0sh;z-index:10;"});
    eventAdapter_replaceQuest_->SetOuter();
    const AtlasSprite& replace = main["button.icon.replacequest"];
    replaceQuestButton_ = titleBack_->Add<Buttons::SpriteButton>(
        {"replaceQuestButton", "t:0.006sh;r:0.009sh;z-index:2;"},
        SpriteButtonStyle(replace, replace, ButtonStyles::defaultClickSound()), HoveringType::sizeAndColor);
    replaceQuestButton_->SetAction(replaceQuestAction_);
    replaceQuestButton_->BindEventAdapter(*eventAdapter_replaceQuest_);
}

void ActiveTask::Created() {
    Canvas::Created();
    // The hub is never built again, so its tasks' figures are filled into the new language's templates here.
    Localization::onLocalizationChanged.Subscribe(this, &ActiveTask::ShowDescription);
    questTask_->progress.BindObserver(this, &ActiveTask::ShowProgress);
    questTask_->complited.BindObserver(this, &ActiveTask::ShowComplited);
}

void ActiveTask::ShowDescription() {
    description_->SetText(questTask_->description());
}

void ActiveTask::ShowProgress(const int& progress) {
    // The flag is read from the task itself, so a progress notice that comes after completion
    // can't build the bar again beside the reward button.
    if (questTask_->complited) {
        return;
    }
    // The first notice builds the bar with the task's target; later ones move it.
    if (progressBar_) {
        progressBar_->SetProgress(progress, false);
        return;
    }
    progressBar_ = Add<CommonProgressBar>({"progressBar", "center:0sh;bottom:0.009sh;"}, 0.7f, progress,
                                          questTask_->targetProgress);
}

// A false value is ignored: this card never goes back from the reward button to the bar. The
// button takes the bar's place at the bottom, and the description is shifted a little to make
// room.
void ActiveTask::ShowComplited(const bool& complited) {
    if (!complited) {
        return;
    }
    Element::Release(progressBar_);
    description_->Middle(ScreenHeight(-0.007f));
    getRewardButton_ =
        Add<LabelButton>({"getRewardButton", "size:0.24sh, 0.07sh;c:0sh;b:0.005sh;z-index:10;"},
                         ButtonStyles::SmallGreenButton(), 0.032f, "button.getreward", true);
    // The card's own Appear may already have run by now, and it doesn't include this button, so
    // the button is shown here.
    getRewardButton_->Appear();
    getRewardButton_->OnTap({this, &ActiveTask::GetReward});
}

// The silver flies to the top bar from the silver of this card.
void ActiveTask::GetReward() {
    // The position is read before the action runs, because completing the slot may bring a new
    // task, and ActiveTaskChanged then removes this card with its icon.
    const TexturedRect& icon = *silverLabel_->Icon;
    HomeGUI::current().SetSpawnPosition(icon.v2Position() + icon.v2Size() / 2.0f);
    trySlotComplite_();
}

void ActiveTask::Appear() {
    Canvas::Appear();
    for (Element* part : {static_cast<Element*>(titleBack_.get()), static_cast<Element*>(title_.get()),
                          static_cast<Element*>(description_.get())}) {
        TintIn(*part);
    }
    // The bar may still be null here, as it is for a task that is already done.
    AppearAll(expLabel_, silverLabel_, replaceQuestButton_, progressBar_);
}

void ActiveTask::Desappear() {
    Canvas::Desappear();
    for (Element* part : {static_cast<Element*>(titleBack_.get()), static_cast<Element*>(title_.get()),
                          static_cast<Element*>(description_.get())}) {
        TintOut(*part);
    }
    DesappearAll(expLabel_, silverLabel_, replaceQuestButton_, progressBar_, getRewardButton_);
}

// The task is shared with the player's quests and can outlive the card, so the observers bound in
// Created have to go, or the task would notify a removed card.
void ActiveTask::Remove() {
    Canvas::Remove();
    questTask_->progress.RemoveObserver(this);
    questTask_->complited.RemoveObserver(this);
}

SlotCooldown::SlotCooldown(int cooldownTimer)
    : Canvas(kCardWidth, kCardHeight, CanvasStyle::TransparentGradient), cooldownTimer_(cooldownTimer) {
    nextQuestLabel_ = Add<Label>({"nextQuestLabel", "top:0.045sh;center:0sh;width:100%;color:#fff0;"},
                                 ScreenHeight(0.035f), TextAlign::center);
    nextQuestLabel_->SetTextByID("main.questslot.empty.nextquest");
    nextQuestTimer_ = Add<Label>({"nextQuestTimer", "top:0.09sh;center:0sh;width:100%;color:#fff0;"},
                                 ScreenHeight(0.03f), TextAlign::center);
    nextQuestTimer_->SetText(ExpireTimer::GetTimerString(cooldownTimer_));
}

// The stored number is an end time, not a remainder, so nothing is counted down here: the same
// value is formatted anew on each update and the text changes as the clock moves on.
void SlotCooldown::Update() {
    Canvas::Update();
    nextQuestTimer_->SetText(ExpireTimer::GetTimerString(cooldownTimer_));
}

void SlotCooldown::Appear() {
    Canvas::Appear();
    TintIn(*nextQuestLabel_);
    TintIn(*nextQuestTimer_);
}

void SlotCooldown::Desappear() {
    Canvas::Desappear();
    TintOut(*nextQuestLabel_);
    TintOut(*nextQuestTimer_);
}

QuestSlotBlock::QuestSlotBlock(QuestSlot& questSlot, std::function<bool()> trySkipQuest)
    : questSlot_(questSlot), trySkipQuest_(std::move(trySkipQuest)) {
    Style("w:0.725sh;h:0.18sh;");
    SetName("QuestSlotBlock");
    // The shade is made before any card, so it relies on its z-index of 50 to lie over the cards
    // added later.
    waitingUpdateShadow_ = Add<TexturedRect>({"waitingUpdateShadow", "size:100%;c:0sh;m:0sh;z-index:50;"});
    waitingUpdateShadow_->SetColor(kShade).Hide();
    waitingIcon_ = waitingUpdateShadow_->Add<Helpers::WaitingIcon>({"waitingIcon", "c:0sh;m:0sh;"}, 0.1f);
}

// A handler that draws a card replaces the one before it, so when several of these values change
// together the last notice to draw decides what is seen.
void QuestSlotBlock::Created() {
    Rect::Created();
    questSlot_->activeTask.BindObserver(this, &QuestSlotBlock::ActiveTaskChanged);
    questSlot_->cooldownTimer.BindObserver(this, &QuestSlotBlock::CooldownChanged);
    questSlot_->state.BindObserver(this, &QuestSlotBlock::StateChanged);
}

// Called before a new card is added, which keeps the rule that at most one of the two cards
// exists.
void QuestSlotBlock::RemoveCurrentBlock() {
    Element::Release(activeTaskBlock_);
    Element::Release(slotCooldown_);
}

void QuestSlotBlock::ActiveTaskChanged(const Ref<QuestTask>& task) {
    // A null task or the id 0 means that the slot has no task. The old card stays until a cooldown
    // or the empty state replaces it, so the slot doesn't go blank in between.
    if (!task || task->id == QuestTaskID{0}) {
        return;
    }
    RemoveCurrentBlock();
    activeTaskBlock_ =
        Add<ActiveTask>({"ActiveTaskBlock", "c:0sh;m:0sh;"}, *task, Action(this, &QuestSlotBlock::SkipQuest),
                        Action(questSlot_, &QuestSlot::TryComplite));
    activeTaskBlock_->Appear();
}

void QuestSlotBlock::CooldownChanged(const int& cooldownTimer) {
    // Zero or less means that there is no wait to show; the next task's notice will replace the
    // card.
    if (cooldownTimer > 0) {
        ShowCooldown(cooldownTimer);
    }
}

void QuestSlotBlock::ShowCooldown(int until) {
    RemoveCurrentBlock();
    slotCooldown_ = Add<SlotCooldown>({"slotCooldown", "c:0sh;m:0sh;"}, until);
    slotCooldown_->Appear();
}

void QuestSlotBlock::StateChanged(const QuestSlotState& state) {
    if (state == currentStatus_) {
        return;
    }
    // currentStatus_ still holds the previous state here and is overwritten last, so leaving the
    // updating state can be told from entering it.
    if (currentStatus_ == QuestSlotState::updating) {
        StopWaiting();
    }
    if (state == QuestSlotState::updating) {
        StartWaiting();
    } else if (state == QuestSlotState::empty) {
        // An empty slot gets no more tasks in this cycle, so its wait runs to the expiry of the
        // quests as a whole.
        ShowCooldown(Player().QuestManager->expireTime);
    }
    currentStatus_ = state;
}

void QuestSlotBlock::SkipQuest() {
    // Without a callback nothing is skipped; a refusal leaves the task as it is.
    if (trySkipQuest_ && trySkipQuest_()) {
        questSlot_->TrySkip();
    }
}

void QuestSlotBlock::StartWaiting() {
    // The flag means that a delay timer is pending, and lets just one run at a time. If a refill
    // starts at 0 s, ends at 0.2 s and another starts at 0.3 s, the second adds no timer, and the
    // first one shows the shade at 0.5 s.
    if (std::exchange(tryStartWaiting_, true)) {
        return;
    }
    Timer::Once(kWaitingDelay, {this, &QuestSlotBlock::WaitingDelayOver}, "QuestSlotBlock waiting timer");
}

void QuestSlotBlock::WaitingDelayOver() {
    // Cleared before the checks, so that the next refill can start a timer even when this one
    // shows nothing. The state is read again because the server may have answered, or the block
    // may have been removed, during the delay.
    tryStartWaiting_ = false;
    if (removed() || questSlot_->state != QuestSlotState::updating) {
        return;
    }
    waitingUpdateShadow_->StopAnimation();
    waitingUpdateShadow_->Show();
    waitingUpdateShadow_->Animate(kShadeSeconds, CurvePrefab::smoothStop,
                                  Anim::Color(WithAlpha(kShade, kShadeOpacity)));
    waitingIcon_->Appear();
    waitingIcon_->StartWaitingAnimation();
}

void QuestSlotBlock::StopWaiting() {
    // The delay is still running, so the shade isn't up yet for this refill. The timer will find
    // that the state has changed and end by itself.
    if (tryStartWaiting_) {
        return;
    }
    waitingUpdateShadow_->StopAnimation();
    waitingUpdateShadow_->Hide();
    waitingUpdateShadow_->Animate(kShadeSeconds, CurvePrefab::smoothStop, Anim::Color(kShade));
    waitingIcon_->StopWaitingAnimation();
}

void QuestSlotBlock::Remove() {
    activeTaskBlock_ = {};
    slotCooldown_ = {};
    Rect::Remove();
    // The slot can outlive the block, so each observer bound in Created is removed here.
    questSlot_->activeTask.RemoveObserver(this);
    questSlot_->cooldownTimer.RemoveObserver(this);
    questSlot_->state.RemoveObserver(this);
}

}  // namespace Tavro::UI
