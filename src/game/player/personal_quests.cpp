/*
 * Runs the quest slots and the quest box from server data. Update drives them by time: it asks for
 * a task in a slot whose cooldown is over, and for a new cycle when the current one has expired.
 * The Try methods check the state and pass the request to Game::requests(), while SetTask,
 * SetEmpty, SetCooldown and SetUpdating make the actual changes to a slot. Progress events reach
 * the task in a slot, and the box's progress reaches its stages through the observers they bind.
 */
#include "game/player/personal_quests.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "core/json.h"
#include "core/numbers.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "game/game.h"
#include "game/model_requests.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game/server_events.h"
#include "rules/protocol/progress_events.h"
#include "rules/saturated.h"

namespace Tavro {
namespace {

/// The cooldown of a slot that gets no more tasks in this cycle.
constexpr int kNever = std::numeric_limits<int>::max();
/// The second argument of every description.
constexpr std::string_view MARK_FORMAT;

// The enum's number is part of the key, so renumbering the ids would point at other texts. Id 3
// with "title" gives "quest.3.title".
std::string TextKey(QuestTaskID id, std::string_view part) {
    return fmt::format("quest.{}.{}", static_cast<int>(id), part);
}

/// Both 1.25 and 0.25 read "25%".
std::string PercentText(float multipler) {
    return fmt::format("{}%", AddHalfAndTruncate((multipler > 1 ? multipler - 1 : multipler) * 100));
}

}  // namespace

QuestTask::QuestTask(const Json& source)
    : id(source.GetEnum<QuestTaskID>("id")),
      rewardSilver(source.GetInt("silver")),
      rewardExpa(source.GetInt("expa")),
      targetProgress(source.GetInt("target")),
      floatParam(source.GetFloat("fParam")),
      progress("taskProgress", source.GetInt("progress")),
      complited("taskComplited", progress >= targetProgress) {}

void QuestTask::ChangeProgress(int newProgress) {
    // Uses the value before it is capped, and is set first so that observers of the progress find
    // it up to date. With a target of 10, a progress of 12 completes the task and is stored as 10.
    complited.SetValue(newProgress >= targetProgress);
    progress.SetValue(std::min(newProgress, targetProgress));
}

std::string QuestTask::titleID() const {
    return TextKey(id, "title");
}

std::string QuestTask::title() const {
    return Localization::GetString(titleID());
}

std::string QuestTask::description() const {
    // Generic, because the figure is a float, a string or an int depending on the kind of task.
    const auto describe = [this](const auto& figure) {
        return Localization::GetFormatetString(TextKey(id, "description"), figure, MARK_FORMAT);
    };
    switch (id) {
        case QuestTaskID::race_head_to_head: return describe(floatParam);
        case QuestTaskID::race_better_speed: return describe(PercentText(floatParam));
        default: return describe(targetProgress);
    }
}

void QuestSlot::Parse(const Json& source) {
    // A task takes precedence: the cooldown is read only when there is none.
    if (const Json* task = source.TryGetJSON("task")) {
        SetTask(Make<QuestTask>(*task));
    } else {
        SetCooldown(source.GetInt("cd"));
    }
}

void QuestSlot::Update(int now) {
    if (state.value() == QuestSlotState::cooldown && now >= cooldownTimer) {
        TryGetNewTask();
    }
}

void QuestSlot::TrySkip() {
    if (state.value() == QuestSlotState::active && !activeTask.value()->complited &&
        Application::serverTime() >= cooldownTimer) {
        Game::requests().SkipTask(*this);
    }
}

void QuestSlot::TryComplite() {
    if (state.value() == QuestSlotState::active && activeTask.value()->complited) {
        // Raised before the request, while the slot is sure to hold the task whose reward is read.
        Player().Consumables->onCoinsComing.Raise(Currency::silver, activeTask.value()->rewardSilver);
        Game::requests().CompleteTask(*this);
    }
}

void QuestSlot::TryGetNewTask() {
    // Looks at the task, not the state, so a slot that is updating with its old task does not ask
    // for another.
    if (!activeTask.value()) {
        Game::requests().GetNewTask(*this);
    }
}

void QuestSlot::SetTask(Ref<QuestTask> task) {
    // The task goes in before the state turns active, because TrySkip and TryComplite dereference
    // it in that state without a null check.
    activeTask.SetValue(std::move(task));
    state.SetValue(QuestSlotState::active);
}

void QuestSlot::SetEmpty() {
    // The reverse order of SetTask: the state leaves active first, so no observer sees an active
    // slot without a task.
    state.SetValue(QuestSlotState::empty);
    activeTask.SetValue({});
}

void QuestSlot::SetCooldown(int until) {
    // kNever is a mark, not a time, so it never reaches cooldownTimer, which keeps its former
    // value.
    if (until == kNever) {
        return SetEmpty();
    }
    // The timer is set before the state, so whoever hears of the cooldown reads its new end.
    cooldownTimer.SetValue(until);
    state.SetValue(QuestSlotState::cooldown);
    activeTask.SetValue({});
}

QuestBoxStage::QuestBoxStage(int index, const ObservableValuePrivate<int>& boxProgress) : index(index) {
    // A stage that is already taken is passed on as taken, or the next change of progress would
    // make it available again.
    boxProgress.BindObserver(
        this, [this](int progress) { Follow(progress, state.value() == QuestBoxStageState::taked); });
}

void QuestBoxStage::Parse(const Json& source, int boxProgress) {
    count_ = source.GetInt("count");
    chest_ = ChestDescription::Parse(source.GetJSON("chest"));
    // Needed although the stage observes the progress: count_ has just changed, and the observer
    // may have judged by the old one.
    Follow(boxProgress, source.GetInt("taked") != 0);
}

bool QuestBoxStage::TryTake(Callback<const ChestOpenResult&> onContentReady, Handler<> onUndone) {
    if (state.value() != QuestBoxStageState::available) {
        return false;
    }
    Game::requests().TakeQuestBox(*this, std::move(onContentReady), std::move(onUndone));
    return true;
}

void QuestBoxStage::Follow(int boxProgress, bool taken) {
    using enum QuestBoxStageState;
    // Being taken outweighs progress. Otherwise a count of 10 is unavailable at 9 and available
    // from 10 on.
    state.SetValue(taken ? taked : boxProgress >= count_ ? available : unavailable);
}

void QuestBox::Parse(const Json& source) {
    progress.SetValue(source.GetInt("progress"));
    for (const Ref<QuestBoxStage>& stage : stages) {
        // Indices start at 1 and the JSON array at 0.
        stage->Parse(source.GetArray("stages").GetJSON(stage->index - 1), progress);
    }
}

void QuestBox::IncrementProgress(int amount) {
    // The sum saturates first, so a huge amount cannot overflow before the clamp. 28 plus 5 gives
    // 30, and 3 minus 5 gives 0.
    progress.SetValue(std::clamp(SaturatedSum(progress, amount), 0, kMaxProgress));
}

PersonalQuests::PersonalQuests() {
    OnServerEvent(Protocol::QuestProgressChanged::kName, {this, &PersonalQuests::ProgressChanged});
}

void PersonalQuests::Parse(const Json& source) {
    expireTime.SetValue(source.GetInt("expired"));
    nextSkipTime.SetValue(source.GetInt("nextSkip"));
    questBox->Parse(source.GetJSON("questBox"));
    for (const Ref<QuestSlot>& slot : slots) {
        slot->Parse(source.GetArray("slots").GetJSON(slot->id - 1));
    }
}

void PersonalQuests::Update(int now) {
    for (const Ref<QuestSlot>& slot : slots) {
        slot->Update(now);
    }
    // The limiter is asked only once the cycle has expired, since && stops before it otherwise.
    if (expireTime < now && renewal_.TryAsk(now)) {
        Game::requests().UpdateQuestsCycle();
    }
}

QuestSlot* PersonalQuests::GetSlot(int id) const {
    const auto* found = std::ranges::find(slots, id, &QuestSlot::id);
    return found != slots.end() ? found->get() : nullptr;
}

void PersonalQuests::ProgressChanged(const Json& params) const {
    const auto changed = Protocol::QuestProgressChanged::Read(params);
    const QuestSlot* slot = GetSlot(changed.slot);
    QuestTask* task = slot ? slot->activeTask.value().get() : nullptr;
    // An event can name a task that the slot no longer holds. The id check keeps its progress from
    // landing on the task that took its place.
    if (task && task->id == changed.task) {
        task->ChangeProgress(changed.progress);
    }
}

}  // namespace Tavro
