#pragma once

#include <optional>
#include <string>

#include "game/player/career.h"
#include "game/player/consumables.h"
#include "game/rewards/reward.h"
#include "game_ui/buttons/button_controller.h"
#include "game_ui/widgets/item_canvas.h"
#include "screens/rewards/stages/stage_state_look.h"

namespace Tavro::UI {

class ChestIcon;
class IconedLabel;

/// A stage's reward tile on a progression track, whatever the reward. The track sets its state whenever the
/// stage's changes; a tap goes to the track's own tile.
class IStageRaward {
public:
    virtual void SetState(RewardStageState state) = 0;
    /// Takes effect at the next `SetState`.
    virtual void EnableAttentionMark(bool enable) = 0;
    virtual void Appear() = 0;
    virtual void Desappear() = 0;
    virtual Element& RefElement() = 0;

protected:
    ~IStageRaward() = default;
};

/// The tile of a gold, silver, keys or chest reward, 0.23704 x 0.275 screen heights. It starts locked, with a
/// grey-blue frame. A drag that starts on it scrolls the track instead of tapping.
class StageRewardCard : public CustomItemCanvas, public IInteractable, public IStageRaward {
public:
    static constexpr float kWidth = 0.23704f;
    static constexpr float kHeight = 0.275f;

    void Appear() override;
    void Desappear() override;
    using CustomItemCanvas::Show;
    void Out() override {}
    void Hover() override {}
    Element& RefElement() override { return *this; }
    void SetState(RewardStageState state) override;
    void EnableAttentionMark(bool enable) override { enableAttentionMark_ = enable; }

    /// Floats the hint of the current state.
    void DesfaulsStateCheck();

    RewardStageState currentState() const { return currentState_; }
    const Reward& reward() const { return reward_; }
    const StageStateLook& stateLook() const { return look_; }
    ButtonController& buttonController() const { return *buttonController_; }

protected:
    explicit StageRewardCard(Reward reward);

    virtual void TapAction() = 0;
    /// What the hint of a locked tile says.
    virtual std::string lockedStageHintText() const = 0;

    void SetEnableAttentionMark(bool enable) { enableAttentionMark_ = enable; }

private:
    Reward reward_;
    Ref<ButtonController> buttonController_;
    StageStateLook look_;
    RewardStageState currentState_ = RewardStageState::Locked;
    bool enableAttentionMark_ = false;
};

/// Gold, silver and keys: the amount under its coin.
class StageRewardAmount : public StageRewardCard {
public:
    void Appear() override;
    void Desappear() override;

    /// Flies the amount from the tile's centre into the top bar. Call it just before the reward is taken.
    void SpawnCoins() const;

    int coinCount() const { return coinCount_; }
    IconedLabel& coinRewardLabel() const { return *coinRewardLabel_; }

protected:
    struct Look;

    StageRewardAmount(Reward reward, int count, const Look& look);

private:
    Currency currency_;
    int coinCount_;
    Ref<IconedLabel> coinRewardLabel_;
};

class StageReward_Gold : public StageRewardAmount {
protected:
    explicit StageReward_Gold(const RewardGold& reward);
};

class StageReward_Silver : public StageRewardAmount {
protected:
    explicit StageReward_Silver(const RewardSilver& reward);
};

class StageReward_Keys : public StageRewardAmount {
protected:
    explicit StageReward_Keys(const RewardKeys& reward);
};

/// A chest on its own panel, with "x2" or "x3" for two or three of them.
class StageReward_Chest : public StageRewardCard {
public:
    void Appear() override;
    void Desappear() override;

    const RewardChest& rewardChest() const { return rewardChest_; }
    ChestIcon& chestIcon() const { return *chestIcon_; }
    /// Null for any count but 2 and 3.
    TexturedRect* chestCount() const { return chestCount_.get(); }

protected:
    explicit StageReward_Chest(const RewardChest& reward);

private:
    RewardChest rewardChest_;
    Ref<Panel> back_;
    Ref<ChestIcon> chestIcon_;
    Ref<TexturedRect> chestCount_;
};

/// The "x2" or "x3" sprite of a chest count, if it has one.
std::optional<AtlasSprite> ChestCountBadge(int count);

}  // namespace Tavro::UI
