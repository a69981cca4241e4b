#pragma once

#include <string>
#include <vector>

#include "catalogues/catalogue_entry.h"
#include "commands/game_command.h"
#include "game/clans/clan_data.h"
#include "rules/meta/progress_ids.h"
#include "rules/protocol/methods.h"

namespace Tavro {

// Each kind of record names its board, reads itself, knows the player's own, and gives the score by which the
// server places that. A record's missing value reads as 0 without a report.

struct ClanBoardRecord {
    static constexpr LeaderboardID kBoard = LeaderboardID::clan_rating;

    static ClanBoardRecord Own();
    void Parse(const CatalogueEntry& source);
    int GetRequestScore() const { return rating; }

    ClanTitleInfo desc;
    int rating = 0;
};

struct RatingBoardRecord {
    static constexpr LeaderboardID kBoard = LeaderboardID::playersByRating;

    static RatingBoardRecord Own();
    void Parse(const CatalogueEntry& source);
    int GetRequestScore() const { return rating; }

    ShortPlayerDesc desc;
    int rating = 0;
};

struct DonationBoardRecord {
    static constexpr LeaderboardID kBoard = LeaderboardID::playersByDonation;

    static DonationBoardRecord Own();
    void Parse(const CatalogueEntry& source);
    int GetRequestScore() const { return donation; }

    ShortPlayerDesc desc;
    int donation = 0;
};

struct SpeedRecord {
    static constexpr LeaderboardID kBoard = LeaderboardID::playersBySpeed;

    static SpeedRecord Own();
    void Parse(const CatalogueEntry& source);
    int GetRequestScore() const;

    ShortPlayerDesc desc;
    /// Metres per second.
    float speed = 0;
};

struct TimeRecord {
    static constexpr LeaderboardID kBoard = LeaderboardID::playersByTime402;

    static TimeRecord Own();
    void Parse(const CatalogueEntry& source);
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
        : GameCommand(Protocol::Methods::LeaderboardLoad,
                      {{"board", TRecord::kBoard}, {"score", own.GetRequestScore()}}),
          own_(std::move(own)) {}

    Reply<const BoardDesc<TRecord>&> onBoardReady{this, Protocol::Methods::LeaderboardLoad};

private:
    void Confirm(const Json& result, CommandManager& /*commander*/) override {
        const CatalogueEntry answer("leaderboard " + std::to_string(static_cast<int>(TRecord::kBoard)),
                                    result);
        const CatalogueEntry source(answer.name() + " board", answer.Map("board", Presence::required));
        BoardDesc<TRecord> board{source.Int("count")};
        for (const CatalogueEntry& record : source.Items("records", "record")) {
            board.records.emplace_back().Parse(record);
        }
        // A player whom the server does not place still has a row of their own, below the list.
        board.currentRecord.record = own_;
        if (answer.Contains("current")) {
            const CatalogueEntry current(answer.name() + " current", answer.Map("current"));
            board.currentRecord.place = current.Int("place");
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
