#pragma once

#include <vector>

#include "ui/rect.h"

namespace YarroSDK::UI {

/// Pages side by side, one in view at a time, turned by a horizontal drag.
class PageSlider : public Rect {
public:
    explicit PageSlider(int pageCapacity);

    /// An index that is no page throws, here and below.
    Rect& GetPage(int index) const { return *pages_.at(index); }
    int pagesCount() const { return static_cast<int>(pages_.size()); }
    int curentPageIndex() const { return current_; }
    /// Keeps fingers from turning the pages.
    void BlockPage(bool blocked) { blocked_ = blocked; }

    /// At once.
    void ShowPage(int index);
    /// Slides there, unless it is sliding already.
    void SwitchToPage(int index);
    /// Slides back to the present page.
    void CancelDrag();

    void Update() override;

    Signal<PageSlider&, int> onPageChangingStarted;
    Signal<PageSlider&, int> onPageChanged;

private:
    static constexpr int kNoPage = -1;

    void StartDrag(Element& sender, Event& event);
    void FollowDrag(FingerTouchState& finger);
    void EndDrag();
    void ShowNeighbour(int index);
    void PlacePages(float offset);
    void SlideTo(float offset);
    void FinishSlide();

    std::vector<Ref<Rect>> pages_;
    int current_ = 0;
    int neighbour_ = kNoPage;
    bool blocked_ = false;
    /// A finger moves the pages. Once it has turned one it is ignored until it lifts.
    bool dragging_ = false;
    /// Of the present page, in pixels.
    float dragOffset_ = 0;

    bool interpolating_ = false;
    bool switching_ = false;
    float slideFrom_ = 0;
    float slideTo_ = 0;
    float slideProgress_ = 0;
};

}  // namespace YarroSDK::UI
