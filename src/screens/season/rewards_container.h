#pragma once

#include <array>
#include <map>

#include "ui/widgets/scrolling_zone.h"

namespace YarroSDK::UI {
class Label;
class StretchVertical;
}  // namespace YarroSDK::UI

namespace Tavro {
class Season;
class SeasonProgress;
struct SeasonStage;
}  // namespace Tavro

namespace Tavro::UI {
class SimpleItemCanvas;
}

namespace Tavro::UI::SeasonPass {

class BattlePassRewardCard;

/// One stage of the track: its free reward above, the pass's below, and between them ten cells that fill
/// with the season's progress, one for each point of the stage.
class StageBlock final : public Rect {
public:
    static constexpr float widthSH = 0.23704f;

    /// The left edge of stage `index` in the track, in screen heights.
    static float GetLeft(int index);

    StageBlock(int index, const SeasonStage& stage);

    void Appear();
    void Desappear();
    void Remove() override;

    int index() const { return index_; }
    BattlePassRewardCard& freeReward() const { return *freeReward_; }
    BattlePassRewardCard& premiumReward() const { return *premiumReward_; }
    /// Whether cell `i` shows the filled sprite.
    bool cellFilled(std::size_t i) const { return progressFiling_.at(i); }

private:
    void Created() override;
    void CreateProgressBar();
    void ProcessProgress(int progress);

    static constexpr std::size_t kCells = 10;

    const int index_;
    Ref<BattlePassRewardCard> freeReward_;
    Ref<BattlePassRewardCard> premiumReward_;
    std::array<Ref<StretchVertical>, kCells> progressBlock_;
    std::array<bool, kCells> progressFiling_{};
};

/// The season's stages side by side, scrolling sideways. Only the blocks near the view exist: each is built
/// as it comes within reach and removed as it leaves, so a season of any length costs only what is on screen.
/// Two frames behind the last stage mark the end of the season.
class RewardsContainer final : public ScrollingZoneHorizontal {
public:
    RewardsContainer(Season& season, SeasonProgress& seasonProgress);

    void Appear();
    void Desapear();

    /// The live blocks, by stage index.
    const std::map<int, Ref<StageBlock>>& stageBlocks() const { return stageBlocks_; }

private:
    void Created() override;
    void BaseInit();
    void CreateFinal();
    void OnScrollingAction();

    Ref<Season> season_;
    Ref<SeasonProgress> seasonProgress_;
    int stagesCount_ = 0;
    float scrollingZoneSizeSH_ = 0;
    float scrollWidthSH_ = 0;
    float scrollDistSH_ = 0;
    std::map<int, Ref<StageBlock>> stageBlocks_;
    Ref<SimpleItemCanvas> finalFreeCanvas_;
    Ref<SimpleItemCanvas> finalPremiumCanvas_;
    Ref<Label> freeFinal_;
    Ref<Label> premiumFinal_;
};

}  // namespace Tavro::UI::SeasonPass
