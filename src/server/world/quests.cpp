/*
 * Runs a player's quest cycle: draws tasks from the catalogue into the slots, moves their progress
 * and describes them for the client. RenewQuests starts a cycle and fills the slots through
 * DrawTask. Progress goes through FindOpenTask, which passes over finished tasks, and then
 * SetProgress, which tells the client. The slots never get two tasks of one kind from DrawTask, so
 * a kind is enough to name a task.
 */
#include "server/world/quests.h"

#include <algorithm>

#include "rules/protocol/progress_events.h"
#include "server/catalogue/catalogue.h"
#include "server/world/chests.h"

namespace Tavro::Server {
namespace {

// For these kinds the target grows with the arena, as the reward does; for the others it stays as
// in the catalogue.
bool CountsEarnings(QuestTaskID kind) {
    return kind == QuestTaskID::race_earn_silver || kind == QuestTaskID::misc_earn_silver_chest ||
           kind == QuestTaskID::misc_earn_any_cards;
}

void SetProgress(World& world, Player& player, QuestTaskID kind, int progress) {
    // The client counts slots from 1. Progress that stays the same sends no event.
    for (int number = 1; QuestSlot & slot : player.quests.slots) {
        if (slot.task && slot.task->id == kind && slot.task->progress != progress) {
            slot.task->progress = progress;
            world.Push(player.id,
                       Protocol::QuestProgressChanged{.slot = number, .task = kind, .progress = progress});
        }
        ++number;
    }
}

Json DescribeSlot(const QuestSlot& slot) {
    // A slot without a task shows when its cooldown ends instead.
    return slot.task ? Json::Map{{"task", DescribeTask(*slot.task)}} : Json::Map{{"cd", slot.cooldownEnd}};
}

}  // namespace

void RenewQuests(World& world, Player& player) {
    // The second in which the cycle ends still belongs to it.
    if (player.quests.cycleEnd >= world.now()) {
        return;
    }
    const int length = world.catalogue().files.quests.GetInt("cycleHours") * 3600;
    // This replaces the whole structure, so box progress, boxes taken and tasks all go back to
    // blank; only the time of the next skip is carried over.
    player.quests = {.cycleEnd = world.now() + length, .nextSkip = player.quests.nextSkip};
    for (QuestSlot& slot : player.quests.slots) {
        // Each task is stored before the next is drawn, which is how DrawTask sees the earlier
        // ones and avoids their kinds.
        slot.task = DrawTask(world, player);
    }
}

QuestTask DrawTask(World& world, const Player& player) {
    // A copy, since kinds are struck from it below. A finished task in a slot blocks its kind too,
    // so a new cycle needs at least three kinds in the catalogue.
    Json::List tasks = world.catalogue().files.quests["tasks"].items();
    for (const QuestSlot& slot : player.quests.slots) {
        std::erase_if(tasks, [&](const Json& task) {
            return slot.task && task.GetEnum<QuestTaskID>("id") == slot.task->id;
        });
    }
    const Json& task = world.random().Pick(tasks);
    const auto kind = task.GetEnum<QuestTaskID>("id");
    // The catalogue's amounts are those of the first arena; each further one adds half of them.
    const auto scaled = [&](int amount) { return amount * (player.maxArena + 1) / 2; };
    return {
        .id = kind,
        .target = CountsEarnings(kind) ? scaled(task.GetInt("target")) : task.GetInt("target"),
        .experience = task.GetInt("expa"),
        .silver = scaled(task.GetInt("silver")),
        .parameter = task.GetFloat("fParam"),
    };
}

const QuestTask* FindOpenTask(const Player& player, QuestTaskID kind) {
    for (const QuestSlot& slot : player.quests.slots) {
        if (slot.task && slot.task->id == kind && slot.task->progress < slot.task->target) {
            return &*slot.task;
        }
    }
    return nullptr;
}

void AdvanceQuest(World& world, Player& player, QuestTaskID kind, int amount) {
    if (const QuestTask* task = FindOpenTask(player, kind)) {
        // Progress stops at the target: 8 of 10 plus 5 gives 10. From then on the task is no
        // longer open.
        SetProgress(world, player, kind, std::min(task->progress + amount, task->target));
    }
}

void RestartQuest(World& world, Player& player, QuestTaskID kind) {
    // A finished task is not open, so a restart cannot take its completion away.
    if (FindOpenTask(player, kind)) {
        SetProgress(world, player, kind, 0);
    }
}

Json DescribeTask(const QuestTask& task) {
    return Json::Map{{"id", task.id},         {"expa", task.experience},   {"silver", task.silver},
                     {"target", task.target}, {"progress", task.progress}, {"fParam", task.parameter}};
}

Json DescribeQuests(const World& world, const Player& player) {
    const Quests& quests = player.quests;
    Json stages;
    for (const Json& stage : world.catalogue().files.quests["box"]) {
        // Stages are numbered from 1 by how many are already in the list, and boxesTaken uses the
        // same numbers.
        const int number = stages.size() + 1;
        stages.Append(Json::Map{{"count", stage["count"]},
                                {"taked", quests.boxesTaken.count(number)},
                                {"chest", DescribeChest({stage.GetEnum<ChestType>("chest")})}});
    }
    return Json::Map{{"expired", quests.cycleEnd},
                     {"nextSkip", quests.nextSkip},
                     {"questBox", Json::Map{{"progress", quests.boxProgress}, {"stages", stages}}},
                     {"slots", Json::ListOf(quests.slots, DescribeSlot)}};
}

}  // namespace Tavro::Server
