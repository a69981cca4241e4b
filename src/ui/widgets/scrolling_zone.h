#pragma once

#include "ui/rect.h"

namespace YarroSDK::UI {

/// A container whose children follow a drag along one axis and glide on after it. Pulled past an end they are
/// squashed a little, and relax when the finger lifts. Lengths are in pixels.
class ScrollingZone : public Rect {
public:
    /// The length of the content, the visible part included. The owner keeps it up to date.
    float scrollingZoneSize() const { return maxScroll_; }
    ScrollingZone& SetScrollingZoneSize(float length);

    /// A blocked zone takes no new drag, but can still be scrolled from code.
    bool blocked() const { return blocked_; }
    ScrollingZone& BlockScrilling(bool blocked);

    float scrollOffset() const { return scrollOffset_; }
    /// 0 at the start and 1 at the end.
    float scrollPercent() const { return scrollPercent_; }
    /// Neither clamps, nor stops a glide. Both need the zone's laid-out size.
    void SetScrolling(float offset);
    void ScrollintTo(float percent);
    /// Pins the content to an end and squashes it: past the end for a positive length, else before the start.
    void SetOverscrill(float overscroll);

    /// After every change of the offset.
    ScrollingZone& OnScrolling(EventHandler handler);
    EventSignal onScrolling;

    void Update() override;

protected:
    enum class Axis { x, y };

    explicit ScrollingZone(Axis axis);

private:
    enum class Overscroll { positive, negative, none };

    float Along(Vector2 vector) const { return axis_ == Axis::x ? vector.x : vector.y; }
    float Range() const { return maxScroll_ - Along(v2Size()); }
    void CoverZone();
    void MoveTo(float offset, float percent);

    void StartDrag(Element& sender, Event& event);
    void FollowDrag(FingerTouchState& finger);
    void EndDrag(FingerTouchState& finger);
    void Glide(float deltaTime);
    void Squash(float tension);
    void EndSquash();

    Axis axis_;
    float maxScroll_ = 0;
    float scrollOffset_ = 0;
    float scrollPercent_ = 0;
    bool blocked_ = false;

    /// A drag, or the relaxation after it, owns the zone.
    bool touchLocked_ = false;
    float dragStartOffset_ = 0;
    float lastDragOffset_ = 0;
    /// In pixels a second, of the latest frame only.
    float dragSpeed_ = 0;
    /// 0 unless it is gliding; positive towards the end.
    float inertialSpeed_ = 0;

    Overscroll overscrollState_ = Overscroll::none;
    float overscrollTansion_ = 0;
    bool overscrollReturn_ = false;
};

class ScrollingZoneHorizontal : public ScrollingZone {
public:
    ScrollingZoneHorizontal() : ScrollingZone(Axis::x) {}

    void ScrollintToSH(float offsetInScreenHeights);
};

class ScrollingZoneVertical : public ScrollingZone {
public:
    ScrollingZoneVertical() : ScrollingZone(Axis::y) {}
};

}  // namespace YarroSDK::UI
