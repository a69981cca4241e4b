#pragma once

#include <vector>

#include "game/meta/chest_prefab.h"
#include "game_ui/windows/large_titled_window.h"
#include "rules/reward_type.h"

namespace YarroSDK::UI {
class ScrollingZoneVertical;
}

namespace Tavro::UI {

class ChestIcon;
class ScrollBarVertical;

namespace Home {
class RewardItemBlock;
}

/// What a chest may hold at its arena: one row per content kind, in a list that scrolls from six rows on.
/// Built once; transparent until `Appear`.
class ChestRewardListBlock final : public Panel {
public:
    explicit ChestRewardListBlock(const ChestDescription& chestDescription);

    /// Whether a content kind gets a row: a chance always does, an amount only if it can be more than 0.
    bool NeedShowReward(const std::optional<ChestContentAmount>& amount) const;

    void Appear();
    void Desappear();

    int itemsCount() const { return itemsCount_; }
    const std::vector<Ref<Home::RewardItemBlock>>& rewardItems() const { return rewardItems_; }
    ScrollingZoneVertical& scrollableContaner() const { return *scrollableContaner_; }
    /// Null for five rows or fewer.
    ScrollBarVertical* scrollBar() const { return scrollBar_.get(); }

private:
    void AddRow(const std::optional<ChestContentAmount>& amount, RewardType type, CardTier tier,
                CardCategory filter);
    void Size();

    ChestDescription chestDescription_;
    int itemsCount_ = 0;
    Ref<Label> containsLabel_;
    std::vector<Ref<Home::RewardItemBlock>> rewardItems_;
    Ref<ScrollingZoneVertical> scrollableContaner_;
    Ref<ScrollBarVertical> scrollBar_;
};

/// The window of one chest: its name, its picture on the left, what it may hold on the right and the arena
/// whose contents apply in the title strip. Each situation (a slot, a quest box, the shop, a season) derives
/// its own, adds its buttons to the canvas at z-index 10 and shows itself as the last step of its
/// constructor. Every chest window reports the name "ChestWindow".
class CrateWindow : public LargeTitledWindow {
public:
    void Appear() override;
    void Desappear() override;

    const ChestDescription& chestDescription() const { return chestDescription_; }
    ChestIcon& chestIcon() const { return *chestIcon_; }
    ChestRewardListBlock& rewardList() const { return *rewardList_; }
    Label& arenaLabel() const { return *arenaLabel_; }

protected:
    explicit CrateWindow(const ChestDescription& chestDescription);

private:
    ChestDescription chestDescription_;
    Ref<ChestIcon> chestIcon_;
    Ref<ChestRewardListBlock> rewardList_;
    Ref<Label> arenaLabel_;
};

}  // namespace Tavro::UI
