#pragma once

#include <vector>

#include "game_ui/widgets/item_canvas.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
class AchivementData;
}

namespace Tavro::UI {
class CustomProgressBar;
class IconedLabel;
class LabelButton;
}  // namespace Tavro::UI

namespace Tavro::UI::Achievements {

/// One achievement: its name, the target of its current stage, a star for each stage, the progress and what
/// the stage pays. A reached stage lays an overlay over the card, whose button takes the reward; a finished
/// achievement says so. It follows the player's data for as long as it lives.
class AchievementBlock final : public ItemCanvas {
public:
    static constexpr float kWidth = 0.787f;
    static constexpr float kHeight = 0.2426f;
    static constexpr float starOffset = 0.065f;

    explicit AchievementBlock(AchivementData& achivementData);

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    const AchivementData& achivementData() const { return *achivementData_; }
    LabelButton& getRewardButton() const { return *getRewardButton_; }
    bool rewardShown() const { return getRawerdUI_; }
    Label& descLabel() const { return *descLabel_; }
    Label& complitedLabel() const { return *complitedLabel_; }
    IconedLabel& silverLabel() const { return *silverLabel_; }
    IconedLabel& goldLabel() const { return *goldLabel_; }
    IconedLabel& getRewardSilverLabel() const { return *getRewardSilverLabel_; }
    IconedLabel& getRewardGoldLabel() const { return *getRewardGoldLabel_; }
    const std::vector<Ref<TexturedRect>>& stars() const { return stars_; }

private:
    void Created() override;
    void CreateStars(int count, int current);
    void UpdateStars(int filled);
    void ComplitedProcessing(bool complited);
    void ReadyProcessing(bool ready);
    void StageProcessing(int stageIndex);
    void SpaceRewardTexts();
    void TakedRewardAction();
    void GetRewardUI_Appear();
    void GetRewardUI_Desappear();
    /// Only while the stage is still ready: the overlay may be late for a stage that was taken meanwhile.
    void ShowReadyReward();
    void HideButton();

    Ref<AchivementData> achivementData_;
    Ref<TexturedRect> back_;
    Ref<Panel> topBar_;
    Ref<Label> nameLabel_;
    Ref<Label> descLabel_;
    Ref<Panel> bottomBar_;
    Ref<Label> rewardLabel_;
    Ref<Label> complitedLabel_;
    Ref<IconedLabel> goldLabel_;
    Ref<IconedLabel> silverLabel_;
    Ref<CustomProgressBar> progressBar_;
    std::vector<Ref<TexturedRect>> stars_;
    Ref<Panel> getRewardShadow_;
    Ref<Label> getRewardLabel_;
    Ref<IconedLabel> getRewardGoldLabel_;
    Ref<IconedLabel> getRewardSilverLabel_;
    Ref<LabelButton> getRewardButton_;
    int currentGoldReward_ = 0;
    int currentSilverReward_ = 0;
    bool getRawerdUI_ = false;
    bool appeared_ = false;
};

}  // namespace Tavro::UI::Achievements
