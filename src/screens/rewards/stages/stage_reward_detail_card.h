#pragma once

#include <string>

#include "game/rewards/reward.h"
#include "screens/common/cards/detail_card.h"
#include "screens/rewards/stages/stage_reward_card.h"

namespace Tavro::UI {

/// The tile of an upgrade-card reward: the card's own face, at the size of the other stage tiles, with the
/// same three states. It has no frame of its own to colour.
class StageReward_DetailCard : public BasicDetailCard, public IStageRaward {
public:
    void Appear() override;
    void Desappear() override;
    Element& RefElement() override { return *this; }
    void SetState(RewardStageState state) override;
    void EnableAttentionMark(bool enable) override { enableAttentionMark_ = enable; }

    /// The hint of the current state, which the card window shows as its description.
    std::string GetStateDescriptionString() const;
    void DesfaulsStateCheck();

    RewardStageState currentState() const { return currentState_; }
    const RewardCard& rewardCard() const { return rewardCard_; }
    const StageStateLook& stateLook() const { return look_; }
    bool appeared() const { return appeared_; }

protected:
    explicit StageReward_DetailCard(const RewardCard& reward);

    virtual void TapAction() = 0;
    virtual std::string lockedStageHintText() const = 0;

private:
    RewardCard rewardCard_;
    StageStateLook look_;
    RewardStageState currentState_ = RewardStageState::Locked;
    bool enableAttentionMark_ = false;
    bool appeared_ = false;
};

}  // namespace Tavro::UI
