#pragma once

#include "ui/unit.h"

namespace YarroSDK::UI {

class Element;

/// The pass that turns lengths into whole pixels, depths and clip rectangles. It walks only what is marked.
class Layout {
public:
    /// The element, which must have a parent, and its whole subtree. One that is not really visible keeps its
    /// marks.
    static void RebuildElem(Element& element);
    /// Whatever is marked below the target.
    static void RebuildChild(Element& target);
    /// Everything below the target.
    static void ForcedRebuildChild(Element& target);

private:
    static Vector2 SizeOf(const Element& element, const StyleRect& margins);
    static Vector2 PositionOf(const Element& element, const StyleRect& margins);
    static Vector2 Flow(Element& element, const StyleRect& margins);
    static StyleRect ClipOf(const Element& element);
    static void Clip(Element& element);
    static void FollowScroll(Element& target);
    static void Move(Element& element, Vector2 shift);
};

}  // namespace YarroSDK::UI
