#include "ui/layout.h"

#include <cmath>
#include <stdexcept>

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

}  // namespace

void Layout::RebuildElem(Element& element) {
    if (!element.realVisible_) {
        return;
    }
    element.needRebuild_ = false;
    const StyleRect margins = MarginsInPixels(element.pixelSizeCorrect_);
    element.SetSize(SizeOf(element, margins));

    // A widget may take itself out of the tree when it learns its size.
    const Element* parent = element.parent_;
    if (!parent) {
        return;
    }
    const bool flows = element.position_ != EPosition::absolute;
    const Vector2 position =
        (flows ? Flow(element, margins) : PositionOf(element, margins)) - parent->scroll_;
    element.curentZIndex_ = parent->curentZIndex_ + element.zIndex_;
    element.SetPosition({std::floor(position.x), std::floor(position.y)});
    Clip(element);
    ForcedRebuildChild(element);
}

void Layout::Clip(Element& element) {
    const StyleRect clip = ClipOf(element);
    element.cropRect_ = ScaledClientRect(element).ClippedBy(clip);
    element.Crop(clip);
}

// Positions are whole pixels and so is the scroll, so moving what is laid out by the change of the scroll
// gives the very rectangles that laying it all out again would, without its sizes, units and text.
void Layout::FollowScroll(Element& target) {
    const Vector2 shift = target.laidScroll_ - target.scroll_;
    target.laidScroll_ = target.scroll_;
    for (Element* child = target.firstChild_; child; child = child->next_) {
        // A marked child is laid out whole next, and a hidden one waits until it is shown.
        if (child->needRebuild_ || !child->realVisible_) {
            continue;
        }
        Move(*child, shift);
        if (child->cashedObject_) {
            const Vector2 local = child->v2Position_ - target.v2Position_;
            child->gameObject().SetLocalPosition(
                {local, static_cast<float>(child->zIndex_) * Element::kDepthOfZIndex});
        }
    }
}

// The scene objects below the moved child keep their places relative to it.
void Layout::Move(Element& element, Vector2 shift) {
    element.v2Position_ += shift;
    Clip(element);
    for (Element* child = element.firstChild_; child; child = child->next_) {
        if (child->realVisible_) {
            Move(*child, shift);
        }
    }
}

void Layout::RebuildChild(Element& target) {
    // The root is never laid out itself, so its flow starts again here.
    if (!target.parent_ && target.flowOffset_ != Vector2()) {
        return ForcedRebuildChild(target);
    }
    bool anyRebuilt = false;
    if (target.scroll_ != target.laidScroll_ && target.realVisible_) {
        FollowScroll(target);
        anyRebuilt = true;
    }
    for (Element* child = target.firstChild_; child; child = child->next_) {
        if (child->needRebuild_) {
            anyRebuilt |= child->realVisible_;
            RebuildElem(*child);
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
    target.laidScroll_ = target.scroll_;
    for (Element* child = target.firstChild_; child; child = child->next_) {
        RebuildElem(*child);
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
