#pragma once

#include <functional>

#include "ui/namespaces.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {

/// Keeps a label's text on one line no wider than `room`, whatever it says: a price in the player's language,
/// a balance of many digits. A long text is set smaller than `size` rather than broken or cut; a label
/// aligned to its top then moves down by half of what it lost, so that it stays in the middle of its strip.
/// Sizes are in screen heights, and `size` is the label's own.
void FitOnOneLine(Label& label, float size, float room, bool alignedToTop = false);
/// The same for a room that changes: it is asked at every rebuild of the text. A change of the room takes
/// effect once the label is set back to `size`, which rebuilds it.
void FitOnOneLine(Label& label, float size, std::function<float()> room, bool alignedToTop = false);

}  // namespace Tavro::UI
