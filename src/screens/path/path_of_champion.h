#pragma once

#include <vector>

#include "game_ui/stack/screen.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
class PathOfChampoinData;
}

namespace Tavro::UI {
class PathProgressBar;
}

namespace Tavro::UI::PathOfChampion {

class RewardsContainer;

/// The stage that a path score works on, and the span of wins that leads to it. A score equal to a threshold
/// has passed that stage; from the last threshold on it shows the last stage, over the span between the last
/// two. A track of one stage spans from 0, and an empty one shows stage 1 over an empty span.
struct PathStageSpan {
    static PathStageSpan Of(const std::vector<int>& thresholds, int score);

    int number = 1;
    int lower = 0;
    int upper = 0;
};

class PathTitle final : public Rect {
public:
    PathTitle();

    void Appear();
    void Desappear();

private:
    Ref<TexturedRect> titleBack_;
    Ref<TexturedRect> titleGradientBack_;
    Ref<Label> titleLabel_;
};

/// The number of the stage being worked on and a bar of the wins towards it. It follows the path score for
/// as long as it lives.
class PathFooter final : public Rect {
public:
    PathFooter();

    void Appear();
    void Desappear();

    Label& stageNumberLabel() const { return *stageNumberLabel_; }
    PathProgressBar& pathProgressBar() const { return *pathProgressBar_; }

private:
    void SetCurrentStage(int score);

    Ref<PathOfChampoinData> pathData_;
    Ref<TexturedRect> progressBack_;
    Ref<Label> stageLabel_;
    Ref<Label> winsLabel_;
    Ref<Label> progressDescLabel_;
    Ref<TexturedRect> stageNumberBack_;
    Ref<Label> stageNumberLabel_;
    Ref<PathProgressBar> pathProgressBar_;
};

/// The path of champion: its title, the track of stages with their rewards, and the footer.
class PathOfChampion final : public CanvasScreen {
public:
    PathOfChampion();

    void Appear() override;
    void Desappear() override;

    PathFooter& footer() const { return *footer_; }
    RewardsContainer& rewardsContainer() const { return *rewardsContainer_; }

private:
    Ref<PathTitle> title_;
    Ref<PathFooter> footer_;
    Ref<TexturedRect> rewardsCanvas_;
    Ref<TexturedRect> rewardsCanvas2_;
    Ref<RewardsContainer> rewardsContainer_;
};

}  // namespace Tavro::UI::PathOfChampion
