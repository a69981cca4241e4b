#pragma once

#include <string>

#include "core/process_wide.h"
#include "game/player/career.h"
#include "screens/rewards/stages/stage_crate_window.h"
#include "screens/rewards/stages/stage_reward_card.h"
#include "screens/rewards/stages/stage_reward_detail_card.h"

// The reward tiles of the rating ladder. Each follows its stage's state; a tap on a waiting gold, silver or
// keys tile flies the amount into the top bar and takes it, a chest or card tile opens its window.
namespace Tavro::UI::Arena {

/// What a locked ladder stage says: the rating that reaches it.
std::string LadderLockedText(const RatingLadderStageData& stage);

/// Gold, silver or keys.
template <class Base, class Record>
class ArenaCurrencyReward final : public Base {
public:
    ArenaCurrencyReward(const Record& reward, RatingLadderStageData& stageData);

    RatingLadderStageData& stageData() const { return *stageData_; }

private:
    void TapAction() override;
    std::string lockedStageHintText() const override { return LadderLockedText(*stageData_); }

    Ref<RatingLadderStageData> stageData_;
};

using ArenaReward_Gold = ArenaCurrencyReward<StageReward_Gold, RewardGold>;
using ArenaReward_Silver = ArenaCurrencyReward<StageReward_Silver, RewardSilver>;
using ArenaReward_Keys = ArenaCurrencyReward<StageReward_Keys, RewardKeys>;

/// Opens its chest's window in every state.
class ArenaReward_Chest final : public StageReward_Chest {
public:
    ArenaReward_Chest(const RewardChest& reward, RatingLadderStageData& stageData);

private:
    void TapAction() override;
    std::string lockedStageHintText() const override { return LadderLockedText(*stageData_); }

    Ref<RatingLadderStageData> stageData_;
};

/// Opens the card's window, whose button takes it while it waits. One such window at a time.
class ArenaReward_Card final : public StageReward_DetailCard {
public:
    ArenaReward_Card(const RewardCard& reward, RatingLadderStageData& stageData);

    /// Set while a card window of the ladder is open.
    static inline ProcessWide<bool> windowOpenned = false;

private:
    void TapAction() override;
    std::string lockedStageHintText() const override { return LadderLockedText(*stageData_); }

    Ref<RatingLadderStageData> stageData_;
};

/// A ladder stage's chest: "taken", "tap to take" or the rating that reaches it.
class ArenaCrateWindow final : public StageCrateWindow {
public:
    ArenaCrateWindow(const RewardChest& reward, RatingLadderStageData& stageData);

    RatingLadderStageData& stage() const { return *stage_; }

private:
    Ref<TakeTrackReward> MakeTakeCommand(Ref<IChestContentProcessor> processor) const override;

    Ref<RatingLadderStageData> stage_;
};

}  // namespace Tavro::UI::Arena
