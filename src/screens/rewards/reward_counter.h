#pragma once

#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI::Rewards {

/// Where the rewards of a reveal come from.
enum class GetRewardType { openChest = 0 };

/// The badge beside a reveal's source that tells how many rewards are still to come. A 1-pixel anchor, placed
/// by the reveal in its source column so that it flies with the chest.
class RewardCounter final : public Rect {
public:
    explicit RewardCounter(GetRewardType type);

    /// Pops up with that number.
    RewardCounter& Appear(int count);
    /// Bumps to a new number, or fades away at 0.
    RewardCounter& ChangeCount(int count);
    /// Fades the badge; the counter stays in the tree.
    RewardCounter& Disappear();

    const GetRewardType type;

private:
    void ShowCount(int count);

    Ref<TexturedRect> countBack_;
    Ref<Rect> labelHolder_;
    Ref<Label> countLabel_;
};

}  // namespace Tavro::UI::Rewards
