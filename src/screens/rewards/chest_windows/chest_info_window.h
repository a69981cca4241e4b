#pragma once

#include <vector>

#include "game/meta/chest_prefab.h"
#include "game_ui/windows/large_titled_window.h"

namespace YarroSDK::UI {
class ScrollingZoneHorizontal;
}

namespace Tavro::UI {

class ChestIcon;
class ChestRewardListBlock;

/// One chest in the chest info window: its name, its picture and what it may hold.
class ChestInfoBlock final : public Panel {
public:
    explicit ChestInfoBlock(const ChestDescription& chestDescription);

    void Appear();
    void Desappear();

    ChestRewardListBlock& rewardList() const { return *rewardList_; }

private:
    ChestDescription chestDescription_;
    Ref<Label> chestNameLabel_;
    Ref<ChestIcon> chestIcon_;
    Ref<ChestRewardListBlock> rewardList_;
};

/// What one or more chests on offer may hold, side by side in a sideways scroll. It shows itself.
class ChestInfoWindow final : public LargeTitledWindow {
public:
    /// In the caller's order; at least one.
    explicit ChestInfoWindow(std::vector<ChestDescription> chestDescription);

    void Appear() override;
    void Desappear() override;

    const std::vector<Ref<ChestInfoBlock>>& chestBlockList() const { return chestBlockList_; }
    ScrollingZoneHorizontal& scrollingZone() const { return *scrollingZone_; }
    /// Null for a single chest.
    StretchHorizontal* scrollbar() const { return scrollbar_.get(); }

private:
    void CreateScrollBar(float contentWidth);
    void Scrolled();

    std::vector<ChestDescription> chestDescription_;
    std::vector<Ref<ChestInfoBlock>> chestBlockList_;
    Ref<ScrollingZoneHorizontal> scrollingZone_;
    Ref<StretchHorizontal> scrollbarBack_;
    Ref<StretchHorizontal> scrollbar_;
    float trackWidth_ = 0;
    float thumbWidth_ = 0;
};

}  // namespace Tavro::UI
