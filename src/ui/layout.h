#pragma once

#include "ui/unit.h"

namespace YarroSDK::UI {

class Element;

/// The pass that turns lengths into whole pixels, depths and clip rectangles. It walks only what is marked.
class Layout {
public:
    /// The element, which must have a parent, and its whole subtree. One that is not really visible keeps its
    /// marks. A parent that was laid out itself has its children laid out whole.
    static void RebuildElem(Element& element, bool parentLaidOut = false);
    /// Whatever is marked below the target.
    static void RebuildChild(Element& target);
    /// Everything below the target.
    static void ForcedRebuildChild(Element& target);
    /// Brings the subtree of an element that was scrolled out of sight to where it lies now, as a layout
    /// would. Nothing if it is not out of sight.
    static void CatchUp(Element& element, bool byScroll = false);
    /// Brings the element and everything above it that was scrolled out of sight to where they lie now, for
    /// what reads the element's place between layouts.
    static void CatchUpAbove(Element& element);
    /// After a change that has the element draw further or less far without a layout, such as its scale: a
    /// list that keeps its rows in order learns how far the row now reaches, and looks at it again in its
    /// next layout if it was parked and now reaches into sight.
    static void FollowReach(Element& row);
    /// Puts an element scrolled out of sight where it lies now, without bringing its subtree along.
    static void Settle(Element& element);
    /// Where an element lies now: a row scrolled out of sight where the scrolls since have put it.
    static Vector2 LiesAt(const Element& element);
    /// An element scrolled out of sight, or back in it and not yet updated, takes in no more than this frame
    /// in its next update: for what begins in it now.
    static void WaiveLapse(Element& element);

private:
    static Vector2 SizeOf(const Element& element, const StyleRect& margins);
    static Vector2 PositionOf(const Element& element, const StyleRect& margins);
    static Vector2 Flow(Element& element, const StyleRect& margins);
    static StyleRect ClipOf(const Element& element);
    static Vector2 PixelsOf(Vector2 place);
    static void Clip(Element& element);
    static void FollowScroll(Element& target, bool markedBelow);
    static void Move(Element& element, Vector2 shift);
    static void MoveChildren(Element& element, Vector2 shift);
    static bool ShowsOnlyWithin(const Element& element);
    static bool Unpark(Element& element, bool byScroll = false);
    static void FollowRow(Element& target, Element& child);
    static void FollowSight(Element& target);
    static void MakeSight(Element& target);
    static void Widen(Element& list, const Element& row);
    static bool Passed(const Element& parent);
    static double UpdatedUntil(const Element& parent);
};

}  // namespace YarroSDK::UI
