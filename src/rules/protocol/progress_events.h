#pragma once

#include <cstdint>
#include <string>

#include "rules/chest_type.h"
#include "rules/meta/player_ids.h"
#include "rules/meta/progress_ids.h"
#include "rules/protocol/events.h"

namespace YarroSDK {
class Json;
}

// The parameters of the events that tell a player of its own progress. The server writes each with `Write`
// and the game reads it with `Read`, so that a key is spelt once; a key that the server left out reads as
// zero, as the game has always taken it. The keys are the wire's.
namespace Tavro::Protocol {

/// The player's rating and arena, after a race or a change of season.
struct RatingChanged {
    static constexpr const char* kName = Events::PlayerRatingChanged;
    int rating = 0;
    int arena = 0;

    YarroSDK::Json Write() const;
    static RatingChanged Read(const YarroSDK::Json& params);
};

/// One scope's flags, whole.
struct FlagChanged {
    static constexpr const char* kName = Events::PlayerFlagChanged;
    PlayerFlagScope scope{};
    std::uint64_t mask = 0;

    YarroSDK::Json Write() const;
    static FlagChanged Read(const YarroSDK::Json& params);
};

/// One statistic's new value. The value travels as a text, since a record may be a fraction.
struct StatisticChanged {
    static constexpr const char* kName = Events::PlayerStaticticChanged;
    StatisticMetric metric{};
    std::string value;

    YarroSDK::Json Write() const;
    static StatisticChanged Read(const YarroSDK::Json& params);
};

/// The score on the path of champions, after a win on it.
struct PathScoreChanged {
    static constexpr const char* kName = Events::CareerPathcScr;
    int score = 0;

    YarroSDK::Json Write() const;
    static PathScoreChanged Read(const YarroSDK::Json& params);
};

/// How many stages of a series the player has passed.
struct SeriesProgressChanged {
    static constexpr const char* kName = Events::CareerSeriesPgr;
    int series = 0;
    int passed = 0;

    YarroSDK::Json Write() const;
    static SeriesProgressChanged Read(const YarroSDK::Json& params);
};

/// The progress of the task in a quest slot; `slot` counts from 1.
struct QuestProgressChanged {
    static constexpr const char* kName = Events::QuestProgressChanged;
    int slot = 0;
    QuestTaskID task{};
    int progress = 0;

    YarroSDK::Json Write() const;
    static QuestProgressChanged Read(const YarroSDK::Json& params);
};

/// A chest put into a slot; `slot` counts from 0.
struct ChestPlaced {
    static constexpr const char* kName = Events::PlayerChestPlace;
    int slot = 0;
    ChestType type{};
    int arena = 0;

    YarroSDK::Json Write() const;
    static ChestPlaced Read(const YarroSDK::Json& params);
};

}  // namespace Tavro::Protocol
