#pragma once

#include "commands/game_command.h"
#include "rules/protocol/methods.h"

namespace Tavro {

class QuestBoxStage;
class QuestSlot;
class QuestTask;
struct ChestOpenResult;

/// Leaves a slot `updating` until the server has said what comes next in it.
class QuestSlotCommand : public GameCommand {
protected:
    QuestSlotCommand(std::string name, QuestSlot& slot);

    void Apply() override;
    void Revert() override;
    /// Gives the slot the answer's new task, or else the cooldown under that key.
    void Refill(const Json& result, std::string_view cooldownKey);
    void LogTask(std::string_view event) const;

    /// The task that the slot held, if any.
    Ref<QuestTask> pastTask;

private:
    Ref<QuestSlot> slot_;
};

class CompliteTask final : public QuestSlotCommand {
public:
    explicit CompliteTask(QuestSlot& slot) : QuestSlotCommand(Protocol::Methods::QuestCompliteTask, slot) {}

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
};

class GetNewTask final : public QuestSlotCommand {
public:
    explicit GetNewTask(QuestSlot& slot) : QuestSlotCommand(Protocol::Methods::QuestGetNewTask, slot) {}

private:
    void Confirm(const Json& result, CommandManager& /*commander*/) override { Refill(result, "timer"); }
};

class SkipTask final : public QuestSlotCommand {
public:
    explicit SkipTask(QuestSlot& slot) : QuestSlotCommand(Protocol::Methods::QuestSkip, slot) {}

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Revert() override;

    int pastSkipTime_ = 0;
};

class TakeQuestBox final : public GameCommand {
public:
    explicit TakeQuestBox(QuestBoxStage& stage);

    Reply<const ChestOpenResult&> onContentReady{this, "personalChestContentReady"};

private:
    void Confirm(const Json& result, CommandManager& commander) override;

    Ref<QuestBoxStage> stage_;
};

class UpdateQuestsCycle final : public GameCommand {
public:
    UpdateQuestsCycle() : GameCommand(Protocol::Methods::QuestStartNewCycle, {{"cycle", 0}}) {}

private:
    void Confirm(const Json& result, CommandManager& commander) override;
};

}  // namespace Tavro
