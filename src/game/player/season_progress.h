#pragma once

#include <vector>

#include "game/player/player_state_component.h"

namespace Tavro {

class Season;

/// Which of one stage's two rewards have been taken.
class SeasonRewardStageData final : public Object {
public:
    SeasonRewardStageData(bool base, bool pass)
        : takedBase("stage.base.taked", base), takedPass("stage.pass.taked", pass) {}

    const ObservableValuePrivate<bool>& taked(bool passReward) const {
        return passReward ? takedPass : takedBase;
    }
    void SetTaked(bool passReward, bool taken) { (passReward ? takedPass : takedBase).SetValue(taken); }

    Observable<bool, SeasonRewardStageData> takedBase;
    Observable<bool, SeasonRewardStageData> takedPass;
};

/// The player's standing in the season pass. It belongs to the season `seasonID`, which may have ended.
class SeasonProgress final : public PlayerStateComponent {
public:
    static constexpr int MAX_PROGRESS = 160;
    static constexpr int kPointsPerStage = 10;

    void Parse(const Json& source) override;
    /// As `Parse`, but for the season that it already follows it keeps each stage's data and sets its marks.
    void CatchUp(const Json& source);
    /// Starts a new season.
    void Reset(const Season& season, bool pass);
    /// Grants the pass.
    void AddTicket();
    /// Does nothing once the season is full or over.
    void IncrementProgress(int rewardExpa);
    /// Moves the points even then: for corrections and undos.
    void CorrectProgress(int delta);
    void UpdateReadyRewards();

    /// One for each stage of the season. A new season has new ones.
    const std::vector<Ref<SeasonRewardStageData>>& stagesData() const { return stagesData_; }

    Observable<int, SeasonProgress> progress{"seasonProgress"};
    Observable<bool, SeasonProgress> havePass{"season.havePass"};
    /// Reached and not yet taken.
    Observable<int, SeasonProgress> readyRewardsCount{"setReadyRewardCount"};
    Observable<int, SeasonProgress> seasonID{"seasonID"};

private:
    void Begin(const Season& season, int id, int points, bool pass, std::uint32_t packedRewards);

    std::vector<Ref<SeasonRewardStageData>> stagesData_;
};

}  // namespace Tavro
