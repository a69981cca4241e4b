/*
 * Builds the leaderboards of players and clans. Load sends the clan board its own way and looks up
 * any other board in kPlayerBoards, whose rows say how to read, name and order a value. Both ways
 * end in DescribeBoard, which cuts the ranking to its top and adds the asking player's or clan's
 * place. A new player board needs just a row in the table.
 */
#include <algorithm>

#include "rules/protocol/methods.h"
#include "server/commands/call.h"
#include "server/world/clans.h"
#include "server/world/profile.h"

namespace Tavro::Server {
namespace {

// Limits the records sent, not the ranking: somebody in place 250 is still told 250.
constexpr std::size_t kBoardLength = 100;

struct PlayerBoard {
    LeaderboardID id;
    // The name under which the value is put into a player's record.
    std::string_view key;
    // A plain function pointer, so lambdas without captures and the StatisticOf instances both fit
    // and the table can be constexpr.
    int (*valueOf)(const Player&);
    bool isLowerBetter = false;
};

template <StatisticMetric metric>
int StatisticOf(const Player& player) {
    return player.Statistic(metric);
}

constexpr PlayerBoard kPlayerBoards[] = {
    {LeaderboardID::playersByRating, "r", [](const Player& player) { return player.rating; }},
    {LeaderboardID::playersByDonation, "d", [](const Player& player) { return player.totalDonation; }},
    {LeaderboardID::playersBySpeed, "s", StatisticOf<StatisticMetric::bestSpeed>},
    {LeaderboardID::playersByTime402, "t", StatisticOf<StatisticMetric::bestTime_Quarter>, true},
    {LeaderboardID::playersByTime1609, "t", StatisticOf<StatisticMetric::bestTime_Mile>, true},
};

template <class T, class Describe>
Json DescribeBoard(const std::vector<const T*>& ranked, const T* own, Describe describe) {
    const Json records =
        Json::ListOf(std::span(ranked).first(std::min(ranked.size(), kBoardLength)), describe);
    Json result = Json::Map{{"board", Json::Map{{"count", records.size()}, {"records", records}}}};
    // The search compares addresses. A player without a clan passes null, which is not found, so
    // "current" is left out; the same goes for a player whose value kept them off the board.
    if (const auto place = std::ranges::find(ranked, own); place != ranked.end()) {
        result["current"] = Json::Map{{"place", place - ranked.begin() + 1}};
    }
    return result;
}

Json ClanBoard(const Call& call) {
    return DescribeBoard(RankClans(call.world), call.world.ClanOf(call.player.id), [&](const Clan* clan) {
        return Json::Map{{"ci", clan->id}, {"cn", clan->name}, {"r", RatingOf(call.world, *clan)}};
    });
}

/// The player's place comes from what the server knows, not from the "score" that the game sends.
Json Load(Call& call) {
    const auto id = call.Get<LeaderboardID>("board");
    if (id == LeaderboardID::clan_rating) {
        return ClanBoard(call);
    }
    const PlayerBoard* board = std::ranges::find(kPlayerBoards, id, &PlayerBoard::id);
    Require(board != std::end(kPlayerBoards));

    std::vector<const Player*> ranked;
    for (const auto& [playerID, player] : call.world.players()) {
        // Zero means that there is nothing to rank. Without this test, players with no recorded
        // time would lead the boards where lower is better.
        if (board->valueOf(player) > 0) {
            ranked.push_back(&player);
        }
    }
    std::ranges::stable_sort(ranked, {}, [&](const Player* player) {
        // The sort is ascending, so the sign turns the other boards round: ratings 1200 and 900
        // sort as -1200 and -900, which puts 1200 first. Ties keep the order of the world's
        // players.
        return board->valueOf(*player) * (board->isLowerBetter ? 1 : -1);
    });
    return DescribeBoard<Player>(ranked, &call.player, [&](const Player* player) {
        Json record = ShortProfile(call.world, *player);
        record[board->key] = board->valueOf(*player);
        return record;
    });
}

}  // namespace

CommandHandlers LeaderboardCommands() {
    static constexpr CommandHandler kHandlers[] = {
        {Protocol::Methods::LeaderboardLoad, Load},
    };
    return kHandlers;
}

}  // namespace Tavro::Server
