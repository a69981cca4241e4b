/*
 * Holds the career's static data: the path, the rating ladder and the series of races with their
 * stages. `CareerData::ParseInitData` fills three objects shared by the whole program, which the
 * accessors hand out by reference. Parsing a series builds a race handler for each stage, and that
 * handler later describes the win condition and creates the match. A stage whose race type is
 * unknown stays in the series without a handler.
 */
#include "commands/meta/career_data.h"

#include <algorithm>
#include <stdexcept>

#include "core/json.h"
#include "framework/localization.h"
#include "race/match/match_component.h"
#include "race/match/match_kinds.h"

namespace Tavro {
namespace {

constexpr const char* kUnknownGoal = "???";

StageTrack path;
StageTrack ladder;
SeriesManager series;

/// The last of that id.
template <class Item>
const Item* FindByID(const std::vector<Item>& items, int id) {
    // Searches from the back, so of two items with the same id the later one is found. An unknown
    // id gives null, which callers must check.
    const auto found = std::ranges::find(items.rbegin(), items.rend(), id, &Item::Id);
    return found != items.rend() ? &*found : nullptr;
}

// Accepts a rule only in the role it is meant for: a handicap found where a win condition belongs
// counts as no rule at all.
std::optional<MatchRule> ParseRule(const Json& source, bool (MatchRule::*isOfKind)() const) {
    const std::optional<MatchRule> rule = MatchRule::Parse(source);
    return rule && (*rule.*isOfKind)() ? rule : std::nullopt;
}

}  // namespace

void TrackStage::Parse(const Json& source) {
    *this = {source.GetInt("id"), source.GetInt("th"), Reward::Parse(source.GetJSON("rwd"))};
}

const TrackStage* StageTrack::GetStage(int id) const {
    return FindByID(Stages, id);
}

std::optional<SeriesRaceHandler> SeriesRaceHandler::Create(int seriesID, int stageID, const Json& source) {
    const auto type = source.GetEnum<SeriesStageType>("_t");
    // Relies on these two being the ends of the enum, so a type added outside them would be turned
    // away.
    if (type < SeriesStageType::SimpleDrag || type > SeriesStageType::TargetWithHandicap) {
        return std::nullopt;
    }
    // `_s` counts as set for any value but 0, while `_hideThm` does so only for 1.
    return SeriesRaceHandler{
        .seriesID = seriesID,
        .stageID = stageID,
        .StageType = type,
        .raceInfo = {RaceType::drag, source.GetEnum<RaceLength>("_l"), source.GetEnum<MapID>("_m")},
        .IsSoloRace = source.GetInt("_s") != 0,
        .hintIndex = source.GetInt("_h"),
        .hideThm = source.GetInt("_hideThm") == 1,
        .winCondition = ParseRule(source.GetJSON("target"), &MatchRule::isWinCondition),
        .handicap = ParseRule(source.GetJSON("hcp"), &MatchRule::isHandicap)};
}

std::string SeriesRaceHandler::WinCondition() const {
    const auto withDashboardNote = [this](const std::string& goal) {
        return hideThm ? goal + "\n" + Localization::GetString("race.handicap.noThm") : goal;
    };
    if (StageType == SeriesStageType::SimpleDrag) {
        return withDashboardNote(Localization::GetString("race.winCondition.dragSipmple"));
    }
    const std::optional<MatchRule>& rule = StageType == SeriesStageType::Handicap ? handicap : winCondition;
    if (!rule) {
        return kUnknownGoal;
    }
    if (StageType == SeriesStageType::TargetWithHandicap) {
        // The target comes on the first line and the handicap on the second; without a handicap
        // the target stands alone.
        return handicap ? GetTitle(*rule) + "\n" + GetTitle(*handicap) : GetTitle(*rule);
    }
    return withDashboardNote(GetTitle(*rule));
}

Ref<MatchData> SeriesRaceHandler::CreateMatch() const {
    return Make<SeriesMatch>(*this);
}

std::string SeriesStage::WinCondition() const {
    return RaceHandler ? RaceHandler->WinCondition() : kUnknownGoal;
}

void RaceSeries::Parse(const Json& source) {
    // Must come before the loop, which passes the id to each handler and names it in the error.
    Id = source.GetJSON("info").GetInt("id");
    for (const Json& stage : source.GetArray("stages")) {
        const int stageID = stage.GetInt("id");
        // Looks only at the stages read so far, which is enough to catch the second of a pair.
        // Here a repeated id is an error, whereas among series and track stages the later one is
        // found.
        if (FindByID(Stages, stageID)) {
            throw std::runtime_error("Series " + std::to_string(Id) + " has two stages " +
                                     std::to_string(stageID));
        }
        Stages.push_back({stageID, SeriesRaceHandler::Create(Id, stageID, stage.GetJSON("race")),
                          Reward::Parse(stage.GetJSON("rwd"))});
    }
}

const RaceSeries* SeriesManager::Get(int id) const {
    return FindByID(Series, id);
}

void CareerData::ParseInitData(const Json& source) {
    // Each assignment replaces the old data as a whole, so pointers obtained earlier from
    // `GetStage` or `Get` must not be used after loading again.
    path = {source.GetJSON("path").GetArray("stages").ParseToArray<TrackStage>()};
    ladder = {source.GetJSON("ladder").GetArray("stages").ParseToArray<TrackStage>()};
    series = {source.GetJSON("series").GetArray("list").ParseToArray<RaceSeries>()};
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
