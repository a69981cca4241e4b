#pragma once

#include "ui/rect.h"

namespace YarroSDK::UI {
class ScrollingZone;
class ScrollingZoneHorizontal;
class ScrollingZoneVertical;
class SlicedImage;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

/// What the two bars share: a thumb on an unseen track that follows a scrolling zone. It takes no input.
class ScrollBar : public Rect {
public:
    static constexpr float minSizeMult = 0.3f;
    static constexpr float maxSizeMult = 0.75f;

    /// The thumb's length in screen heights, for a track and a content of these lengths.
    static float ThumbLength(float trackSH, float contentPixels);

    float thumbLength() const { return thumbLength_; }
    SlicedImage& scrollbar() const { return *scrollbar_; }

    void Appear();
    void Desappear();

protected:
    ScrollBar(ScrollingZone& zone, bool vertical);

private:
    void Scrolled();

    Weak<ScrollingZone> scrollingZone_;
    Ref<SlicedImage> scrollbar_;
    float blockLength_;
    float thumbLength_;
    bool vertical_;
};

/// For a zone that scrolls sideways. Its owner places it.
class ScrollBarHorizontal final : public ScrollBar {
public:
    explicit ScrollBarHorizontal(ScrollingZoneHorizontal& scrollingZone);
};

class ScrollBarVertical final : public ScrollBar {
public:
    explicit ScrollBarVertical(ScrollingZoneVertical& scrollingZone);
};

}  // namespace Tavro::UI
