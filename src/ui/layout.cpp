#include "ui/layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "core/numbers.h"
#include "engine/scene/node.h"
#include "engine/time.h"
#include "framework/dev_tools.h"
#include "ui/element/extras.h"

namespace YarroSDK::UI {
namespace {

std::string PathOf(const Element& element) {
    return element.parentNode() ? PathOf(*element.parentNode()) + "/" + element.name() : element.name();
}

StyleRect MarginsInPixels(const StyleRect& margins) {
    if (margins.unitType == SUnit::pixel) {
        return margins;
    }
    const std::optional<float> unit = Unit(1, margins.unitType).ToPixels();
    if (!unit) {
        throw std::logic_error("Unit not implement " + EnumName(margins.unitType));
    }
    return {margins.left * *unit, margins.top * *unit, margins.right * *unit, margins.bottom * *unit};
}

float Length(const Element& element, Unit length, float parentLength, float present, const char* side) {
    if (length.type == SUnit::percent) {
        return parentLength * length.value * 0.01f;
    }
    if (const std::optional<float> pixels = length.ToPixels()) {
        return *pixels;
    }
    DevTools::Report(fmt::format("GUI-> Invalid {} of element {}", side, element.name()),
                     "hierarhy: " + PathOf(element), ReportLevel::warning);
    return present;
}

/// One direction of an element's place within its parent.
struct Axis {
    enum Anchor { start, middle, end };

