#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/meta/career_data.h"
#include "game/player/player_state_component.h"

namespace Tavro {

struct CurrentRaceReward;

/// `Available` is reached, with its reward still to take.
enum class RewardStageState { Locked, Available, Taked };

/// The player's side of one stage of the career. The track or series that holds it keeps its state current.
class RewardStageData : public Object {
public:
    Observable<RewardStageState, RewardStageData> State{"setStageState"};

protected:
    void SetState(bool taken, bool reached);
};

class TrackStageData final : public RewardStageData {
public:
    TrackStageData(TrackStage stage, bool taken) : Stage(stage), taken_(taken) {}

    const TrackStage Stage;

private:
    friend class TrackProgress;

    bool taken_;
};

/// Stages that a score reaches, each with a reward to take.
class TrackProgress : public Object {
public:
    /// In the catalogue's order.
    const std::vector<Ref<TrackStageData>>& Stages() const { return stages_; }
    /// Null if there is none.
    TrackStageData* GetStage(int stageID) const;

    // For the reward commands.
    void Take(int stageID) { Mark(stageID, true); }
    void Undo(int stageID) { Mark(stageID, false); }

    /// How many stages are `Available`.
    Observable<int, TrackProgress> UntakedCount;

protected:
    TrackProgress(const std::string& countName, int lastStageID)
        : UntakedCount(countName), lastStageID_(lastStageID) {}

    void CreateStages(const StageTrack& track, const Json& source);
    void SetScore(int score);

private:
    void Mark(int stageID, bool taken);
    void Refresh();

    /// The server keeps no mark of a later stage.
    int lastStageID_;
    int score_ = 0;
    std::vector<Ref<TrackStageData>> stages_;
};

class PathOfChampoinData final : public TrackProgress {
public:
    PathOfChampoinData();

    void Parse(const Json& source);

    Observable<int, PathOfChampoinData> Scores{"PathScores"};

private:
    void ReadScores(const Json& source);
};

class RatingLadderData final : public TrackProgress {
public:
    explicit RatingLadderData(const ObservableValuePrivate<int>& rating);

    void Parse(const Json& source) { CreateStages(CareerData::RatingLadder(), source); }
};

using PathOfChampionStageData = TrackStageData;
using RatingLadderStageData = TrackStageData;

class SeriesStageData final : public RewardStageData {
public:
    SeriesStageData(SeriesStage stage, const ObservableValuePrivate<int>& progress);

    const SeriesStage Stage;
};

/// How far the player has come in one series. Its stages follow `Progress` before any view hears of it.
class SeriesProgress final : public Object {
public:
    SeriesProgress(const RaceSeries& series, int progress);

    const std::vector<Ref<SeriesStageData>>& Stages() const { return stages_; }
    void SetProgress(int progress) { Progress.SetValue(progress); }

    const int SeriesID;
    /// The number of stages passed.
    Observable<int, SeriesProgress> Progress;

private:
    std::vector<Ref<SeriesStageData>> stages_;
};

class SeriesData final : public Object {
public:
    SeriesData();

    void Parse(const Json& source);

    const std::vector<Ref<SeriesProgress>>& Series() const { return series_; }
    /// Null if there is none.
    SeriesProgress* GetProgress(int seriesID) const;

private:
    void ProgressChanged(const Json& params) const;

    std::vector<Ref<SeriesProgress>> series_;
};

/// The championships that the player has entered.
class ChampionshipsData final : public Object {
public:
    ChampionshipsData();

    void Parse(const Json& source);
    bool IsChampionshipActive(std::uint64_t id) const;
    void AddChamps(std::uint64_t id) { ids_.push_back(id); }

private:
    static void PayRewards(const Json& params);
    void ReturnTicket(const Json& params) const;

    std::vector<std::uint64_t> ids_;
};

struct LastRaceReward {
    bool anyNotTaken() const { return silver != 0; }
    bool operator==(const LastRaceReward&) const = default;

    bool isWinner = false;
    int silver = 0;
};

class Career final : public PlayerStateComponent {
public:
    explicit Career(const ObservableValuePrivate<int>& rating);

    void Parse(const Json& source) override;

    /// What the last rated race brought, until it is taken. It does not outlast the run.
    const std::optional<LastRaceReward>& LastReward() const { return lastReward_; }
    void SetLastRaceReward(const CurrentRaceReward& reward);
    void ClearLastReward() { lastReward_.reset(); }
    void RestoreLastReward(LastRaceReward reward) { lastReward_ = reward; }

    const Ref<ChampionshipsData> Champoinships;
    const Ref<PathOfChampoinData> PathData;
    const Ref<RatingLadderData> LadderData;
    const Ref<Tavro::SeriesData> SeriesData;

private:
    std::optional<LastRaceReward> lastReward_;
};

}  // namespace Tavro
