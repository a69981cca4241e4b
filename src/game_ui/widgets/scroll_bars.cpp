/*
 * Keeps a thumb in step with a scrolling zone. The constructor measures the zone and its content
 * once, sizes the thumb from them and subscribes `Scrolled`, which only moves it. Later changes in
 * the zone's size or content therefore do not alter the thumb's length.
 */
#include "game_ui/widgets/scroll_bars.h"

#include <algorithm>

#include "game_ui/fades.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

/// Half a screen height of thumb for a screen height of content.
constexpr float kThumbPerContent = 0.5f;
constexpr float kCap = 0.025f;
constexpr int kCapPixels = 27;

/// In screen heights.
float LengthOf(const ScrollingZone& zone, bool vertical) {
    const Unit length = vertical ? zone.height() : zone.width();
    // Already in the unit wanted, so neither the layout nor the screen's size matters.
    if (length.type == SUnit::screenHeight) {
        return length.value;
    }
    const float laidOut = vertical ? zone.v2Size().y : zone.v2Size().x;
    // A length with no pixel value of its own falls back on the laid-out size. On a screen 1080
    // pixels high, 540 pixels give 0.5.
    return length.ToPixels().value_or(laidOut) / GUI::screenHeight();
}

}  // namespace

float ScrollBar::ThumbLength(float trackSH, float contentPixels) {
    const float content = contentPixels / GUI::screenHeight();
    // A zone with no content yet has an infinite quotient, which the upper bound takes.
    const float wanted = content > 0 ? kThumbPerContent / content : trackSH * maxSizeMult;
    // On a track of 0.8 the limits are 0.24 and 0.6. Content one screen high wants 0.5 and gets
    // it; content four screens high wants 0.125 and gets 0.24.
    return std::clamp(wanted, trackSH * minSizeMult, trackSH * maxSizeMult);
}

ScrollBar::ScrollBar(ScrollingZone& zone, bool vertical)
    : scrollingZone_(zone), blockLength_(LengthOf(zone, vertical)), vertical_(vertical) {
    const Atlas& main = Atlas::Get("main");
    thumbLength_ = ThumbLength(blockLength_, zone.scrollingZoneSize());
    SetName("ScrollBar holder");
    if (vertical) {
        Width(ScreenHeight(0.039f)).Height(ScreenHeight(blockLength_));
        scrollbar_ = Add<StretchVertical>({"ScrollBar", "l:0sh;opacity:0;"}, ScreenHeight(kCap),
                                          main["scrollbar.v"], kCapPixels);
        scrollbar_->Height(ScreenHeight(thumbLength_));
    } else {
        Width(ScreenHeight(blockLength_)).Height(ScreenHeight(0.039f));
        scrollbar_ = Add<StretchHorizontal>({"ScrollBar", "t:0sh;opacity:0;"}, ScreenHeight(kCap),
                                            main["scrollbar.h"], kCapPixels);
        scrollbar_->Width(ScreenHeight(thumbLength_));
    }
    // Places the thumb for the present scroll position, without waiting for the first scroll. It
    // reads `thumbLength_` and `scrollbar_`, so both must be set by now.
    Scrolled();
    zone.OnScrolling({this, &ScrollBar::Scrolled});
}

void ScrollBar::Scrolled() {
    if (!scrollingZone_.inPlay()) {
        return;
    }
    // The offset is from the track's middle, over the room the thumb leaves free. With a track of
    // 0.8 and a thumb of 0.5, a share of 0 gives -0.15, 0.5 gives 0 and 1 gives 0.15, so the
    // thumb's end meets the track's.
    const float offset = (scrollingZone_->scrollPercent() - 0.5f) * (blockLength_ - thumbLength_);
    if (vertical_) {
        scrollbar_->Middle(ScreenHeight(offset));
    } else {
        scrollbar_->Center(ScreenHeight(offset));
    }
}

void ScrollBar::Appear() {
    FadeToOpaque(*scrollbar_);
}

void ScrollBar::Desappear() {
    FadeToClear(*scrollbar_);
}

ScrollBarHorizontal::ScrollBarHorizontal(ScrollingZoneHorizontal& scrollingZone)
    : ScrollBar(scrollingZone, false) {}

ScrollBarVertical::ScrollBarVertical(ScrollingZoneVertical& scrollingZone) : ScrollBar(scrollingZone, true) {}

}  // namespace Tavro::UI
