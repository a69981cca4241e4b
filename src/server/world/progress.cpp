/*
 * Changes a player's flags, statistics, rating and balances. The flag, statistic, rating and path
 * functions also push an event with the new value; Spend and Earn work on a bare balance and push
 * nothing. A rating that lifts the player to a new highest arena also sets off special offers and
 * clan invitations.
 */
#include "server/world/progress.h"

#include <algorithm>

#include "rules/protocol/progress_events.h"
#include "rules/saturated.h"
#include "server/catalogue/catalogue.h"
#include "server/world/clans.h"
#include "server/world/shop.h"

namespace Tavro::Server {
namespace {

void SetFlags(World& world, Player& player, std::uint64_t& mask, PlayerFlagScope scope, std::uint64_t flags) {
    // Flags are only ever added, and the event carries the whole mask. With a mask of 5, flag 4
    // changes nothing, while flags 6 give 7.
    if ((mask & flags) != flags) {
        mask |= flags;
        world.Push(player.id, Protocol::FlagChanged{.scope = scope, .mask = mask});
    }
}

/// A player rises at once, but falls only when well below the arena, so as not to swing between two.
int ArenaAfter(const ArenaLadder& ladder, int arena, int rating) {
    // If arena 3 began at 1000 and the tolerance were 50, a player in it would stay at 960, since
    // 1010 still reaches it, and drop to 2 at 940.
    return std::clamp(arena, ladder.GetLobyByRating(rating).index,
                      ladder.GetLobyByRating(rating + ladder.tolerance).index);
}

}  // namespace

void LearnFeature(World& world, Player& player, PlayerFlagFeature feature) {
    SetFlags(world, player, player.featureFlags, PlayerFlagScope::feature,
             static_cast<std::uint64_t>(feature));
}

void SetShopFlags(World& world, Player& player, std::uint64_t flags) {
    SetFlags(world, player, player.shopFlags, PlayerFlagScope::shop, flags);
}

void SetStatistic(World& world, Player& player, StatisticMetric metric, int value) {
    player.statistics[metric] = value;
    world.Push(player.id, Protocol::StatisticChanged{.metric = metric, .value = std::to_string(value)});
}

void CountStatistic(World& world, Player& player, StatisticMetric metric) {
    SetStatistic(world, player, metric, player.Statistic(metric) + 1);
}

int ChangeRating(World& world, Player& player, int change) {
    // At a rating of 30, a change of -50 becomes -30.
    change = std::max(change, -player.rating);
    player.rating += change;
    player.arena = ArenaAfter(world.catalogue().arenas, player.arena, player.rating);
    world.Push(player.id, Protocol::RatingChanged{.rating = player.rating, .arena = player.arena});
    // Winning back an arena that was lost does not count as new. The maximum is raised first
    // because the special offers are judged by it.
    if (player.arena > player.maxArena) {
        player.maxArena = player.arena;
        MakeSpecialOffers(world, player);
        InviteToAClan(world, player);
    }
    return change;
}

void CountPathWin(World& world, Player& player) {
    world.Push(player.id, Protocol::PathScoreChanged{.score = ++player.career.pathScore});
}

void Spend(int& balance, int price) {
    // A negative price would add to the balance, so it is refused too.
    Require(price >= 0 && balance >= price);
    balance -= price;
}

int Earn(int& balance, int amount) {
    return balance = SaturatedSum(balance, amount);
}

}  // namespace Tavro::Server
