/*
 * Shrinks a label's font until its text fits the room, and lets it grow back to the asked size
 * when the text gets shorter. Each rebuild of the text measures the width and schedules a new
 * size, and the rebuild that follows finds the size close enough and stops.
 */
#include "game_ui/widgets/fitted_label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/application.h"
#include "ui/gui.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// Changes smaller than this share of the size are not worth another layout.
constexpr float kSizeStep = 0.01f;

}  // namespace

void FitOnOneLine(Label& label, float size, float room, bool alignedToTop) {
    FitOnOneLine(
        label, size, [room] { return room; }, alignedToTop);
}

void FitOnOneLine(Label& label, float size, std::function<float()> room, bool alignedToTop) {
    label.SetMultyline(false);
    // Read once, before any shift, so that repeated fittings don't add up.
    const float top = label.top().value;
    label.OnTextRebuild({&label, [&label, size, room = std::move(room), top, alignedToTop] {
                             const float width = label.calculatedSize().x / GUI::screenHeight();
                             const float current = label.fontParams().charSize.value;
                             // An empty text has no width to divide by.
                             if (width <= 0) {
                                 return;
                             }
                             // At size 0.051, a text 0.2 wide in a room of 0.12 gets 0.051 * 0.12
                             // / 0.2 = 0.0306. A label aligned to its top then moves down by
                             // 0.0102.
                             const float fitted = std::min(size, current * room() / width);
                             if (std::abs(fitted - current) <= size * kSizeStep) {
                                 return;
                             }
                             // The label is still laying out, and would forget a change made now.
                             Application::ExecuteAfterUpdate(
                                 {&label, [&label, size, top, fitted, alignedToTop] {
                                      label.SetFontSize(ScreenHeight(fitted));
                                      if (alignedToTop) {
                                          label.Top(ScreenHeight(top + (size - fitted) / 2));
                                      }
                                  }});
                         }});
}

}  // namespace Tavro::UI
