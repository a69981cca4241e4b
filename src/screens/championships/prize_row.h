#pragma once

#include <string_view>
#include <vector>

#include "core/object.h"
#include "ui/text/text_rendering_params.h"

namespace YarroSDK::UI {
class Element;
}

namespace Tavro {
struct Reward;
}

namespace Tavro::UI {
class IconedLabel;
}

namespace Tavro::UI::Events {

/// How a row of a championship's prizes draws its coins. Sizes are in screen heights.
struct PrizeLook {
    std::string_view goldIcon;
    std::string_view silverIcon;
    float iconScale;
    std::string_view style;
    float textSize;
    TextAlign align = TextAlign::left;
    TextVAlign valign = TextVAlign::top;
};

/// Adds a gold or silver prize to the labels of the row in `container`, and spreads them all evenly over
/// `width` screen heights. Other prizes add nothing.
void AddCoinPrize(Element& container, std::vector<Ref<IconedLabel>>& labels, const Reward& reward,
                  const PrizeLook& look, float width);

/// Spreads n prize labels evenly over a width, in screen heights: the left offset of label k, from 1.
float PrizeLeft(int k, int n, float width);

}  // namespace Tavro::UI::Events
