#pragma once

#include "commands/game_command.h"
#include "game/meta/season.h"
#include "game/rewards/get_reward.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {

class SeasonRewardStageData;

/// Marks a stage's reward as taken. A subclass, which throws for a reward of another kind, grants it.
class TakeSeasonReward : public GameCommand {
protected:
    explicit TakeSeasonReward(const SeasonReward& reward);

private:
    void Apply() final;
    void Revert() final;
    void Mark(bool taken);

    Ref<SeasonRewardStageData> stage_;
    bool passReward_;
    bool wasTaken_ = false;
};

/// Silver or gold.
class TakeCurrencyReward final : public TakeSeasonReward {
public:
    explicit TakeCurrencyReward(const SeasonReward& reward);
};

class TakeCarReward final : public TakeSeasonReward {
public:
    explicit TakeCarReward(const SeasonReward& reward);
};

class TakeCarSkinReward final : public TakeSeasonReward {
public:
    explicit TakeCarSkinReward(const SeasonReward& reward);
};

class TakeChestsReward final : public TakeSeasonReward {
public:
    explicit TakeChestsReward(const SeasonReward& reward) : TakeSeasonReward(reward) {}

    Reply<const std::vector<ChestOpenResult>&> onContentReady{this, "seasonChestsReady"};

private:
    void Confirm(const Json& result, CommandManager& commander) override;
};

/// Leaves a season that has ended for the one that the answer brings.
class FinishSeason final : public GameCommand {
public:
    explicit FinishSeason(int seasonID)
        : GameCommand(Protocol::Methods::SeasonFinish, {{Protocol::RewardArguments::kSeason, seasonID}}) {}

private:
    void Confirm(const Json& result, CommandManager& commander) override;
};

}  // namespace Tavro
