#pragma once

#include <vector>

#include "game_ui/stack/screen.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI::Arena {

class ArenaBlock;
class ArenaRewardsBlock;

/// Every arena side by side, from the first, each followed by the ladder's stages in its rating range; the
/// last arena has no such gap. It opens with the player's arena near the left edge. Lengths are in screen
/// heights.
class ArenaScrollingZone final : public ScrollingZoneHorizontal {
public:
    /// The margin before the first arena, and the advance from an arena's left edge to its gap's.
    static constexpr float padding = 0.032407407f;
    static constexpr float offset = 0.8509259f;

    ArenaScrollingZone();

    void Appear();
    void Desappear();

    const std::vector<float>& arenaBlockLeft() const { return arenaBlockLeft_; }
    const std::vector<float>& rewardBlockLeft() const { return rewardBlockLeft_; }
    const std::vector<float>& rewardBlockWidth() const { return rewardBlockWidth_; }
    const std::vector<Ref<ArenaBlock>>& arenaBlock() const { return arenaBlock_; }
    const std::vector<Ref<ArenaRewardsBlock>>& arenaRewardsBlock() const { return arenaRewardsBlock_; }
    /// Where the strip was scrolled to when it opened; unclamped, so it may be negative.
    float startOffsetSH() const { return startOffsetSH_; }
    float contentWidthSH() const { return contentWidthSH_; }

private:
    void InitScrollingZone();
    void CreateComponents();

    int currentArena_;
    int arenasCount_;
    std::vector<float> arenaBlockLeft_;
    std::vector<float> rewardBlockLeft_;
    std::vector<float> rewardBlockWidth_;
    std::vector<Ref<ArenaBlock>> arenaBlock_;
    std::vector<Ref<ArenaRewardsBlock>> arenaRewardsBlock_;
    float contentWidthSH_ = 0;
    float startOffsetSH_ = 0;
};

/// The arena ladder, under the top bar with its rating block.
class ArenaScreen final : public CanvasScreen {
public:
    ArenaScreen();

    void Appear() override;
    void Desappear() override;

    ArenaScrollingZone& arenaScrollingZone() const { return *arenaScrollingZone_; }

private:
    Ref<ArenaScrollingZone> arenaScrollingZone_;
};

}  // namespace Tavro::UI::Arena
