#pragma once

#include <vector>

#include "commands/clans/clan_data.h"
#include "commands/game_command.h"
#include "rules/meta/progress_ids.h"

namespace Tavro {

// Each kind of record names its board, reads itself, knows the player's own, and gives the score by which the
// server places that.

struct ClanBoardRecord {
    static constexpr LeaderboardID kBoard = LeaderboardID::clan_rating;

    static ClanBoardRecord Own();
    void Parse(const Json& source);
    int GetRequestScore() const { return rating; }

    ClanTitleInfo desc;
    int rating = 0;
};

struct RatingBoardRecord {
    static constexpr LeaderboardID kBoard = LeaderboardID::playersByRating;

    static RatingBoardRecord Own();
    void Parse(const Json& source);
    int GetRequestScore() const { return rating; }

    ShortPlayerDesc desc;
    int rating = 0;
};

struct DonationBoardRecord {
    static constexpr LeaderboardID kBoard = LeaderboardID::playersByDonation;

    static DonationBoardRecord Own();
    void Parse(const Json& source);
    int GetRequestScore() const { return donation; }

    ShortPlayerDesc desc;
    int donation = 0;
};

struct SpeedRecord {
    static constexpr LeaderboardID kBoard = LeaderboardID::playersBySpeed;

    static SpeedRecord Own();
    void Parse(const Json& source);
    int GetRequestScore() const;

    ShortPlayerDesc desc;
    /// Metres per second.
    float speed = 0;
};

struct TimeRecord {
    static constexpr LeaderboardID kBoard = LeaderboardID::playersByTime402;

    static TimeRecord Own();
    void Parse(const Json& source);
    int GetRequestScore() const;

    ShortPlayerDesc desc;
    /// Seconds over the quarter mile.
    float time = 0;
};

template <class TRecord>
struct CurrentRecord {
    /// From 1; 0 when the player is not placed.
    int place = 0;
    TRecord record;
};

template <class TRecord>
struct BoardDesc {
    /// The size of the whole board, of which `records` is the top.
    int length = 0;
    std::vector<TRecord> records;
    CurrentRecord<TRecord> currentRecord;
};

/// The player's own row shows the model as it was when the command was made, at the place that the server
/// gives.
template <class TRecord>
class LoadLeaderboard final : public GameCommand {
public:
    explicit LoadLeaderboard(TRecord own = TRecord::Own())
        : GameCommand("leaderboard.load", {{"board", TRecord::kBoard}, {"score", own.GetRequestScore()}}),
          own_(std::move(own)) {}

    Reply<const BoardDesc<TRecord>&> onBoardReady{this, "leaderboard.load"};

private:
    void Confirm(const Json& result, CommandManager& /*commander*/) override {
        const Json& source = result.GetJSON("board");
        BoardDesc<TRecord> board{source.GetInt("count"), source.GetArray("records").ParseToArray<TRecord>()};
        if (const Json* current = result.TryGetJSON("current")) {
            board.currentRecord = {current->GetInt("place"), own_};
        }
        onBoardReady(board);
    }

    TRecord own_;
};

using LoadLeaderboard_ClanByRating = LoadLeaderboard<ClanBoardRecord>;
using LoadLeaderboard_PlayerByRating = LoadLeaderboard<RatingBoardRecord>;
using LoadLeaderboard_PlayerByDonation = LoadLeaderboard<DonationBoardRecord>;
using LoadLeaderboard_Speed = LoadLeaderboard<SpeedRecord>;
using LoadLeaderboard_PlayerQuarter = LoadLeaderboard<TimeRecord>;

}  // namespace Tavro
