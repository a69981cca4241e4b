#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/rewards/reward.h"
#include "rules/race/match_rule.h"
#include "rules/race/race_info.h"

namespace Tavro {

class CatalogueEntry;

/// A stage of the path of champion or of the rating ladder.
struct TrackStage {
    void Parse(const CatalogueEntry& source);

    int Id = 0;
    /// The score or the rating that reaches it.
    int Threshold = 0;
    std::optional<Tavro::Reward> Reward;
};

using PathOfChampionStage = TrackStage;
using RatingLadderStage = TrackStage;

struct StageTrack {
    /// Null if there is none; always for a negative id.
    const TrackStage* GetStage(int id) const;

    std::vector<TrackStage> Stages;
};

enum class SeriesStageType { SimpleDrag = 1, Handicap, Target, TargetWithHandicap };

/// The race of one stage of a series. Its rules only serve the goal's text: a match gets its own from the
/// server.
struct SeriesRaceHandler {
    /// Nothing for an unknown type.
    static std::optional<SeriesRaceHandler> Create(int seriesID, int stageID, const CatalogueEntry& source);

    /// The goal, in one or two lines.
    std::string WinCondition() const;

    int seriesID = 0;
    int stageID = 0;
    SeriesStageType StageType{};
    RaceInfo raceInfo;
    bool IsSoloRace = false;
    /// The number of the stage's hint; 0 for none.
    int hintIndex = 0;
    /// The dashboard shows no shift zones.
    bool hideThm = false;
    std::optional<MatchRule> winCondition;
    std::optional<MatchRule> handicap;
};

struct SeriesStage {
    std::string WinCondition() const;

    /// From 1.
    int Id = 0;
    /// Without one the stage cannot be raced.
    std::optional<SeriesRaceHandler> RaceHandler;
    std::optional<Tavro::Reward> Reward;
};

/// A chapter of the career.
struct RaceSeries {
    /// Throws if two stages have one id.
    void Parse(const CatalogueEntry& source);
    void Parse(const Json& source);

    /// From 0 to 255; -1 when the server sent no such id, and the series cannot be found.
    int Id = 0;
    std::vector<SeriesStage> Stages;
};

struct SeriesManager {
    /// Null if there is none; always outside 0 to 255.
    const RaceSeries* Get(int id) const;

    std::vector<RaceSeries> Series;
};

/// The rules of the career's three tracks, which the first full state fills.
class CareerData {
public:
    static void ParseInitData(const Json& source);

    static const StageTrack& PathOfChampoin();
    static const StageTrack& RatingLadder();
    static const Tavro::SeriesManager& SeriesManager();
};

}  // namespace Tavro
