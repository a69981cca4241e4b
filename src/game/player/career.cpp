/*
 * Tracks the player's progress through the career: two tracks driven by a score, the series, and
 * the championships entered. Parse builds stages from CareerData, so that catalogue must be loaded
 * first, and it appends to the lists, so it expects fresh objects. Later changes come through
 * server events and observed values, which recompute the stage states. The reward commands reach a
 * track through Take and Undo, both of which end in Mark.
 */
#include "game/player/career.h"

#include <algorithm>

#include "catalogues/numbered_members.h"
#include "core/json.h"
#include "framework/net/command.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game/server_events.h"
#include "rules/protocol/championship_events.h"
#include "rules/protocol/ending_events.h"
#include "rules/protocol/progress_events.h"
#include "rules/race/race_result.h"

namespace Tavro {
namespace {

constexpr int kLastPathStage = 30;
constexpr int kLastLadderStage = 60;

}  // namespace

// `taken` wins over `reached`, so a taken stage stays taken even if the score later falls below
// its threshold.
void RewardStageData::SetState(bool taken, bool reached) {
    State.SetValue(taken     ? RewardStageState::Taked
                   : reached ? RewardStageState::Available
                             : RewardStageState::Locked);
}

TrackStageData* TrackProgress::GetStage(int stageID) const {
    // Looks for the stage's id, which need not be its position in the list.
    const auto found = std::ranges::find(stages_, stageID, [](const auto& data) { return data->Stage.Id; });
    return found != stages_.end() ? found->get() : nullptr;
}

void TrackProgress::CreateStages(const StageTrack& track, const Json& source) {
    // A bit mask in which bit n stands for the stage with id n: a value of 6 (binary 110) marks
    // stages 1 and 2 as taken.
    const std::uint64_t taken = source.GetUInt64("tkd");
    for (const TrackStage& stage : track.Stages) {
        // The mask of 63 keeps the shift below 64, past which it would be undefined. The shift
        // binds tighter than the `& 1` after it.
        stages_.push_back(Make<TrackStageData>(stage, (taken >> (stage.Id & 63) & 1) != 0));
    }
    Refresh();
}

void TrackProgress::SetScore(int score) {
    score_ = score;
    Refresh();
}

void TrackProgress::Mark(int stageID, bool taken) {
    // An unknown stage or one past the last changes nothing. Undo only clears the mark, and
    // Refresh then decides from the score whether the stage is available again.
    if (TrackStageData* stage = GetStage(stageID); stage && stageID <= lastStageID_) {
        stage->taken_ = taken;
        Refresh();
    }
}

void TrackProgress::Refresh() {
    // Counted afresh each time and published after the states, so a listener finds the stages up
    // to date. With thresholds 100, 200 and 300, a score of 250 and the first stage taken, the
    // states are Taked, Available and Locked, and the count is 1.
    int available = 0;
    for (const Ref<TrackStageData>& stage : stages_) {
        stage->SetState(stage->taken_, score_ >= stage->Stage.Threshold);
        available += stage->State.value() == RewardStageState::Available ? 1 : 0;
    }
    UntakedCount.SetValue(available);
}

PathOfChampoinData::PathOfChampoinData() : TrackProgress("PatUntakes", kLastPathStage) {
    Scores.BindObserver(this, &PathOfChampoinData::SetScore);
    OnServerEvent(Protocol::PathScoreChanged::kName, {this, &PathOfChampoinData::ReadScores});
}

void PathOfChampoinData::Parse(const Json& source) {
    // The score goes first, so that the new stages are judged against it and not against 0.
    ReadScores(source);
    CreateStages(CareerData::PathOfChampoin(), source);
}

void PathOfChampoinData::ReadScores(const Json& source) {
    // Serves both the first state and the later event, so the two must carry the score in the same
    // form.
    Scores.SetValue(Protocol::PathScoreChanged::Read(source).score);
}

RatingLadderData::RatingLadderData(const ObservableValuePrivate<int>& rating)
    : TrackProgress("LadderUntakes", kLastLadderStage) {
    // The ladder has no score of its own and follows the player's rating.
    rating.BindObserver(this, &RatingLadderData::SetScore);
}

SeriesStageData::SeriesStageData(SeriesStage stage, const ObservableValuePrivate<int>& progress)
    : Stage(stage) {
    // Passed stages count as taken and the next one as available: with 2 passed, stages 1 and 2
    // are Taked, 3 is Available and 4 is Locked. The 64-bit parameter keeps `passed + 1` from
    // overflowing an int.
    progress.BindObserver(
        this, [this](std::int64_t passed) { SetState(Stage.Id <= passed, Stage.Id == passed + 1); });
}

SeriesProgress::SeriesProgress(const RaceSeries& series, int progress)
    : SeriesID(series.Id), Progress("SeriesProgress", progress) {
    for (const SeriesStage& stage : series.Stages) {
        stages_.push_back(Make<SeriesStageData>(stage, Progress));
    }
}

SeriesData::SeriesData() {
    OnServerEvent(Protocol::SeriesProgressChanged::kName, {this, &SeriesData::ProgressChanged});
}

void SeriesData::Parse(const Json& source) {
    for (const Json& entry : source.GetArray("lst")) {
        // A series that the catalogue lacks gets no entry, so GetProgress returns null for it and
        // later events about it are ignored.
        if (const RaceSeries* series = CareerData::SeriesManager().Get(entry.GetInt("i"))) {
            series_.push_back(Make<SeriesProgress>(*series, entry.GetInt("p")));
        } else {
            ReportBadState("no series " + entry.GetString("i"));
        }
    }
}

SeriesProgress* SeriesData::GetProgress(int seriesID) const {
    const auto found = std::ranges::find(series_, seriesID, &SeriesProgress::SeriesID);
    return found != series_.end() ? found->get() : nullptr;
}

void SeriesData::ProgressChanged(const Json& params) const {
    const auto changed = Protocol::SeriesProgressChanged::Read(params);
    if (SeriesProgress* series = GetProgress(changed.series)) {
        // The event carries the total number passed, which replaces the old value rather than
        // adding to it.
        series->SetProgress(changed.passed);
    }
}

ChampionshipsData::ChampionshipsData() {
    OnServerEvent(Protocol::ChampionshipEnded::kName, {this, &ChampionshipsData::PayRewards});
    OnServerEvent(Protocol::ChampionshipForcedEnded::kName, {this, &ChampionshipsData::ReturnTicket});
}

void ChampionshipsData::Parse(const Json& source) {
    for (const Json& id : source.GetArray("lst")) {
        AddChamps(id.AsUInt64());
    }
}

bool ChampionshipsData::IsChampionshipActive(std::uint64_t id) const {
    return std::ranges::find(ids_, id) != ids_.end();
}

void ChampionshipsData::PayRewards(const Json& params) {
    for (const Reward& reward : Reward::ParseNumbered(Protocol::ChampionshipEnded::Read(params).rewards)) {
        reward.GetInstruction()->Apply();
    }
}

void ChampionshipsData::ReturnTicket(const Json& params) const {
    // The ticket goes back only if the player had entered this championship.
    if (IsChampionshipActive(Protocol::ChampionshipForcedEnded::Read(params).championship)) {
        Player().Consumables->Add(Currency::tickets, 1);
    }
}

// The member `SeriesData` hides the class of the same name here, hence the qualified
// `Tavro::SeriesData`.
Career::Career(const ObservableValuePrivate<int>& rating)
    : Champoinships(Make<ChampionshipsData>()),
      PathData(Make<PathOfChampoinData>()),
      LadderData(Make<RatingLadderData>(rating)),
      SeriesData(Make<Tavro::SeriesData>()) {}

void Career::Parse(const Json& source) {
    Champoinships->Parse(source.GetJSON("champs"));
    PathData->Parse(source.GetJSON("path"));
    LadderData->Parse(source.GetJSON("rtLadder"));
    SeriesData->Parse(source.GetJSON("series"));
}

void Career::SetLastRaceReward(const CurrentRaceReward& reward) {
    // A lost race is stored too, but with 0 silver, so anyNotTaken() is false for it: a win of 120
    // gives {true, 120}, a loss {false, 0}.
    lastReward_ = {reward.isWinner, reward.isWinner ? reward.silver : 0};
}

}  // namespace Tavro
