#include "ui/layout.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "core/numbers.h"
#include "engine/scene/node.h"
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
    // A layout of its own puts the whole subtree in its place, now or, if it is hidden, when it is shown.
    Unpark(element);
    if (!element.realVisible_) {
        return;
    }
    // Laying out a parent may change what its children's lengths resolve to, so only then are they moved.
    const bool onlyScrolled = element.scrollOnly_ && !parentLaidOut;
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
        FollowScroll(element);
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
// switched off, and only its own place is kept, until it comes back, is marked, or is touched. Then its
// clip, its scene object and its subtree are brought up to date.
void Layout::FollowScroll(Element& target) {
    for (Element* child = target.firstChild_; child; child = child->next_) {
        // Rows lie far apart in memory, and most do little here, so what the next one reads is fetched early.
        if (const Element* next = child->next_) {
            __builtin_prefetch(next);
            __builtin_prefetch(&next->cropRect_);
            __builtin_prefetch(&next->onRebuild);
        }
        if (child->needRebuild_) {
            RebuildElem(*child, false);
        } else if (child->realVisible_) {
            const Vector2 local = PixelsOf(child->laidPlace_ - target.scroll_);
            const Vector2 shift = target.v2Position_ + local - child->v2Position_;
            if (!child->parked_) {
                if (child->cashedObject_) {
                    child->gameObject().SetLocalPosition(
                        {local, static_cast<float>(child->zIndex_) * Element::kDepthOfZIndex});
                }
                Move(*child, shift);
            } else {
                child->v2Position_ += shift;
                if (child->childNeedRebuild_ || InSight(target, *child)) {
                    CatchUp(*child);
                } else {
                    child->Emulate(EventType::rebuild);
                }
            }
            if (!child->parked_ && !InSight(target, *child) && ShowsOnlyWithin(*child)) {
                child->parked_ = true;
                child->parkedAt_ = child->v2Position_;
                if (child->cashedObject_) {
                    child->gameObject().SetActive(false);
                }
            }
        }
    }
    target.childNeedRebuild_ = false;
    target.Emulate(EventType::rebuild);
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

// Its scene object is switched on again, and put in its place, as the layout would leave them. Passed by in
// this frame's update, the element takes that update now, before it is drawn, and what the update marks is
// laid out with the rest.
bool Layout::Unpark(Element& element) {
    if (!std::exchange(element.parked_, false)) {
        return false;
    }
    if (element.cashedObject_) {
        Engine::Node& object = element.gameObject();
        object.SetActive(element.realVisible_);
        if (element.parent_) {
            const Vector2 local = element.v2Position_ - element.parent_->v2Position_;
            object.SetLocalPosition({local, static_cast<float>(element.zIndex_) * Element::kDepthOfZIndex});
        }
    }
    if (element.parkedPass_ == Element::updatePass_) {
        element.parkedPass_ = 0;
        element.Update();
    }
    return true;
}

void Layout::CatchUpAbove(Element& element) {
    if (element.parent_) {
        CatchUpAbove(*element.parent_);
    }
    CatchUp(element);
}

void Layout::CatchUp(Element& element) {
    if (!Unpark(element)) {
        return;
    }
    Clip(element);
    MoveChildren(element, element.v2Position_ - element.parkedAt_);
    element.childNeedRebuild_ = false;
    element.Emulate(EventType::rebuild);
}

void Layout::RebuildChild(Element& target) {
    // The root is never laid out itself, so its flow starts again here.
    if (!target.parent_ && target.flowOffset_ != Vector2()) {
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
    target.flowOffset_ = {};
    for (Element* child = target.firstChild_; child; child = child->next_) {
        RebuildElem(*child, true);
    }
    target.childNeedRebuild_ = false;
    target.Emulate(EventType::rebuild);
}

Vector2 Layout::SizeOf(const Element& element, const StyleRect& margins) {
    const Vector2 parentSize = element.parent_->v2Size_;
    const float width = Length(element, element.width_, parentSize.x, element.v2Size_.x, "width");
    const float height = Length(element, element.height_, parentSize.y, element.v2Size_.y, "height");
    return {RoundToEven(width - margins.left - margins.right),
            RoundToEven(height - margins.top - margins.bottom)};
}

Vector2 Layout::PositionOf(const Element& element, const StyleRect& margins) {
    static constexpr const char* kHorizontal[] = {"left", "center", "right"};
    static constexpr const char* kVertical[] = {"top", "middle", "bottom"};
    const Vector2 parentSize = element.parent_->v2Size_;
    const Axis x{static_cast<Axis::Anchor>(element.alighH_),
                 element.left_,
                 parentSize.x,
                 element.v2Size_.x,
                 margins.left,
                 margins.right};
    const Axis y{static_cast<Axis::Anchor>(element.alighV_),
                 element.top_,
                 parentSize.y,
                 element.v2Size_.y,
                 margins.top,
                 margins.bottom};
    return {Coordinate(element, x, kHorizontal), Coordinate(element, y, kVertical)};
}

Vector2 Layout::Flow(Element& element, const StyleRect& margins) {
    const int axis = element.position_ == EPosition::calculatedLeft ? 0 : 1;
    float& reached = element.parent_->flowOffset_[axis];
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

}  // namespace YarroSDK::UI
