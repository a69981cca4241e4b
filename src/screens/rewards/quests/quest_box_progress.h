#pragma once

#include <array>

#include "game/player/personal_quests.h"
#include "game_ui/buttons/button_controller.h"
#include "screens/rewards/chest_icon.h"
#include "ui/sprites/sliced_images.h"

namespace Tavro::UI {

/// Where a stage of the quest box lies along its bar, in percent of the bar's width: the stage's count out of
/// the last stage's. A last stage that needs nothing is reached at once, so everything stands at the end.
float StageShare(int count, int lastCount);

/// One of the first two stages of the quest box, as a small chest on the bar with a mark for its state. A tap
/// opens the stage's chest window, unless another hub window is open. It follows the stage while it lives.
class QuestBoxStageIcon final : public TexturedRect, public IInteractable {
public:
    explicit QuestBoxStageIcon(QuestBoxStage& stage);

    void UpdateState(const QuestBoxStageState& state);

    void Appear();
    void Desappear();
    void Remove() override;
    Element& RefElement() override { return *this; }

    QuestBoxStage& stage() const { return *stage_; }
    TexturedRect& addIcon() const { return *addIcon_; }
    ButtonController& controller() const { return *controller_; }

private:
    void Created() override;
    void OnTapAction();

    Ref<QuestBoxStage> stage_;
    Ref<Rect> eventAdapter_;
    Ref<TexturedRect> addIcon_;
    Ref<ButtonController> controller_;
};

/// The bar of the quest box: its progress, a splitter and a stage icon where each of the first two stages
/// lies. The whole width stands for the last stage, whose chest the panel shows beside it.
class ChestQuestProgressBar final : public StretchHorizontal {
public:
    explicit ChestQuestProgressBar(QuestBox& questBox);

    /// In percent, clamped to 0..100.
    void SetValue(float percent);

    void Appear();
    void Desappear();

    Rect& progressRect() const { return *progressRect_; }
    QuestBoxStageIcon& icon(std::size_t index) const { return *icons_.at(index); }
    TexturedRect& splitter(std::size_t index) const { return *splitters_.at(index); }

private:
    void RepositionComponents();

    Ref<QuestBox> questBox_;
    Ref<Rect> progressRect_;
    Ref<StretchHorizontal> progress_;
    Ref<StretchHorizontal> border_;
    std::array<Ref<QuestBoxStageIcon>, 2> icons_;
    std::array<Ref<TexturedRect>, 2> splitters_;
};

/// A chest picture that is also a button. Its action stays after each tap.
class LargeCrateIcon final : public ChestIcon, public IInteractable {
public:
    LargeCrateIcon(const ChestPrefab* chestPrefab, float scale);
    LargeCrateIcon(ChestType chestType, float scale);

    void SetAction(Action action);

    Element& RefElement() override { return *this; }
    ButtonController& controller() const { return *controller_; }

private:
    void Created() override;

    Ref<ButtonController> controller_;
};

}  // namespace Tavro::UI
