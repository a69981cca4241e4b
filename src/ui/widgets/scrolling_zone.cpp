/*
 * Scrolls content along one axis by drag, glide and squash. `StartDrag` subscribes to the finger,
 * `FollowDrag` sets the offset or the squash, and `EndDrag` chooses between a glide and a
 * relaxation, which `Update` then runs frame by frame. Changes of the offset pass through
 * `MoveTo`, which raises `onScrolling`. `touchLocked_` bars a new drag until the present one and
 * its relaxation are over.
 */
#include "ui/widgets/scrolling_zone.h"

#include <algorithm>
#include <cmath>

#include "core/hermite.h"
#include "core/numbers.h"
#include "engine/time.h"
#include "ui/gui.h"
#include "ui/input/finger_touch_state.h"

namespace YarroSDK::UI {
namespace {

/// A glide loses this many screen heights a second every second, and more the faster it is.
constexpr float kFriction = 1;
constexpr float kDynamicFriction = 0.0013f;

constexpr float kFullSquash = 0.1f;
constexpr float kSquashStartSlope = 0.6f;
constexpr float kRelaxationPerSecond = 0.6f;

}  // namespace

ScrollingZone::ScrollingZone(Axis axis) : axis_(axis) {
    OnFingerDown({this, [this] { inertialSpeed_ = 0; }});
    OnFingerDrag({this, &ScrollingZone::StartDrag});
}

ScrollingZone& ScrollingZone::SetScrollingZoneSize(float length) {
    maxScroll_ = length;
    return *this;
}

ScrollingZone& ScrollingZone::BlockScrilling(bool blocked) {
    blocked_ = blocked;
    return *this;
}

ScrollingZone& ScrollingZone::OnScrolling(EventHandler handler) {
    Listen(onScrolling, std::move(handler));
    return *this;
}

void ScrollingZone::SetScrolling(float offset) {
    // Content of 1000 in a zone of 400 has a range of 600, so an offset of 300 is 0.5.
    MoveTo(offset, Range() == 0 ? 0 : offset / Range());
}

void ScrollingZone::ScrollintTo(float percent) {
    MoveTo(Range() * percent, percent);
}

void ScrollingZone::MoveTo(float offset, float percent) {
    scrollOffset_ = offset;
    scrollPercent_ = percent;
    axis_ == Axis::x ? SetScrollX(offset) : SetScrollY(offset);

    Event event(EventType::change);
    onScrolling.Raise(*this, event);
}

// Raises the content's length to at least the zone's own, so that the range cannot be negative:
// 300 in a zone of 400 becomes 400, with a range of 0. The larger value stays until the owner sets
// another.
void ScrollingZone::CoverZone() {
    maxScroll_ = std::max(maxScroll_, Along(v2Size()));
}

// A drag across the zone is left to bubble on, to a zone of the other axis.
void ScrollingZone::StartDrag(Element&, Event& event) {
    FingerTouchState& finger = *event.touchState();
    const Vector2 moved = finger.position - finger.startPosition;
    // The swapped vector makes `Along` pick the other axis.
    if (touchLocked_ || blocked_ || std::abs(Along(moved)) < std::abs(Along({moved.y, moved.x}))) {
        return;
    }
    touchLocked_ = true;
    dragStartOffset_ = scrollOffset_;
    lastDragOffset_ = dragSpeed_ = 0;
    finger.onUpdate.Subscribe(this, &ScrollingZone::FollowDrag);
    finger.onEnded.Subscribe(this, &ScrollingZone::EndDrag);
}

void ScrollingZone::FollowDrag(FingerTouchState& finger) {
    const float dragOffset = Along(finger.dragOffset());
    if (const float frameTime = Engine::Time::smoothDeltaTime(); frameTime > 0) {
        dragSpeed_ = (dragOffset - lastDragOffset_) / frameTime;
    }
    lastDragOffset_ = dragOffset;

    CoverZone();
    // Counted from where the drag began, so an offset set by code meanwhile is replaced at the
    // next finger update. The offset runs against the finger: moving it by -50 adds 50.
    const float offset = dragStartOffset_ - dragOffset;
    if (offset > Range()) {
        SetOverscrill(offset - Range());
    } else if (offset < 0) {
        SetOverscrill(offset);
    } else {
        EndSquash();
        SetScrolling(offset);
    }
}

void ScrollingZone::EndDrag(FingerTouchState& finger) {
    // A squashed zone stays locked until `Update` has relaxed it, and does not glide. Otherwise
    // the lock opens at once.
    touchLocked_ = overscrollReturn_ = overscrollState_ != Overscroll::none;
    inertialSpeed_ = overscrollReturn_ || finger.lost ? 0 : -dragSpeed_;
}

void ScrollingZone::SetOverscrill(float overscroll) {
    const Overscroll end = overscroll > 0 ? Overscroll::positive : Overscroll::negative;
    // True when a pull begins or changes ends, so the content is pinned once and not on every
    // frame of the pull.
    if (std::exchange(overscrollState_, end) != end) {
        PrepareToPerspective();
        SetScrolling(end == Overscroll::positive ? Range() : 0);
    }
    const float pull = InverseLerp(0, Along(v2Size()), std::abs(overscroll));
    Squash(kFullSquash * Hermite::CubicSimple(kSquashStartSlope, 0, pull));
}

void ScrollingZone::Squash(float tension) {
    overscrollTansion_ = tension;
    const Vector2 center = overscrollState_ == Overscroll::positive ? v2Position() : v2Position() + v2Size();
    // A tension of 0.05 gives a factor of 0.95 along the axis and 1 across it.
    SetPerspectiveMatrix(center,
                         axis_ == Axis::x ? Vector4(1 - tension, 1, 0, 0) : Vector4(1, 1 - tension, 0, 0));
}

void ScrollingZone::EndSquash() {
    if (std::exchange(overscrollState_, Overscroll::none) != Overscroll::none) {
        RemoveParspective();
    }
}

void ScrollingZone::Update() {
    Rect::Update();
    const float deltaTime = Engine::Time::deltaTime();
    if (overscrollReturn_) {
        Squash(overscrollTansion_ - kRelaxationPerSecond * deltaTime);
        if (overscrollTansion_ < 0) {
            overscrollReturn_ = touchLocked_ = false;
            EndSquash();
        }
    } else if (inertialSpeed_ != 0) {
        Glide(deltaTime);
    }
}

void ScrollingZone::Glide(float deltaTime) {
    // Taken before the braking, which may bring the speed to 0 and so lose the direction.
    const bool forward = inertialSpeed_ > 0;
    const float screenHeight = GUI::screenHeight();
    // With a screen height of 1000 and a speed of 1300 this is 1000 + 1300 / 1.3 = 2000, so a
    // frame of 0.02 seconds takes 40 off the speed.
    const float braking =
        screenHeight * kFriction + std::abs(inertialSpeed_) / (screenHeight * kDynamicFriction);
    inertialSpeed_ = MoveTowards(inertialSpeed_, 0, braking * deltaTime);

    if (forward) {
        CoverZone();
    }
    float offset = scrollOffset_ + inertialSpeed_ * deltaTime;
    if (forward ? offset > Range() : offset < 0) {
        offset = forward ? Range() : 0;
        inertialSpeed_ = 0;
    }
    SetScrolling(offset);
}

void ScrollingZoneHorizontal::ScrollintToSH(float offsetInScreenHeights) {
    SetScrolling(offsetInScreenHeights * GUI::screenHeight());
}

}  // namespace YarroSDK::UI
