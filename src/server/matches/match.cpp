/*
 * Turns a match into the setup of its race, and the outcome of that race into the players'
 * progress. `Settle` pairs each human racer's outcome with the rival's in a `Side` and hands it to
 * the step for the match's kind: rating, chest, silver and quests for a rated race, a stage's
 * reward for a series, a try for a championship. Statistics follow for all of these, but not for
 * training. Racers, entrants, outcomes and rated rewards share one index, so their order must stay
 * the same throughout.
 */
#include "server/matches/match.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numbers.h"
#include "rules/protocol/progress_events.h"
#include "server/catalogue/catalogue.h"
#include "server/world/championships.h"
#include "server/world/chests.h"
#include "server/world/grants.h"
#include "server/world/newcomer.h"
#include "server/world/progress.h"
#include "server/world/quests.h"

namespace Tavro::Server {
namespace {

constexpr int kWinRating = 30;
/// Each this many points that the opponent is ahead make a win worth one more, and a loss one less.
constexpr int kRatingPerPoint = 40;
// Reached at a gap of 200 points, so a win asks for 25 to 35 rating.
constexpr int kMaxRatingAdjustment = 5;

/// One player's side of a race.
struct Side {
    // All four are references, so a `Side` must not outlive the player, match and outcome it was
    // made from.
    Player& player;
    const Loadout& loadout;
    const RacerOutcome& own;
    const RaceResult& rival;
};

// Bests are kept as whole thousandths, so 12.5 becomes 12500. A stored 0 means that there is none
// yet, and then the first value is taken whichever direction is better.
void RecordBest(World& world, Player& player, StatisticMetric metric, float value, bool isLowerBetter) {
    const int thousandths = AddHalfAndTruncate(value * 1000);
    const int best = player.Statistic(metric);
    if (best == 0 || (isLowerBetter ? thousandths < best : thousandths > best)) {
        SetStatistic(world, player, metric, thousandths);
    }
}

void RecordStatistics(World& world, const Match& match, const Side& side) {
    const RaceResult& result = side.own.result;
    if (result.raceEnded) {
        RecordBest(world, side.player, StatisticMetric::bestSpeed, result.finishSpeed, false);
        if (match.info.length == RaceLength::quarter) {
            RecordBest(world, side.player, StatisticMetric::bestTime_Quarter, result.finishTime, true);
        } else if (match.info.length == RaceLength::mile) {
            RecordBest(world, side.player, StatisticMetric::bestTime_Mile, result.finishTime, true);
        }
    }
    // A test race can set a best above but is not counted here. An unfinished race of another kind
    // still counts as a race.
    if (match.kind != RaceKind::test) {
        CountStatistic(world, side.player, StatisticMetric::raceCount);
        if (result.winner) {
            CountStatistic(world, side.player, StatisticMetric::winsCount);
        }
    }
}

// Works out a gain for each kind of task first and applies them all in one loop. It needs the
// finished reward, since two of the gains are its rating and silver.
void AdvanceRaceQuests(World& world, const Side& side, const CurrentRaceReward& reward) {
    using enum QuestTaskID;
    const RaceResult& result = side.own.result;
    const bool won = result.winner;
    const bool bothFinished = result.raceEnded && side.rival.raceEnded;
    // The parameter is a factor for the speed task and a margin for the head-to-head one. With a
    // factor of 2, a finish speed of 200 against the rival's 100 passes.
    const auto parameterOf = [&](QuestTaskID kind) {
        const QuestTask* task = FindOpenTask(side.player, kind);
        return task ? task->parameter : 0;
    };
    const bool hasOnlyCommonCards = std::ranges::all_of(side.loadout.deck.cards(), [&](CardInfo card) {
        return world.catalogue().cards.GetPrefab(card.id)->Tier <= CardTier::common;
    });
    // A condition that holds converts to a gain of 1, while shifts, rating and silver add their
    // amounts. Lost rating is cut to 0, so it takes no progress back.
    const std::pair<QuestTaskID, int> gains[] = {
        {race_win_any_race, won},
        {race_win_any_race_row, won},
        {race_lose_any_race, !won && result.raceEnded},
        {race_win_with_common, won && hasOnlyCommonCards},
        {race_shift_perfect_any, side.own.perfectShifts},
        {race_shift_win_no_perect, won && side.own.perfectShifts == 0},
        {race_start_perfect, side.own.perfectStart},
        {race_start_perfect_row, side.own.perfectStart},
        {race_earn_rating, std::max(reward.rating, 0)},
        {race_earn_silver, reward.silver},
        {race_better_speed,
         bothFinished && result.finishSpeed >= side.rival.finishSpeed * parameterOf(race_better_speed)},
        {race_win_slower, won && result.to60 > side.rival.to60},
        {race_win_less_to60, won && result.to60 < side.rival.to60},
        {race_head_to_head, bothFinished && std::abs(result.finishTime - side.rival.finishTime) <=
                                                parameterOf(race_head_to_head)},
    };
    for (const auto& [kind, gain] : gains) {
        if (gain > 0) {
            // Without a gain other tasks keep their progress, but a task for a row starts over, as
            // the race has broken the row.
            AdvanceQuest(world, side.player, kind, gain);
        } else if (kind == race_win_any_race_row || kind == race_start_perfect_row) {
            RestartQuest(world, side.player, kind);
        }
    }
}

// `ratingGap` is the opponent's rating less the player's own. Its division drops the remainder, so
// a gap of 100 adjusts by 2 and one of 39 by nothing. A win then asks for 32, and a loss in an
// arena with a `lossRating` of 20 asks for -18.
CurrentRaceReward SettleRated(World& world, const Side& side, int ratingGap) {
    Player& player = side.player;
    const Json& arena = world.catalogue().ArenaRules(player.arena);
    const int adjustment =
        std::clamp(ratingGap / kRatingPerPoint, -kMaxRatingAdjustment, kMaxRatingAdjustment);
    // The game remembers one last reward, so silver that it never collected is paid out now.
    if (const int earlier = std::exchange(player.career.uncollectedSilver, 0)) {
        PushGrants(world, player, {GrantCurrency(player, RewardType::Silver, earlier)});
    }
    CurrentRaceReward reward{.isWinner = side.own.result.winner};
    if (reward.isWinner) {
        const Chest chest = DrawRaceChest(world, player.arena);
        // The chest's arena is reported either way, but a chest that could not be placed is shown
        // as `random_noslot`.
        reward.chest = PlaceChest(world, player, chest) ? chest.type : ChestType::random_noslot;
        reward.arena = chest.arena;
        // The silver is only noted here, not added to the player's purse. If it is still
        // uncollected at the next rated race, the step above pays it.
        reward.silver = player.career.uncollectedSilver = arena.GetInt("winSilver");
        CountPathWin(world, player);
    }
    // The reward carries what `ChangeRating` returns, which need not be the change asked for.
    reward.rating = ChangeRating(world, player,
                                 (reward.isWinner ? kWinRating : -arena.GetInt("lossRating")) + adjustment);
    AdvanceRaceQuests(world, side, reward);
    FinishFirstRatedRace(world, player);
    return reward;
}

// `cid` takes precedence, and `chest` is the fallback for a reward without it.
StreamReward ToStream(const Json& reward) {
    return {.type = reward.GetEnum<RewardType>("_t"),
            .id = reward.GetInt("cid", reward.GetInt("chest")),
            .count = reward.GetInt("count"),
            .arena = reward.GetInt("arena")};
}

/// A stage pays once.
std::vector<StreamReward> SettleSeries(World& world, const Match& match, const Side& side) {
    int& passed = side.player.career.series[match.series];
    // Only a win of the very next stage pays: with 2 passed, stage 3 does, while driving 2 again
    // or jumping to 4 gives nothing.
    if (!side.own.result.winner || passed != match.stage - 1) {
        return {};
    }
    passed = match.stage;
    world.Push(side.player.id, Protocol::SeriesProgressChanged{.series = match.series, .passed = passed});
    const Json& reward = SeriesStage(world.catalogue(), match.series, match.stage)["rwd"];
    PushGrants(world, side.player, GrantReward(world, side.player, reward));
    return {ToStream(reward)};
}

}  // namespace

RaceSetup SetupOf(const Match& match, std::uint64_t seed) {
    RaceSetup setup{.kind = match.kind, .info = match.info, .rules = match.rules, .seed = seed};
    for (const Racer& racer : match.racers) {
        setup.entrants.push_back({racer.loadout.car, racer.loadout.deck, racer.skill});
    }
    return setup;
}

RacePayout Settle(World& world, const Match& match, const RaceOutcome& outcome) {
    RacePayout payout;
    const auto ratingOf = [&](const Racer& racer) { return world.players().at(racer.id).rating; };
    // Taken before the loop, because settling the first racer changes a rating that the second
    // one's gap depends on. Ratings of 1000 and 1100 give the first racer 100 and the second -100.
    const int firstsGap = ratingOf(match.racers.back()) - ratingOf(match.racers.front());
    for (std::size_t i = 0; i < match.racers.size(); ++i) {
        const Racer& racer = match.racers[i];
        // An expired race pays nobody. A computer driver is known by having a skill at all, so a
        // skill of 0 counts too.
        if (outcome.expired || racer.skill) {
            continue;
        }
        // `1 - i` swaps 0 and 1, so this works for two participants at most; the index is unsigned
        // and would wrap around for a third.
        const Side side{world.Edit(racer.id), racer.loadout, outcome.racers.at(i),
                        outcome.racers.at(1 - i).result};
        const RaceResult& result = side.own.result;
        if (match.kind == RaceKind::training) {
            LearnFeature(world, side.player, PlayerFlagFeature::gameFirstStart);
            continue;
        }
        if (match.kind == RaceKind::rating) {
            payout.rewards.at(i) = SettleRated(world, side, i == 0 ? firstsGap : -firstsGap);
        } else if (match.kind == RaceKind::series) {
            payout.soloRewards = SettleSeries(world, match, side);
        } else if (match.kind == RaceKind::championship) {
            // An unfinished run is still passed on as a try, with 0 in place of its time.
            RecordTry(world, side.player, match.championship, result.raceEnded ? result.finishTime : 0);
        }
        RecordStatistics(world, match, side);
    }
    return payout;
}

// Series count from 1 but lie in the list from 0, so series 3 is element 2. A stage is found by
// its id, not by its position.
const Json& SeriesStage(const Catalogue& catalogue, int series, int stage) {
    const Json& chapter = catalogue.files.series["list"].GetJSON(series - 1);
    return Required(FindBy(chapter["stages"], "id", stage));
}

}  // namespace Tavro::Server
