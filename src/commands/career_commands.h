#pragma once

#include <optional>

#include "commands/game_command.h"
#include "game/player/career.h"
#include "game/rewards/get_reward.h"

namespace Tavro {

class AchivementData;

/// Takes the silver of the last rated race.
class TakeLastReward final : public GameCommand {
public:
    TakeLastReward();

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Revert() override;

    std::optional<LastRaceReward> reward_;
};

/// Takes a stage of the path of champion or of the rating ladder. Throws for a stage that the track lacks.
class TakeTrackReward : public GameCommand {
protected:
    /// `processor` is the screen that will reveal the reward, if that is a chest.
    TakeTrackReward(std::string name, TrackProgress& track, int stageID,
                    Ref<IChestContentProcessor> processor);

private:
    void Apply() override { track_->Take(stageID_); }
    void Revert() override { track_->Undo(stageID_); }

    Ref<TrackProgress> track_;
    int stageID_;
};

class TakePathOfChampoinReward final : public TakeTrackReward {
public:
    explicit TakePathOfChampoinReward(int stageID, Ref<IChestContentProcessor> processor = {});
};

class TakeRatingLadderReward final : public TakeTrackReward {
public:
    explicit TakeRatingLadderReward(int stageID, Ref<IChestContentProcessor> processor = {});
};

class TakeAchivementReward final : public GameCommand {
public:
    explicit TakeAchivementReward(AchivementData& data);

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Revert() override;

    Ref<AchivementData> data_;
    int pastStage_ = 0;
    int predictedStage_ = 0;
};

}  // namespace Tavro
