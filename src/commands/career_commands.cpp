/*
 * Collects rewards the player has earned: from the last race, from the stages of two career
 * tracks, and from achievements. Silver and gold that are known in advance are moved as
 * predictions in Apply and checked against the server's totals in Confirm. Track stages work
 * differently: their reward is registered as an instruction at construction, and Apply only marks
 * the stage as taken. Each Revert puts back the progress or the reward that its Apply used up.
 */
#include "commands/career_commands.h"

#include <stdexcept>

#include "game/instructions.h"
#include "game/player/player_achivements.h"
#include "game/player/player_state.h"
#include "rules/protocol/answers.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {

TakeLastReward::TakeLastReward()
    : GameCommand(Protocol::Methods::CareerTakeLastReward, CommandType::deferred),
      reward_(Player().Career->LastReward()) {}

void TakeLastReward::Apply() {
    // A reward with nothing left to take moves no silver, but the last reward is cleared either
    // way. reward_ is a copy made at construction, so Revert can still hand it back.
    if (reward_ && reward_->anyNotTaken()) {
        predicted.Move(Figure::silver, reward_->silver);
    }
    Player().Career->ClearLastReward();
}

void TakeLastReward::Confirm(const Json& result, CommandManager& commander) {
    predicted.Check(Figure::silver, result.GetInt(Protocol::CommandAnswers::kActualSilver), commander);
}

void TakeLastReward::Revert() {
    if (reward_) {
        Player().Career->RestoreLastReward(*reward_);
    }
}

TakeTrackReward::TakeTrackReward(std::string name, TrackProgress& track, int stageID,
                                 Ref<IChestContentProcessor> processor)
    : GameCommand(std::move(name), {{Protocol::RewardArguments::kTrackStage, stageID}}),
      track_(track),
      stageID_(stageID) {
    const TrackStageData* stage = track.GetStage(stageID);
    if (!stage) {
        throw std::invalid_argument("Unknown career stage " + std::to_string(stageID));
    }
    if (stage->Stage.Reward) {
        RegisterInstruction(stage->Stage.Reward->GetInstruction());
    }
    // Searches the instructions registered so far, so it must follow the registration above. It
    // finds nothing if the stage has no reward or one that is not a chest, and the processor then
    // goes unused.
    if (const auto chest = GetInstruction<OpenChest>()) {
        chest->SetChestProcessor(std::move(processor));
    }
}

TakePathOfChampoinReward::TakePathOfChampoinReward(int stageID, Ref<IChestContentProcessor> processor)
    : TakeTrackReward(Protocol::Methods::CareerPathChampTake, *Player().Career->PathData, stageID,
                      std::move(processor)) {}

TakeRatingLadderReward::TakeRatingLadderReward(int stageID, Ref<IChestContentProcessor> processor)
    : TakeTrackReward(Protocol::Methods::CareerRladderTake, *Player().Career->LadderData, stageID,
                      std::move(processor)) {}

TakeAchivementReward::TakeAchivementReward(AchivementData& data)
    : GameCommand(Protocol::Methods::AchivementTakeReward,
                  {{Protocol::RewardArguments::kAchievement, data.achivement.id}}),
      data_(data) {}

void TakeAchivementReward::Apply() {
    // Must be read before IncrementStage, or the following stage's reward would be paid. Say index
    // 2 is worth 50 silver and 5 gold: those are moved, pastStage_ is 2, and predictedStage_ is
    // whatever index the increment leaves. A completed achievement gives null here, and both
    // figures are moved by zero, so Confirm still checks figures that Apply has touched.
    const Achivements::Stage* stage = data_->complited.value() ? nullptr : data_->currentStage();
    pastStage_ = data_->currentStageIndex.value();
    data_->IncrementStage();
    predictedStage_ = data_->currentStageIndex.value();
    predicted.Move(Figure::silver, stage ? stage->silver : 0);
    predicted.Move(Figure::gold, stage ? stage->gold : 0);
}

void TakeAchivementReward::Confirm(const Json& result, CommandManager& commander) {
    predicted.Check(Figure::silver, result.GetInt(Protocol::CommandAnswers::kSilver), commander);
    predicted.Check(Figure::gold, result.GetInt(Protocol::CommandAnswers::kGold), commander);
    if (const int stage = result.GetInt("aStg"); stage != predictedStage_) {
        data_->CorrectStage(stage);
    }
}

void TakeAchivementReward::Revert() {
    data_->CorrectStage(pastStage_);
}

}  // namespace Tavro
