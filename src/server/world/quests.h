#pragma once

#include "server/world/world.h"

namespace Tavro::Server {

/// If the last cycle is over: an empty box and three new tasks.
void RenewQuests(World& world, Player& player);
/// Of a kind that none of the player's slots holds.
QuestTask DrawTask(World& world, const Player& player);

/// The player's unfinished task of that kind, or null.
const QuestTask* FindOpenTask(const Player& player, QuestTaskID kind);
/// These two do nothing without such a task.
void AdvanceQuest(World& world, Player& player, QuestTaskID kind, int amount);
void RestartQuest(World& world, Player& player, QuestTaskID kind);

Json DescribeTask(const QuestTask& task);
Json DescribeQuests(const World& world, const Player& player);

}  // namespace Tavro::Server
