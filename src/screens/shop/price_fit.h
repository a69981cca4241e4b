#pragma once

#include "ui/namespaces.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI::Shop {

/// Keeps a price on one line no wider than `room`. Prices are the store's texts in the player's language, so
/// a long one is set smaller than `size` rather than broken or cut; a label aligned to its top then moves
/// down by half of what it lost, so that it stays in the middle of its strip. Sizes are in screen heights,
/// and `size` is the label's own.
void FitPrice(Label& label, float size, float room, bool alignedToTop = false);

}  // namespace Tavro::UI::Shop
