/*
 * Turns one coin reward into an icon-and-count label and keeps the whole row of such labels evenly
 * spaced. The caller owns the label list and calls AddCoinPrize once per reward; each coin added
 * changes the spacing, so all labels are placed anew through PrizeLeft.
 */
#include "screens/championships/prize_row.h"

#include <fmt/core.h>

#include "game/rewards/reward.h"
#include "game_ui/widgets/iconed_label.h"
#include "ui/color_filling_style.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Events {
namespace {

/// A prize label's own half width, taken off so that its middle lies on the spread point.
constexpr float kPrizeHalfWidth = 0.075f;

}  // namespace

void AddCoinPrize(Element& container, std::vector<Ref<IconedLabel>>& labels, const Reward& reward,
                  const PrizeLook& look, float width) {
    const Atlas& main = Atlas::Get("main");
    std::string_view icon;
    ColorFillingStyle fill;
    int count = 0;
    if (const auto* gold = std::get_if<RewardGold>(&reward.kind)) {
        icon = look.goldIcon;
        fill = ColorFillingStyles::LightGold;
        count = gold->count;
    } else if (const auto* silver = std::get_if<RewardSilver>(&reward.kind)) {
        icon = look.silverIcon;
        fill = ColorFillingStyles::LightSilver;
        count = silver->count;
    } else {
        // Leaving before a label exists keeps the list and its spacing untouched.
        return;
    }
    const Ref<IconedLabel> label =
        container.Add<IconedLabel>({"prizeLabel", look.style}, main[icon] * look.iconScale,
                                   ScreenHeight(look.textSize), look.align, look.valign);
    label->SetColorFilling(fill);
    label->SetIconedText(fmt::format("<icon> {}", count));
    label->Icon->SetOuter(container);
    labels.push_back(label);
    // The count includes the new label, so the earlier ones shift left to make room.
    const int n = static_cast<int>(labels.size());
    for (int k = 1; k <= n; ++k) {
        labels[static_cast<std::size_t>(k - 1)]->Left(ScreenHeight(PrizeLeft(k, n, width)));
    }
}

// The width is cut into n + 1 equal gaps. With width 1.45 and n = 2, the offsets are 0.408 and
// 0.892; a single label gets 0.65.
float PrizeLeft(int k, int n, float width) {
    return static_cast<float>(k) * width / static_cast<float>(n + 1) - kPrizeHalfWidth;
}

}  // namespace Tavro::UI::Events
