/*
 * Runs the quest slots and the reward boxes that they fill. Completing a task empties its slot,
 * starts a cooldown and pays out silver and experience; the experience also feeds the box and
 * season progress. GetNewTask refills a slot once its cooldown is over, while Skip swaps a task at
 * once but has a waiting time of its own, shared by all slots.
 */
#include <algorithm>

#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "server/commands/call.h"
#include "server/world/chests.h"
#include "server/world/progress.h"
#include "server/world/quests.h"
#include "server/world/season.h"

namespace Tavro::Server {
namespace {

constexpr int kMaxBoxProgress = 30;
constexpr int kSkipInterval = 12 * 3600;

QuestSlot& SlotOf(Call& call) {
    // The game counts slots from 1. A 0 wraps round to the largest number and is refused by the
    // bounds test below.
    const std::size_t index = call.Get<std::size_t>(Protocol::QuestArguments::kSlot) - 1;
    Require(index < call.player.quests.slots.size());
    return call.player.quests.slots[index];
}

Json Complete(Call& call) {
    Player& player = call.player;
    QuestSlot& slot = SlotOf(call);
    Require(slot.task && slot.task->progress >= slot.task->target);
    // A copy, because the next statement overwrites the slot while the rewards are still to be
    // read.
    const QuestTask task = *slot.task;
    slot = {.cooldownEnd = call.world.now() + call.catalogue.files.quests.GetInt("cooldownMinutes") * 60};
    Earn(player.silver, task.silver);
    Earn(player.experience, task.experience);
    // Progress beyond the cap is lost: 28 and a task worth 5 give 30, not 33.
    player.quests.boxProgress = std::min(player.quests.boxProgress + task.experience, kMaxBoxProgress);
    AddSeasonProgress(call.world, player, task.experience);
    CountStatistic(call.world, player, StatisticMetric::questComplited);
    return Json::Map{{Protocol::CommandAnswers::kActualSilver, player.silver},
                     {"actualExpa", player.experience},
                     {"actualBox", player.quests.boxProgress},
                     {"actSeason", player.season.progress},
                     {"nextCD", slot.cooldownEnd}};
}

Json GetNewTask(Call& call) {
    QuestSlot& slot = SlotOf(call);
    // A task that is already there is sent again unchanged, so repeating the call cannot draw a
    // better one. During the cooldown the answer is the time when it ends.
    if (!slot.task && call.world.now() >= slot.cooldownEnd) {
        slot.task = DrawTask(call.world, call.player);
    }
    return slot.task ? Json::Map{{"newTask", DescribeTask(*slot.task)}}
                     : Json::Map{{"timer", slot.cooldownEnd}};
}

Json Skip(Call& call) {
    QuestSlot& slot = SlotOf(call);
    Require(slot.task && call.world.now() >= call.player.quests.nextSkip);
    // Rounded down to the whole minute: a skip issued at 1000 counts from 960, so the next is
    // allowed at 960 + 43200 = 44160.
    call.player.quests.nextSkip = call.issuedAt() / 60 * 60 + kSkipInterval;
    slot.task = DrawTask(call.world, call.player);
    return Json::Map{{"newTask", DescribeTask(*slot.task)}};
}

Json TakeBox(Call& call) {
    Quests& quests = call.player.quests;
    const int number = call.Get("stage");
    // Stages are numbered from 1, but the list starts at 0.
    const Json& stage = call.catalogue.files.quests["box"].GetJSON(number - 1);
    // The insertion must stay last: it marks the box as taken, and must not do so when the
    // progress is too low. It yields false for a box taken before.
    Require(!stage.empty() && quests.boxProgress >= stage.GetInt("count") &&
            quests.boxesTaken.insert(number).second);
    return Json::Map{{"content", OpenChest(call.world, call.player, {stage.GetEnum<ChestType>("chest")})}};
}

Json StartNewCycle(Call& call) {
    RenewQuests(call.world, call.player);
    return Json::Map{{"cycle", DescribeQuests(call.world, call.player)}};
}

}  // namespace

CommandHandlers QuestCommands() {
    static constexpr CommandHandler kHandlers[] = {
        {Protocol::Methods::QuestCompliteTask, Complete},
        {Protocol::Methods::QuestGetNewTask, GetNewTask},
        {Protocol::Methods::QuestSkip, Skip},
        {Protocol::Methods::QuestTakeBox, TakeBox},
        {Protocol::Methods::QuestStartNewCycle, StartNewCycle},
    };
    return kHandlers;
}

}  // namespace Tavro::Server
