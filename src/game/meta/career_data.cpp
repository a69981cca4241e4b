/*
 * Reads the career catalogue, two stage tracks and a list of race series, and answers lookups by
 * id. Most bad values are reported through CatalogueEntry and replaced by an empty value or an id
 * of -1, so one faulty entry does not cost the rest; two equal stage ids in a series throw. The
 * results sit in three file-level objects that ParseInitData replaces, so pointers got from
 * GetStage or Get must not be kept across another parse.
 */
#include "game/meta/career_data.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "catalogues/catalogue_entry.h"
#include "catalogues/rule_titles.h"
#include "core/json.h"
#include "framework/localization.h"

namespace Tavro {
namespace {

constexpr const char* kUnknownGoal = "???";

StageTrack path;
StageTrack ladder;
SeriesManager series;

/// The last of that id.
template <class Item>
const Item* FindByID(const std::vector<Item>& items, int id) {
    // Searches from the end, so of two series or track stages with the same id the later one wins.
    const auto found = std::ranges::find(items.rbegin(), items.rend(), id, &Item::Id);
    return found != items.rend() ? &*found : nullptr;
}

// Series are kept in a table of 256.
constexpr int kMaxSeriesID = 255;
// Marks a series whose id is missing or out of range. It stays in the list, but Get turns negative
// ids away.
constexpr int kNoSeries = -1;
constexpr int kMaxStageID = std::numeric_limits<int>::max();
/// Of a stage whose id is missing or bad, which nobody can then look up.
constexpr int kNoStage = -1;

std::optional<MatchRule> ParseRule(const CatalogueEntry& race, std::string_view key,
                                   bool (MatchRule::*isOfKind)() const) {
    // The caller passes the test for the kind it wants, so a handicap standing under "target" is
    // reported and dropped, not taken for a goal. The report below is made only for a key that is
    // present; an absent one is left to Map, which was told that it is required.
    const std::optional<MatchRule> rule = MatchRule::Parse(race.Map(key, Presence::required));
    if (rule && (*rule.*isOfKind)()) {
        return rule;
    }
    if (race.Contains(key)) {
        race.Report(key, rule ? "is a rule of another kind" : "is no rule this game knows");
    }
    return std::nullopt;
}

/// A stage may give nothing.
std::optional<Reward> StageReward(const CatalogueEntry& stage) {
    const Json& source = stage.Map("rwd");
    std::optional<Reward> reward = Reward::Parse(source);
    if (!reward && stage.Contains("rwd")) {
        stage.Report("rwd", "is a reward of a kind that cannot be kept, " + source.GetString("_t"));
    }
    return reward;
}

std::vector<TrackStage> ParseTrack(const CatalogueEntry& career, std::string_view key) {
    const CatalogueEntry track("career " + std::string(key), career.Map(key, Presence::required));
    std::vector<TrackStage> stages;
    for (const CatalogueEntry& stage : track.Items("stages", "stage", Presence::required)) {
        stages.emplace_back().Parse(stage);
    }
    return stages;
}

}  // namespace

void TrackStage::Parse(const CatalogueEntry& source) {
    *this = {source.IntIn("id", 0, kMaxStageID, Presence::required, kNoStage),
             source.Int("th", Presence::required), StageReward(source)};
}

const TrackStage* StageTrack::GetStage(int id) const {
    // Without this test a lookup of -1 would find a stage whose bad id was replaced by kNoStage.
    return id >= 0 ? FindByID(Stages, id) : nullptr;
}

std::optional<SeriesRaceHandler> SeriesRaceHandler::Create(int seriesID, int stageID,
                                                           const CatalogueEntry& source) {
    const auto type = static_cast<SeriesStageType>(source.Int("_t", Presence::required));
    // The test covers just the two ends, so a new kind of race must lie between them and the
    // values there must have no gaps.
    if (type < SeriesStageType::SimpleDrag || type > SeriesStageType::TargetWithHandicap) {
        if (source.Contains("_t")) {
            source.Report("_t", "names no kind of race");
        }
        return std::nullopt;
    }
    // A rule is read only for the kinds that use it. A plain Target race ignores any "hcp" entry,
    // and neither rule is looked for in a SimpleDrag.
    const bool hasTarget = type == SeriesStageType::Target || type == SeriesStageType::TargetWithHandicap;
    const bool hasHandicap = type == SeriesStageType::Handicap || type == SeriesStageType::TargetWithHandicap;
    return SeriesRaceHandler{
        .seriesID = seriesID,
        .stageID = stageID,
        .StageType = type,
        .raceInfo = {RaceType::drag, source.Declared<RaceLength>("_l"), source.Declared<MapID>("_m")},
        .IsSoloRace = source.Int("_s") != 0,
        .hintIndex = source.Int("_h"),
        .hideThm = source.Int("_hideThm") == 1,
        .winCondition = hasTarget ? ParseRule(source, "target", &MatchRule::isWinCondition) : std::nullopt,
        .handicap = hasHandicap ? ParseRule(source, "hcp", &MatchRule::isHandicap) : std::nullopt};
}

std::string SeriesRaceHandler::WinCondition() const {
    const auto withDashboardNote = [this](const std::string& goal) {
        return hideThm ? goal + "\n" + Localization::GetString("race.handicap.noThm") : goal;
    };
    if (StageType == SeriesStageType::SimpleDrag) {
        return withDashboardNote(Localization::GetString("race.winCondition.dragSipmple"));
    }
    // For a Handicap race the handicap itself is the text to show. The other kinds that get here
    // show their target.
    const std::optional<MatchRule>& rule = StageType == SeriesStageType::Handicap ? handicap : winCondition;
    // A rule that could not be read was already dropped in Create, so the player sees the
    // placeholder. For TargetWithHandicap a missing target gives the placeholder even if the
    // handicap is known.
    if (!rule) {
        return kUnknownGoal;
    }
    if (StageType == SeriesStageType::TargetWithHandicap) {
        // Two lines when both rules are known, the target first, and the target alone when the
        // handicap is missing. The dashboard note is not added for this kind.
        return handicap ? GetTitle(*rule) + "\n" + GetTitle(*handicap) : GetTitle(*rule);
    }
    return withDashboardNote(GetTitle(*rule));
}

std::string SeriesStage::WinCondition() const {
    // A stage whose race was of an unknown kind is kept without a handler and shows the
    // placeholder.
    return RaceHandler ? RaceHandler->WinCondition() : kUnknownGoal;
}

void RaceSeries::Parse(const CatalogueEntry& source) {
    // The id is read before the stages, because every race handler made below carries it.
    Id = CatalogueEntry(source.name() + " info", source.Map("info", Presence::required))
             .IntIn("id", 0, kMaxSeriesID, Presence::required, kNoSeries);
    for (const CatalogueEntry& stage : source.Items("stages", "stage", Presence::required)) {
        const int stageID = stage.IntIn("id", 0, kMaxStageID, Presence::required, kNoStage);
        // Compares with the stages read so far. Stages with bad ids all share kNoStage, so they
        // are left out of the test and several may stand side by side.
        if (stageID != kNoStage && FindByID(Stages, stageID)) {
            throw std::runtime_error("Series " + std::to_string(Id) + " has two stages " +
                                     std::to_string(stageID));
        }
        const CatalogueEntry race(stage.name() + " race", stage.Map("race", Presence::required));
        Stages.push_back({stageID, SeriesRaceHandler::Create(Id, stageID, race), StageReward(stage)});
    }
}

void RaceSeries::Parse(const Json& source) {
    Parse(CatalogueEntry("career series", source));
}

const RaceSeries* SeriesManager::Get(int id) const {
    // Both ends are checked before the search; the lower one also keeps a series marked kNoSeries
    // from being found.
    return id >= 0 && id <= kMaxSeriesID ? FindByID(Series, id) : nullptr;
}

void CareerData::ParseInitData(const Json& source) {
    const CatalogueEntry career("career", source);
    path = {ParseTrack(career, "path")};
    ladder = {ParseTrack(career, "ladder")};
    // Emptied first because the loop below appends; otherwise a second parse would add to the old
    // series.
    series = {};
    // Without a list there is simply no series, whatever stands in its place.
    const Json& list = career.Map("series", Presence::required).GetArray("list");
    for (std::size_t index = 0; index < list.items().size(); ++index) {
        // Reports name a series by its position in the list, as its own id is not known until
        // Parse has read it.
        series.Series.emplace_back().Parse({"career series " + std::to_string(index), list.items()[index]});
    }
}

const StageTrack& CareerData::PathOfChampoin() {
    return path;
}

const StageTrack& CareerData::RatingLadder() {
    return ladder;
}

const SeriesManager& CareerData::SeriesManager() {
    return series;
}

}  // namespace Tavro
