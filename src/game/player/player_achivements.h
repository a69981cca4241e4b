#pragma once

#include <string>
#include <vector>

#include "catalogues/achivement.h"
#include "game/player/player_state_component.h"

namespace Tavro {

/// The player's progress on one achievement. It watches one of the player's values.
class AchivementData final : public Object {
public:
    AchivementData(Achivements::Achivement achivement, int stageIndex);

    /// The stage being worked on, or the last once all are done. Null for one of an unknown kind.
    const Achivements::Stage* currentStage() const;
    /// From 0 to 1.
    float getStageProgress() const;
    std::string getStageProgressText() const;

    // For `TakeAchivementReward`.
    void IncrementStage();
    void CorrectStage(int stageIndex);

    const Achivements::Achivement achivement;
    /// The number of stages, once all are done.
    Observable<int, AchivementData> currentStageIndex{"achivementStage"};
    /// The goal is reached, and its reward can be taken.
    Observable<bool, AchivementData> stageReady{"achivementStageReady"};
    Observable<bool, AchivementData> complited{"achivementComplited"};

private:
    /// Null unless the current stage is of that kind.
    template <class Goal>
    const Goal* goal() const;
    void CheckCurrentStage();

    /// Ahead of `currentStageIndex`, whose observers must find everything else up to date.
    int stageIndex_ = 0;
    // What is watched: a count, or a time in seconds.
    int count_ = 0;
    float time_ = 0;
};

class PlayerAchivements final : public PlayerStateComponent {
public:
    void Parse(const Json& source) override;

    /// One place for each of the catalogue's, empty where that is.
    const std::vector<Ref<AchivementData>>& achivementData() const { return achivementData_; }

    Observable<int, PlayerAchivements> readyStagesCount{"achiv.readyCount"};

private:
    void Recount();

    std::vector<Ref<AchivementData>> achivementData_;
};

}  // namespace Tavro
