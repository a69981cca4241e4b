#pragma once

#include <string>

#include "game/player/career.h"
#include "game/rewards/reward.h"
#include "screens/rewards/chest_windows/crate_window.h"

namespace Tavro {
class IChestContentProcessor;
class TakeTrackReward;
}  // namespace Tavro

namespace Tavro::UI {

class LabelButton;

/// The chest of a stage on a progression track: what it may hold, what state the stage is in, and a button
/// that takes it when it waits, or only closes the window. It reads the stage's state once, so its texts and
/// button stay as they were opened. Each track derives its own, and the last step of that constructor is
/// `Appear`.
class StageCrateWindow : public CrateWindow {
public:
    void Appear() override;
    void Desappear() override;

    /// Pushes the chest's reveal and takes the stage, whose command hands the reveal the chest's content or
    /// its failure. Nothing while the screens may not change.
    void registerOpenChestCommand();

    RewardStageState rewardStatus() const { return rewardStatus_; }
    const RewardChest& reward() const { return reward_; }
    Label& statusLabel() const { return *statusLabel_; }
    LabelButton& button() const { return *button_; }
    /// Null unless the chest counts 2 or 3.
    TexturedRect* chestCount() const { return chestCount_.get(); }

protected:
    StageCrateWindow(const RewardChest& reward, RewardStageState state, std::string_view statusText);

    virtual Ref<TakeTrackReward> MakeTakeCommand(Ref<IChestContentProcessor> processor) const = 0;

private:
    void SetButton();

    RewardChest reward_;
    RewardStageState rewardStatus_;
    Ref<Label> statusLabel_;
    Ref<TexturedRect> chestCount_;
    Ref<LabelButton> button_;
};

}  // namespace Tavro::UI
