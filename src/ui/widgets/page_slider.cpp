/*
 * Keeps the present page and at most one neighbour in view, and moves both by a single offset. A
 * finger sets that offset through `FollowDrag`; once it passes a threshold or lifts, `SlideTo`
 * takes over and `Update` animates the offset to its goal. `FinishSlide` then makes the neighbour
 * current, or drops it after a cancelled drag. `dragging_` and `interpolating_` keep finger and
 * animation from moving the pages at once.
 */
#include "ui/widgets/page_slider.h"

#include <cmath>

#include "core/animation_curve.h"
#include "core/numbers.h"
#include "engine/scene/node.h"
#include "engine/time.h"
#include "ui/gui.h"
#include "ui/input/finger_touch_state.h"

namespace YarroSDK::UI {
namespace {

/// A drag of this many screen heights turns the page.
constexpr float kOffsetThreshold = 0.1f;
constexpr float kSlidesPerSecond = 2;

float Ease(float progress) {
    static const AnimationCurve resetCurve =
        Common::CurveDeserealize("0:0:0:0;0.4994927:0.4992391:2.143289:2.143289;1:1:0:0");
    return resetCurve.Evaluate(progress);
}

}  // namespace

PageSlider::PageSlider(int pageCapacity) {
    gameObject().SetName("PageSlider " + std::to_string(iUID()));
    for (int index = 0; index < pageCapacity; ++index) {
        pages_.push_back(Add<Rect>({"Page_" + std::to_string(index), "width:100%;height:100%;"}));
        pages_.back()->SetVisible(index == 0);
    }
    OnFingerDrag({this, &PageSlider::StartDrag});
}

void PageSlider::ShowPage(int index) {
    // Fetched first, so that an index out of range throws before anything has changed.
    Rect& page = GetPage(index);
    ShowNeighbour(kNoPage);
    // Hidden before the new page is shown, so that asking for the present page leaves it visible.
    GetPage(current_).Hide();
    page.Show();
    current_ = index;
    interpolating_ = dragging_ = false;
    PlacePages(0);
    onPageChangingStarted.Raise(*this, index);
    onPageChanged.Raise(*this, index);
}

void PageSlider::SwitchToPage(int index) {
    if (index == current_ || interpolating_) {
        return;
    }
    ShowNeighbour(index);
    // A later page comes in from the right, so both move left: with a width of 800 the goal is
    // -800, and +800 for an earlier page.
    SlideTo(index < current_ ? v2Size().x : -v2Size().x);
    switching_ = true;
    onPageChangingStarted.Raise(*this, index);
}

void PageSlider::CancelDrag() {
    SlideTo(0);
    switching_ = false;
}

void PageSlider::StartDrag(Element&, Event& event) {
    FingerTouchState& finger = *event.touchState();
    const Vector2 moved = finger.position - finger.startPosition;
    if (blocked_ || dragging_ || interpolating_ || std::abs(moved.x) < std::abs(moved.y)) {
        return;
    }
    dragging_ = true;
    finger.onUpdate.Subscribe(this, &PageSlider::FollowDrag);
    finger.onEnded.Subscribe(this, &PageSlider::EndDrag);
}

void PageSlider::FollowDrag(FingerTouchState& finger) {
    if (!dragging_) {
        return;
    }
    const float offset = finger.dragOffset().x;
    const int wanted = offset < 0 ? current_ + 1 : current_ - 1;
    // Before the first page and after the last there is no neighbour. The present page still
    // follows the finger, and passing the threshold slides it back.
    ShowNeighbour(offset != 0 && wanted >= 0 && wanted < pagesCount() ? wanted : kNoPage);
    // Placed before the threshold is tested, because a slide starts from the offset stored here.
    PlacePages(offset);
    if (std::abs(offset) > kOffsetThreshold * GUI::screenHeight()) {
        neighbour_ == kNoPage ? CancelDrag() : SwitchToPage(neighbour_);
    }
}

void PageSlider::EndDrag() {
    if (dragging_) {
        CancelDrag();
    }
}

void PageSlider::ShowNeighbour(int index) {
    if (index == neighbour_) {
        return;
    }
    if (index != kNoPage) {
        GetPage(index).Show();
    }
    if (neighbour_ != kNoPage) {
        GetPage(neighbour_).Hide();
    }
    neighbour_ = index;
}

void PageSlider::PlacePages(float offset) {
    dragOffset_ = offset;
    GetPage(current_).Left(offset);
    if (neighbour_ != kNoPage) {
        GetPage(neighbour_).Left(offset + (neighbour_ > current_ ? v2Size().x : -v2Size().x));
    }
}

void PageSlider::SlideTo(float offset) {
    dragging_ = false;
    interpolating_ = true;
    slideFrom_ = dragOffset_;
    slideTo_ = offset;
    slideProgress_ = 0;
    // Puts a neighbour that was shown just now in its place before the slide's first `Update`.
    PlacePages(dragOffset_);
}

void PageSlider::Update() {
    Rect::Update();
    if (!interpolating_) {
        return;
    }
    slideProgress_ += kSlidesPerSecond * Engine::Time::deltaTime();
    PlacePages(Lerp(slideFrom_, slideTo_, Ease(slideProgress_)));
    if (slideProgress_ >= 1) {
        FinishSlide();
    }
}

void PageSlider::FinishSlide() {
    interpolating_ = false;
    if (switching_) {
        // After the swap the old page is the neighbour, so the next call hides it and leaves the
        // new one in view.
        std::swap(current_, neighbour_);
    }
    ShowNeighbour(kNoPage);
    PlacePages(0);
    if (switching_) {
        onPageChanged.Raise(*this, current_);
    }
}

}  // namespace YarroSDK::UI