    Anchor anchor;
    Unit offset;
    float parentLength;
    float length;
    float startMargin;
    float endMargin;
};

float Coordinate(const Element& element, const Axis& axis, const char* const (&anchorNames)[3]) {
    const std::optional<float> offset = axis.offset.type == SUnit::percent
                                            ? axis.offset.value * 0.01f * axis.parentLength
                                            : axis.offset.ToPixels();
    if (!offset) {
        DevTools::Report(fmt::format("GUI-> Invalid unit type for {} of element {}", anchorNames[axis.anchor],
                                     element.name()),
                         "", ReportLevel::warning);
        return 0;
    }
    switch (axis.anchor) {
        case Axis::start: return axis.startMargin + *offset;
        case Axis::middle: return axis.parentLength / 2 - axis.length / 2 + *offset;
        default: return axis.parentLength - *offset - axis.length - axis.endMargin;
    }
}

StyleRect ScaledClientRect(const Element& element) {
    const Vector2 corner = element.v2Position();
    const Vector2 end = corner + element.v2Size() * element.scale();
    return {corner.x, corner.y, end.x, end.y};
}

/// Whether any of the element, as far as scale draws it, lies within what the scrolled parent shows.
bool InSight(const Element& parent, const Element& element) {
    return ScaledClientRect(element).Meets(parent.cropRect());
}

}  // namespace

// What clips the element and its subtree to its parent's sight: nothing outer, nothing unclipped, and
// nothing moving by itself, which the frame's update must step.
bool Layout::ShowsOnlyWithin(const Element& element) {
    if (element.isOuterElement_ || element.cropMode_ == Element::CropMode::none || element.animation_) {
        return false;
    }
    for (const Element* child = element.firstChild_; child; child = child->next_) {
        if (!ShowsOnlyWithin(*child)) {
            return false;
        }
    }
    return true;
}

void Layout::RebuildElem(Element& element, bool parentLaidOut) {
    // A layout of its own puts the whole subtree in its place, now or, if it is hidden, when it is shown, and
    // may move it among its siblings.
    Unpark(element);
    if (element.parent_) {
        element.parent_->ForgetSight();
    }
    if (!element.realVisible_) {
        return;
    }
    // Laying out a parent may change what its children's lengths resolve to, so only then are they moved.
    const bool onlyScrolled = element.scrollOnly_ && !parentLaidOut;
    // Its own place and size mark it too, below.
    const bool markedBelow = element.childNeedRebuild_;
    element.needRebuild_ = false;
    element.scrollOnly_ = false;
    const Vector2 size = element.v2Size_;
    const StyleRect margins = MarginsInPixels(element.pixelSizeCorrect_);
    element.SetSize(SizeOf(element, margins));

    // A widget may take itself out of the tree when it learns its size.
    const Element* parent = element.parent_;
    if (!parent) {
        return;
    }
    const bool flows = element.position_ != EPosition::absolute;
    element.laidPlace_ = flows ? Flow(element, margins) : PositionOf(element, margins);
    element.curentZIndex_ = parent->curentZIndex_ + element.zIndex_;
    element.SetPosition(PixelsOf(element.laidPlace_ - parent->scroll_));
    Clip(element);
    if (onlyScrolled && element.v2Size_ == size) {
        FollowScroll(element, markedBelow);
        // A row that came back into sight, and flows, may have marked the list in its update: the list lays
        // its rows out now, and not in some later frame.
        if (std::exchange(element.needRebuild_, false)) {
            element.scrollOnly_ = false;
            ForcedRebuildChild(element);
        }
    } else {
        ForcedRebuildChild(element);
    }
}

Vector2 Layout::PixelsOf(Vector2 place) {
    return {std::floor(place.x), std::floor(place.y)};
}

void Layout::Clip(Element& element) {
    const StyleRect clip = ClipOf(element);
    element.cropRect_ = ScaledClientRect(element).ClippedBy(clip);
    element.Crop(clip);
}

// The children keep their sizes and their places before the scroll, so each is put where laying it out
// again would put it, and everything below it moves as far, without their sizes, units and text. A child
// that has left the target's sight, and of which nothing can show outside it, is parked: its scene object is
// switched off, and it is left where it was, until it comes back, is marked, or is touched. Then its place,
// its clip, its scene object and its subtree are brought up to date. While the rows lie in order and none
// was marked, the scroll visits only those in its sight, those that were, and those that listen.
void Layout::FollowScroll(Element& target, bool markedBelow) {
    Element::Sight* sight = target.sight();
    if (sight && sight->valid && !markedBelow) {
        FollowSight(target);
    } else {
        for (Element* child = target.firstChild_; child; child = child->next_) {
            // Rows lie far apart in memory, and most do little here, so what the next one reads is fetched
            // early.
            if (const Element* next = child->next_) {
                __builtin_prefetch(next);
                __builtin_prefetch(&next->cropRect_);
            }
            FollowRow(target, *child);
        }
        MakeSight(target);
    }
    target.childNeedRebuild_ = false;
    target.Emulate(EventType::rebuild);
}

void Layout::FollowRow(Element& target, Element& child) {
    if (child.needRebuild_) {
        return RebuildElem(child, false);
    }
    if (!child.realVisible_) {
        return;
    }
    const Vector2 local = PixelsOf(child.laidPlace_ - target.scroll_);
    const Vector2 shift = target.v2Position_ + local - child.v2Position_;
    if (!child.parked_) {
        if (child.cashedObject_) {
            child.gameObject().SetLocalPosition(
                {local, static_cast<float>(child.zIndex_) * Element::kDepthOfZIndex});
        }
        Move(child, shift);
    } else {
        child.v2Position_ += shift;
        if (child.childNeedRebuild_ || InSight(target, child)) {
            CatchUp(child, true);
        } else {
            child.Emulate(EventType::rebuild);
        }
    }
    if (!child.parked_ && !InSight(target, child) && ShowsOnlyWithin(child)) {
        child.parked_ = true;
        child.parkedAt_ = child.v2Position_;
        // One that has not yet been updated since it was last parked owes the time from then.
        if (!std::exchange(child.owesTime_, false)) {
            child.parkedTime_ = UpdatedUntil(target);
        }
        if (child.cashedObject_) {
            child.gameObject().SetActive(false);
        }
    }
}

// A row placed with a fraction of a pixel to spare on either side of the sight is looked at, so that the
// search never passes by one that the rounding to pixels brings into it.
void Layout::FollowSight(Element& target) {
    constexpr float kSlack = 2;
    Element::Sight& sight = *target.sight();
    const int axis = sight.axis;
    const float offset = target.scroll_[axis] - target.v2Position_[axis];
    const float from = (axis == 0 ? target.cropRect_.left : target.cropRect_.top) + offset - kSlack;
    const float to = (axis == 0 ? target.cropRect_.right : target.cropRect_.bottom) + offset + kSlack;
    const auto first =
        static_cast<std::uint32_t>(std::partition_point(sight.reaches.begin(), sight.reaches.end(),
                                                        [from](float reach) { return reach < from; }) -
                                   sight.reaches.begin());
    const auto last =
        static_cast<std::uint32_t>(std::partition_point(sight.starts.begin(), sight.starts.end(),
                                                        [to](float start) { return start <= to; }) -
                                   sight.starts.begin());

    // The rows to visit, in their order: those awake, those that listen, and those in the sight.
    sight.merged.clear();
    std::set_union(sight.awake.begin(), sight.awake.end(), sight.heeding.begin(), sight.heeding.end(),
                   std::back_inserter(sight.merged));
    sight.visiting.clear();
    auto awake = sight.merged.begin();
    for (std::uint32_t index = first; index < last; ++index) {
        for (; awake != sight.merged.end() && *awake < index; ++awake) {
            sight.visiting.push_back(*awake);
        }
        if (awake != sight.merged.end() && *awake == index) {
            ++awake;
        }
        sight.visiting.push_back(index);
    }
    sight.visiting.insert(sight.visiting.end(), awake, sight.merged.end());

    sight.awake.clear();
    for (std::size_t at = 0; at < sight.visiting.size(); ++at) {
        if (at + 1 < sight.visiting.size()) {
            __builtin_prefetch(sight.rows[sight.visiting[at + 1]]);
        }
        Element& child = *sight.rows[sight.visiting[at]];
        FollowRow(target, child);
        if (!child.parked_) {
            sight.awake.push_back(sight.visiting[at]);
        }
    }
}

// The rows lie in order along the axis that they spread over, if along either. Hidden rows are never parked,
// so they stay awake wherever their last layout left them.
void Layout::MakeSight(Element& target) {
    std::unique_ptr<Element::Sight>& slot = target.extras().sight;
    if (!slot) {
        slot = std::make_unique<Element::Sight>();
    }
    Element::Sight& sight = *slot;
    sight.valid = false;
    sight.rows.clear();
    sight.awake.clear();
    sight.heeding.clear();
    for (Element* child = target.firstChild_; child; child = child->next_) {
        const auto index = static_cast<std::uint32_t>(sight.rows.size());
        sight.rows.push_back(child);
        if (!child->parked_) {
            sight.awake.push_back(index);
        }
        if (child->Listens(EventType::rebuild)) {
            sight.heeding.push_back(index);
        }
    }
    const bool across = target.scroll_.x != 0 && target.scroll_.y == 0;
    for (const int axis : {across ? 0 : 1, across ? 1 : 0}) {
        sight.starts.clear();
        sight.reaches.clear();
        float start = -std::numeric_limits<float>::infinity();
        float reach = start;
        bool ordered = true;
        for (const Element* child : sight.rows) {
            if (child->realVisible_) {
                ordered &= child->laidPlace_[axis] >= start;
                start = child->laidPlace_[axis];
                reach = std::max(reach, start + std::max(child->v2Size_[axis] * child->scale_[axis], 0.0f));
            }
            sight.starts.push_back(start);
            sight.reaches.push_back(reach);
        }
        if (ordered) {
            sight.axis = axis;
            sight.valid = true;
            break;
        }
    }
}

// What is drawn inside a row that can be parked is clipped to the row's own rect, so only the row's scale
// changes how far it reaches. The list is made to look again as a scroll makes it, in which the row is found
// by the reach it now has.
void Layout::FollowReach(Element& row) {
    Element* list = row.parent_;
    Element::Sight* sight = list ? list->sight() : nullptr;
    if (!sight) {
        return;
    }
    if (sight->valid && row.realVisible_) {
        Widen(*list, row);
    }
    if (row.parked_ && InSight(*list, row)) {
        list->ScrollMarked();
    }
}

// A row that reaches further than was known widens the reach of every row from it on; one that reaches less
// keeps the reach it had, which only has the search look at it where it need not.
void Layout::Widen(Element& list, const Element& row) {
    Element::Sight& sight = *list.sight();
    const int axis = sight.axis;
    const float start = row.laidPlace_[axis];
    const float reach = start + std::max(row.v2Size_[axis] * row.scale_[axis], 0.0f);
    auto at = static_cast<std::size_t>(std::partition_point(sight.starts.begin(), sight.starts.end(),
                                                            [start](float from) { return from < start; }) -
                                       sight.starts.begin());
    // Rows that start together, and hidden ones, share a start.
    while (at < sight.rows.size() && sight.starts[at] == start && sight.rows[at] != &row) {
        ++at;
    }
    if (at == sight.rows.size() || sight.rows[at] != &row) {
        sight.valid = false;
        return;
    }
    for (; at < sight.reaches.size() && sight.reaches[at] < reach; ++at) {
        sight.reaches[at] = reach;
    }
}

// The scene objects below the moved child keep their places relative to it. What is marked below it is
// laid out from its new place, and each element hears of it as it would of a whole layout.
void Layout::Move(Element& element, Vector2 shift) {
    element.v2Position_ += shift;
    if (element.parked_) {
        return CatchUp(element);
    }
    Clip(element);
    MoveChildren(element, shift);
    element.childNeedRebuild_ = false;
    element.Emulate(EventType::rebuild);
}

void Layout::MoveChildren(Element& element, Vector2 shift) {
    for (Element* child = element.firstChild_; child; child = child->next_) {
        if (child->needRebuild_) {
            RebuildElem(*child, false);
        } else if (child->realVisible_) {
            Move(*child, shift);
        }
    }
}

// Its place, left behind by the scrolls since it was parked, and its scene object are put as the layout would
// leave them. For the frames that its updates sat out, the element takes one update of all the time they
// spanned: now, before it is drawn, if its parent has passed it by in this frame's update, or else in that
// update. What the update marks is laid out with the rest. Woken by anything but its parent's scroll, it has
// its parent look at every row again.
bool Layout::Unpark(Element& element, bool byScroll) {
    if (!element.parked_) {
        return false;
    }
    Settle(element);
    element.parked_ = false;
    Element* parent = element.parent_;
    if (parent) {
        if (!byScroll) {
            parent->ForgetSight();
        }
    }
    if (element.cashedObject_) {
        Engine::Node& object = element.gameObject();
        object.SetActive(element.realVisible_);
        if (parent) {
            const Vector2 local = element.v2Position_ - parent->v2Position_;
            object.SetLocalPosition({local, static_cast<float>(element.zIndex_) * Element::kDepthOfZIndex});
        }
    }
    if (!parent) {
        return true;
    }
    if (Passed(*parent)) {
        element.owesTime_ = false;
        const Engine::Time::Lapse lapse(static_cast<float>(Engine::Time::time() - element.parkedTime_));
        element.Update();
    } else {
        // Its update in this frame is yet to come, and takes in the time that it was away.
        element.owesTime_ = Engine::Time::time() - Engine::Time::deltaTime() > element.parkedTime_;
    }
    return true;
}

void Layout::WaiveLapse(Element& element) {
    if (element.parked_ && element.parent_) {
        element.parkedTime_ = UpdatedUntil(*element.parent_);
    }
    element.owesTime_ = false;
}

bool Layout::Passed(const Element& parent) {
    const Element::Sight* sight = parent.sight();
    return sight && sight->updatedPass == Element::updatePass_;
}

// A row's update takes in the frame's time when the row is updated, so one that its parent has passed by in
// this frame's update is behind by this frame too.
double Layout::UpdatedUntil(const Element& parent) {
    const double now = Engine::Time::time();
    return Passed(parent) ? now : now - Engine::Time::deltaTime();
}

void Layout::CatchUpAbove(Element& element) {
    if (element.parent_) {
        CatchUpAbove(*element.parent_);
    }
    CatchUp(element);
}

void Layout::CatchUp(Element& element, bool byScroll) {
    if (!Unpark(element, byScroll)) {
        return;
    }
    // Marked by its own update, it is laid out whole, in time for this frame; one that flows has marked its
    // parent too.
    if (element.needRebuild_ && element.parent_ && element.position_ == EPosition::absolute) {
        return RebuildElem(element, false);
    }
    Clip(element);
    MoveChildren(element, element.v2Position_ - element.parkedAt_);
    element.childNeedRebuild_ = false;
    element.Emulate(EventType::rebuild);
}

void Layout::Settle(Element& element) {
    element.v2Position_ = LiesAt(element);
}

Vector2 Layout::LiesAt(const Element& element) {
    const Element* parent = element.parent_;
    return element.parked_ && parent ? parent->v2Position_ + PixelsOf(element.laidPlace_ - parent->scroll_)
                                     : element.v2Position_;
}

void Layout::RebuildChild(Element& target) {
    target.ForgetSight();
    // The root is never laid out itself, so its flow starts again here.
    if (!target.parent_ && target.flowOffset() != Vector2()) {
        return ForcedRebuildChild(target);
    }
    if (target.parked_) {
        return CatchUp(target);
    }
    bool anyRebuilt = false;
    for (Element* child = target.firstChild_; child; child = child->next_) {
        if (child->needRebuild_) {
            anyRebuilt |= child->realVisible_;
            RebuildElem(*child, false);
        } else if (child->childNeedRebuild_) {
            RebuildChild(*child);
        }
    }
    target.childNeedRebuild_ = false;
    if (anyRebuilt) {
        target.Emulate(EventType::rebuild);
    }
}

void Layout::ForcedRebuildChild(Element& target) {
    target.ForgetSight();
    if (target.extras_) {
        target.extras_->flowOffset = {};
    }
    for (Element* child = target.firstChild_; child; child = child->next_) {
        RebuildElem(*child, true);
    }
    target.childNeedRebuild_ = false;
    target.Emulate(EventType::rebuild);
}

// Only an element with a parent is laid out: the root is sized by the screen and never comes here, which the
// analyzer cannot follow through the tree's links.
// NOLINTBEGIN(clang-analyzer-core.NonNullParamChecker,clang-analyzer-core.NullDereference)
Vector2 Layout::SizeOf(const Element& element, const StyleRect& margins) {
    const Vector2 parentSize = element.parent_->v2Size_;
    const float width = Length(element, element.width(), parentSize.x, element.v2Size_.x, "width");
    const float height = Length(element, element.height(), parentSize.y, element.v2Size_.y, "height");
    return {RoundToEven(width - margins.left - margins.right),
            RoundToEven(height - margins.top - margins.bottom)};
}

Vector2 Layout::PositionOf(const Element& element, const StyleRect& margins) {
    static constexpr const char* kHorizontal[] = {"left", "center", "right"};
    static constexpr const char* kVertical[] = {"top", "middle", "bottom"};
    const Vector2 parentSize = element.parent_->v2Size_;
    const Axis x{static_cast<Axis::Anchor>(element.alighH_),
                 element.horizontalRaw(),
                 parentSize.x,
                 element.v2Size_.x,
                 margins.left,
                 margins.right};
    const Axis y{static_cast<Axis::Anchor>(element.alighV_),
                 element.verticalRaw(),
                 parentSize.y,
                 element.v2Size_.y,
                 margins.top,
                 margins.bottom};
    return {Coordinate(element, x, kHorizontal), Coordinate(element, y, kVertical)};
}

Vector2 Layout::Flow(Element& element, const StyleRect& margins) {
    const int axis = element.position_ == EPosition::calculatedLeft ? 0 : 1;
    float& reached = element.parent_->extras().flowOffset[axis];
    Vector2 position = PositionOf(element, margins);
    position[axis] += reached;
    reached = position[axis] + element.v2Size_[axis] + margins.bottomRight()[axis];
    return position;
}

StyleRect Layout::ClipOf(const Element& element) {
    const Element* clipping = element.parent_;
    if (!element.isOuterElement_) {
        return clipping->cropRect_;
    }
    if (const Element* chosen = element.clippingBy()) {
        return chosen == &element ? ScaledClientRect(element) : chosen->cropRect_;
    }
    do {
        clipping = clipping->parent_ ? clipping->parent_ : clipping;
    } while (clipping->isOuterElement_ && clipping->parent_);
    return clipping->cropRect_;
}
// NOLINTEND(clang-analyzer-core.NonNullParamChecker,clang-analyzer-core.NullDereference)

}  // namespace YarroSDK::UI
