#pragma once

#include <functional>
#include <optional>

#include "game/player/personal_quests.h"
#include "game_ui/windows/canvas.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

class CommonProgressBar;
class IconedLabel;
class LabelButton;
namespace Buttons {
class SpriteButton;
}
namespace Helpers {
class WaitingIcon;
}

/// The card of a task in progress: its title, what it asks, its experience and silver, a button that
/// replaces it, and its progress, or once it is done the button that takes its reward. It follows the task.
class ActiveTask final : public Canvas {
public:
    ActiveTask(QuestTask& task, Action replaceQuestAction, Action trySlotComplite);

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    /// Null while the task is done, or before its first progress.
    CommonProgressBar* progressBar() const { return progressBar_.get(); }
    /// Null until the task is done.
    LabelButton* getRewardButton() const { return getRewardButton_.get(); }
    Buttons::SpriteButton& replaceQuestButton() const { return *replaceQuestButton_; }
    Label& description() const { return *description_; }
    IconedLabel& silverLabel() const { return *silverLabel_; }

private:
    void Created() override;
    void ShowDescription();
    void ShowProgress(const int& progress);
    void ShowComplited(const bool& complited);
    void GetReward();

    Ref<QuestTask> questTask_;
    Action replaceQuestAction_;
    Action trySlotComplite_;
    Ref<Panel> titleBack_;
    Ref<Label> title_;
    Ref<Label> description_;
    Ref<IconedLabel> expLabel_;
    Ref<IconedLabel> silverLabel_;
    Ref<Rect> eventAdapter_replaceQuest_;
    Ref<Buttons::SpriteButton> replaceQuestButton_;
    Ref<CommonProgressBar> progressBar_;
    Ref<LabelButton> getRewardButton_;
};

/// The card of a slot that waits for its next task, with the time left.
class SlotCooldown final : public Canvas {
public:
    /// An absolute server time, in seconds.
    explicit SlotCooldown(int cooldownTimer);

    void ChangeCooldownTimer(int cooldownTimer) { cooldownTimer_ = cooldownTimer; }
    int cooldownTimer() const { return cooldownTimer_; }
    Label& nextQuestTimer() const { return *nextQuestTimer_; }

    void Update() override;
    void Appear() override;
    void Desappear() override;

private:
    Ref<Label> nextQuestLabel_;
    Ref<Label> nextQuestTimer_;
    int cooldownTimer_;
};

/// One quest slot of the panel. It shows the card of the slot's state: the task, or the wait for the next one
/// (to the end of the cycle when the slot gets no more), and shades it with a spinner while the server
/// refills it. It follows the slot while it lives.
class QuestSlotBlock final : public Rect {
public:
    /// `trySkipQuest` is asked before a task is replaced.
    QuestSlotBlock(QuestSlot& questSlot, std::function<bool()> trySkipQuest);

    void RemoveCurrentBlock();
    void SkipQuest();
    void StartWaiting();
    void StopWaiting();

    void Appear() {}
    void Desappear() {}
    void Remove() override;

    QuestSlot& questSlot() const { return *questSlot_; }
    /// At most one of these is not null.
    ActiveTask* activeTaskBlock() const { return activeTaskBlock_.get(); }
    SlotCooldown* slotCooldown() const { return slotCooldown_.get(); }
    TexturedRect& waitingUpdateShadow() const { return *waitingUpdateShadow_; }

private:
    void Created() override;
    void ActiveTaskChanged(const Ref<QuestTask>& task);
    void CooldownChanged(const int& cooldownTimer);
    void StateChanged(const QuestSlotState& state);
    void ShowCooldown(int until);
    void WaitingDelayOver();

    Ref<QuestSlot> questSlot_;
    std::function<bool()> trySkipQuest_;
    Ref<ActiveTask> activeTaskBlock_;
    Ref<SlotCooldown> slotCooldown_;
    Ref<TexturedRect> waitingUpdateShadow_;
    Ref<Helpers::WaitingIcon> waitingIcon_;
    /// Empty until the first notice, so that a slot that starts empty shows its wait too.
    std::optional<QuestSlotState> currentStatus_;
    bool tryStartWaiting_ = false;
};

}  // namespace Tavro::UI
