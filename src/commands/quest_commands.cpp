/*
 * Shows the expected outcome of quest actions in the model at once and settles it when the server
 * answers. A slot command remembers its task and marks the slot as updating; Confirm then refills
 * the slot, or Revert puts the task back. Taking a box and updating the cycle change nothing until
 * they are confirmed.
 */
#include "commands/quest_commands.h"

#include "framework/application.h"
#include "framework/services/metrics_controller.h"
#include "game/instructions.h"
#include "game/player/personal_quests.h"
#include "game/player/player_state.h"
#include "rules/protocol/answers.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {
namespace {

constexpr int kMinute = 60;
constexpr int kSkipInterval = 43200;

}  // namespace

QuestSlotCommand::QuestSlotCommand(std::string name, QuestSlot& slot)
    : GameCommand(std::move(name), {{Protocol::QuestArguments::kSlot, slot.id}}), slot_(slot) {}

void QuestSlotCommand::Apply() {
    // Kept for later, since Revert, the reward and the log need this task after the slot has moved
    // on.
    pastTask = slot_->activeTask.value();
    slot_->SetUpdating();
}

void QuestSlotCommand::Revert() {
    if (pastTask) {
        slot_->SetTask(pastTask);
    } else {
        // With its old cooldown, which is over, the slot would ask again every second.
        slot_->SetCooldown(Application::serverTime() + kMinute);
    }
}

// Callers name the key because their answers differ: "nextCD" after completing, "timer" after
// skipping. The value is a server time at which the cooldown ends, as in Revert, not a duration.
void QuestSlotCommand::Refill(const Json& result, std::string_view cooldownKey) {
    if (const Json* task = result.TryGetJSON("newTask")) {
        slot_->SetTask(Make<QuestTask>(*task));
    } else {
        slot_->SetCooldown(result.GetInt(cooldownKey));
    }
}

void QuestSlotCommand::LogTask(std::string_view event) const {
    // Reads the remembered task, because by now Refill may have put a new one in the slot. The id
    // is logged as 0 if there was none.
    MetricsController::LogCustomEvent("quests", {event, pastTask ? static_cast<int>(pastTask->id) : 0});
}

void CompliteTask::Apply() {
    // Must come first: it sets pastTask, which is dereferenced below, so the slot must hold a
    // task.
    QuestSlotCommand::Apply();
    predicted.Move(Figure::silver, pastTask->rewardSilver);
    // One amount feeds all three figures: a rewardExpa of 50 moves each of them by 50.
    for (const Figure figure : {Figure::expa, Figure::questBox, Figure::seasonProgress}) {
        predicted.Move(figure, pastTask->rewardExpa);
    }
}

void CompliteTask::Confirm(const Json& result, CommandManager& commander) {
    // Each figure moved in Apply is checked here against the server's value, so the two lists must
    // stay in step.
    predicted.Check(Figure::silver, result.GetInt(Protocol::CommandAnswers::kActualSilver), commander);
    predicted.Check(Figure::expa, result.GetInt("actualExpa"), commander);
    predicted.Check(Figure::questBox, result.GetInt("actualBox"), commander);
    predicted.Check(Figure::seasonProgress, result.GetInt("actSeason"), commander);
    Refill(result, "nextCD");
    LogTask("complited");
}

void SkipTask::Apply() {
    PersonalQuests& quests = *Player().QuestManager;
    pastSkipTime_ = quests.nextSkipTime.value();
    // Integer division drops the seconds of the current minute: at 100050 this gives 100020 +
    // 43200 = 143220.
    quests.SetNextSkipTime(Application::serverTime() / kMinute * kMinute + kSkipInterval);
    QuestSlotCommand::Apply();
}

void SkipTask::Confirm(const Json& result, CommandManager& /*commander*/) {
    Refill(result, "timer");
    LogTask("skip");
}

void SkipTask::Revert() {
    Player().QuestManager->SetNextSkipTime(pastSkipTime_);
    QuestSlotCommand::Revert();
}

TakeQuestBox::TakeQuestBox(QuestBoxStage& stage)
    : GameCommand(Protocol::Methods::QuestTakeBox, {{"stage", stage.index}}), stage_(stage) {}

void TakeQuestBox::Confirm(const Json& result, CommandManager& commander) {
    // The content is granted and the stage marked before onContentReady runs, so its handler finds
    // the model up to date.
    const ChestOpenResult content = GrantChestContent(result.GetJSON("content"), commander);
    stage_->SetAsTaked();
    onContentReady(content);
    MetricsController::LogCustomEvent("quests", {"box", stage_->index});
}

void UpdateQuestsCycle::Confirm(const Json& result, CommandManager& /*commander*/) {
    // An answer without a "cycle" leaves the quests as they are.
    if (const Json* cycle = result.TryGetJSON("cycle")) {
        Player().QuestManager->Parse(*cycle);
    }
}

}  // namespace Tavro
