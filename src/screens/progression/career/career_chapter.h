#pragma once

#include <memory>
#include <vector>

#include "game_ui/stack/screen.h"
#include "game_ui/widgets/item_canvas.h"
#include "screens/progression/career/stage_reward_view.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
class SeriesProgress;
class SeriesStageData;
enum class RewardStageState;
}  // namespace Tavro

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Events {

/// One stage's card: its number, kind, reward and distance, and a veil, a begin button or a "passed" plate by
/// its state, which it follows.
class CareerStage final : public CustomItemCanvas {
public:
    CareerStage(int stageNum, SeriesStageData& stageData);

    /// Dims a neighbour that peeks out behind the row.
    CareerStage& SetBackMode();
    void SetStageStatus(const RewardStageState& state);
    void ClearState();
    void Appear() override;
    void Desappear() override;
    void Remove() override;

    SeriesStageData& stageData() const { return *stageData_; }
    /// Null unless the stage is the one to race.
    LabelButton* startStageButton() const { return startStageButton_.get(); }
    TexturedRect* lockedBack() const { return lockedBack_.get(); }
    TexturedRect* complitedBack() const { return complitedBack_.get(); }

private:
    void Created() override;

    int stageNum_;
    Ref<SeriesStageData> stageData_;
    Ref<TexturedRect> stageNumberBack_;
    Ref<Label> stageNumberLabel_;
    Ref<TexturedRect> stageTypeIcon_;
    Ref<Label> stageTypeLabel_;
    Ref<Label> nameLabel_;
    Ref<Panel> bottomBack_;
    Ref<Label> rewardLabel_;
    std::unique_ptr<StageRewardView> reward_;
    Ref<Rect> complitedLabel_holder_;
    Ref<Label> complitedLabel_;
    Ref<TexturedRect> complitedBack_;
    Ref<TexturedRect> lockedBack_;
    Ref<LabelButton> startStageButton_;
    bool appeared_ = false;
};

/// The marker under the current stage, between two thin lines.
class CareerArrow final : public Rect {
public:
    /// `arrowCenter` in screen heights from the middle.
    explicit CareerArrow(float arrowCenter);

    void Appear();
    void Desappear();

    float arrowCenter() const { return arrowCenter_; }

private:
    float arrowCenter_;
    Ref<TexturedRect> arrow_;
    Ref<TexturedRect> leftSide_;
    Ref<TexturedRect> rightSide_;
};

/// The stages of one series in a row, with a marker under the current one. The row is built again whenever
/// the number of passed stages changes.
class CareerChapter final : public CanvasScreen {
public:
    explicit CareerChapter(SeriesProgress& seriesProgress);

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    const std::vector<Ref<CareerStage>>& stages() const { return stages_; }
    CareerArrow* arrow() const { return arrow_.get(); }
    Label& stageDescLabel() const { return *stageDescLabel_; }
    int currentStageIndex() const { return currentStageIndex_; }

private:
    void Created() override;
    void ProgressChanged(const int& passed);
    void RebuildStages();
    void BuildShortLayout();
    void BuildLongLayout();
    /// A card of the row, and the arrow's place if it is the current one.
    void AddStage(int index, float& x, float& arrowCenter);
    void AddBackStage(int index, float center);

    Ref<SeriesProgress> seriesProgress_;
    int stageCount_;
    int currentStageIndex_ = 0;
    Ref<SeriesStageData> currentStage_;
    Ref<Label> titleLabel_;
    Ref<Label> stageDescLabel_;
    Ref<CareerArrow> arrow_;
    std::vector<Ref<CareerStage>> stages_;
    bool stagesAppeared_ = false;
};

}  // namespace Tavro::UI::Events
