/*
 * Holds the placement side of an element: alignment, lengths, scroll, scale, rotation, cropping
 * and hit testing. Most setters store a value and mark the element, and the layout later works out
 * pixels and hands them back through SetSize and SetPosition. Scale and rotation skip the marking
 * and go straight to the scene node, if there still is one. The offset getters and TestPoint read
 * the pixels of the last layout, so a change that is only marked does not show in them yet. Rarely
 * used values live in the extras, which setters avoid creating for a default.
 */
#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "framework/dev_tools.h"
#include "ui/element/extras.h"
#include "ui/gui.h"
#include "ui/layout.h"

namespace YarroSDK::UI {
namespace {

// Returned by the offset getters when the element's alignment gives no answer for the side asked
// about.
constexpr Unit kInvalid{0, SUnit::invalid};
constexpr float kLeastSquaredSizeChange = 9.99999944e-11f;
/// From (-1, -1) to (6000, 3000), in the form that the shader takes.
constexpr Vector4 kOpenCrop{1, 1, 6000, 3000};

float Square(float value) {
    return value * value;
}

}  // namespace

// Two flags with different reach: needRebuild_ asks for an element to be laid out itself,
// childNeedRebuild_ tells those above that something below them needs it. The first climbs through
// flowing elements and stops at the first absolute one or at the root; the second goes from there
// to the top. Any earlier scroll-only state is cancelled on the way.
void Element::MarkForRebuild() {
    Element* element = this;
    element->needRebuild_ = true;
    element->scrollOnly_ = false;
    // One that flows moves its later siblings, so its parent lays them all out.
    while (element->parent_ && element->position_ != EPosition::absolute) {
        element = element->parent_;
        element->needRebuild_ = true;
        element->scrollOnly_ = false;
    }
    for (Element* above = element->parent_; above; above = above->parent_) {
        above->childNeedRebuild_ = true;
    }
}

// Bringing a parked row up to date changes nothing that the element shows, only when the layout does it.
Vector2 Element::CurrentPlace() const {
    if (parent_) {
        Layout::CatchUpAbove(*parent_);
    }
    return v2Position();
}

Vector2 Element::ParkedPlace() const {
    return Layout::LiesAt(*this);
}

Element& Element::Marked() {
    MarkForRebuild();
    return *this;
}

// A scroll marks the element like any other change; while nothing else has, the layout only moves the
// children.
Element& Element::ScrollMarked() {
    // From its first scroll on, it keeps count of its updates, for the rows that the scroll leaves behind.
    if (!sight()) {
        extras().sight = std::make_unique<Sight>();
    }
    // Has to be read before MarkForRebuild, which clears scrollOnly_. A scroll on an unmarked
    // element, or on one marked by scrolling alone, stays cheap; after a Width call, needRebuild_
    // is set without scrollOnly_, so a later scroll keeps the full layout.
    const bool onlyScrolled = !needRebuild_ || scrollOnly_;
    MarkForRebuild();
    scrollOnly_ = onlyScrolled;
    return *this;
}

// Left, center and right share one stored offset, so placing by another side replaces the earlier
// offset instead of adding a second constraint.
Element& Element::Place(ElementAlignH align, Unit offset) {
    alighH_ = align;
    lengths_.Set(Lengths::horizontal, offset);
    return Marked();
}

Element& Element::Place(ElementAlignV align, Unit offset) {
    alighV_ = align;
    lengths_.Set(Lengths::vertical, offset);
    return Marked();
}

Element& Element::Width(Unit width) {
    lengths_.Set(Lengths::width, width);
    return Marked();
}

Element& Element::Height(Unit height) {
    lengths_.Set(Lengths::height, height);
    return Marked();
}

// Turns pixels back into the unit the offset was given in. On a screen 1080 high, 270 pixels
// become 0.25 of screenHeight; for other types the pixel number is passed on unchanged.
Unit Element::MeasuredOffset(float pixels, SUnit type) {
    return {type == SUnit::screenHeight ? pixels / GUI::screenHeight() : pixels, type};
}

StyleRect Element::ParentRect() const {
    return parent_ ? parent_->clientRect() : StyleRect();
}

Unit Element::left() const {
    return alighH_ == ElementAlignH::left
               ? horizontalRaw()
               : MeasuredOffset(v2Position_.x - ParentRect().left, horizontalRaw().type);
}

// Measured for right-aligned elements, from midpoint to midpoint: with a parent from 0 to 400 and
// an element at 250 that is 100 wide, 300 - 200 gives 100. Left-aligned ones get kInvalid.
Unit Element::center() const {
    if (alighH_ != ElementAlignH::right) {
        return alighH_ == ElementAlignH::center ? horizontalRaw() : kInvalid;
    }
    const StyleRect parent = ParentRect();
    return MeasuredOffset(v2Position_.x + v2Size_.x / 2 - (parent.left + parent.right) / 2,
                          horizontalRaw().type);
}

Unit Element::right() const {
    if (alighH_ != ElementAlignH::center) {
        return alighH_ == ElementAlignH::right ? horizontalRaw() : kInvalid;
    }
    // In a parent ending at 400, an element at 250 that is 100 wide leaves 50.
    return MeasuredOffset(ParentRect().right - v2Position_.x - v2Size_.x, horizontalRaw().type);
}

Unit Element::top() const {
    if (alighV_ != ElementAlignV::bottom) {
        return alighV_ == ElementAlignV::top ? verticalRaw() : kInvalid;
    }
    return MeasuredOffset(v2Position_.y - ParentRect().top, verticalRaw().type);
}

Unit Element::middle() const {
    return alighV_ == ElementAlignV::middle ? verticalRaw() : kInvalid;
}

Unit Element::bottom() const {
    if (alighV_ != ElementAlignV::top) {
        return alighV_ == ElementAlignV::bottom ? verticalRaw() : kInvalid;
    }
    return MeasuredOffset(ParentRect().bottom - v2Position_.y - v2Size_.y, verticalRaw().type);
}

Element& Element::SetPixelSizeCorrect(const StyleRect& margins) {
    pixelSizeCorrect_ = margins;
    return Marked();
}

Element& Element::SetZIndex(int zIndex) {
    zIndex_ = zIndex;
    return Marked();
}

// The scroll is kept as a whole number, so scrolled children shift by whole steps.
Element& Element::SetScrollX(float offset) {
    scroll_.x = static_cast<float>(AddHalfAndTruncate(offset));
    return ScrollMarked();
}

Element& Element::SetScrollY(float offset) {
    scroll_.y = static_cast<float>(AddHalfAndTruncate(offset));
    return ScrollMarked();
}

Element& Element::SetScale(Vector2 scale) {
    // Compared before the new value is stored, so that setting the same scale again does not reach
    // the layout.
    const bool changed = scale != scale_;
    scale_ = scale;
    if (cashedObject_) {
        gameObject().SetLocalScale({scale, 1});
    }
    if (changed) {
        Layout::FollowReach(*this);
    }
    return *this;
}

float Element::rotationAngle() const {
    return extras_ ? extras_->rotationAngle : 0;
}

// Renews the world rotation of this element alone. Descendants keep their old one until
// ApplayRotationToChild runs.
Element& Element::SetRotation(float degrees) {
    if (degrees != 0 || extras_) {
        extras().rotationAngle = degrees;
    }
    UpdateWorldRotation();
    if (cashedObject_) {
        gameObject().SetLocalRotation(AngleAxis(degrees, kForward));
    }
    return *this;
}

Vector2 Element::flowOffset() const {
    return extras_ ? extras_->flowOffset : Vector2();
}

Matrix2x2 Element::worldRotation() const {
    return extras_ ? extras_->worldRotation : Matrix2x2();
}

// Builds on the parent's stored world rotation, so the parent must be up to date first: 30 degrees
// above and 15 here make 45. A result equal to the default matrix is not stored when there are no
// extras, since worldRotation() answers with that default anyway.
void Element::UpdateWorldRotation() {
    const Matrix2x2 own = Matrix2x2::Rotation(rotationAngle() * kDegreesToRadians);
    const Matrix2x2 world = parent_ ? parent_->worldRotation() * own : own;
    if (extras_ || world != Matrix2x2()) {
        extras().worldRotation = world;
    }
}

void Element::ApplayRotationToChild() {
    EachChildren([](Element& descendant) { descendant.UpdateWorldRotation(); }, true);
}

// The far corner of the children, measured from the element's own corner with the scroll added
// back, so scrolling does not change the extent. For an element at y 100 scrolled by 40, a child
// at 160 that is 50 high reaches 160 + 50 - 100 + 40 = 150. It starts from zero, so children lying
// wholly before the corner do not count.
Vector2 Element::childBounds() const {
    Vector2 bounds;
    for (const Element* child = firstChild_; child; child = child->next_) {
        // The children of a parked element lie where they were when it left its parent's sight, and a parked
        // child where it was laid out.
        const Vector2 from = parked_ && child->realVisible_ ? parkedAt_ : v2Position_;
        const Vector2 boundsInParent = child->parked_ ? Vector2{std::floor(child->laidPlace_.x - scroll_.x),
                                                                std::floor(child->laidPlace_.y - scroll_.y)} +
                                                            child->v2Size_ + scroll_
                                                      : child->v2Position_ + child->v2Size_ - from + scroll_;
        bounds = {std::max(bounds.x, boundsInParent.x), std::max(bounds.y, boundsInParent.y)};
    }
    return bounds;
}

// Compares squared distances, which spares a root; the limit amounts to a change of about 0.00001.
// A removed element has no scene object and never differs.
bool Element::SizeDiffers(Vector2 size) const {
    return cashedObject_ &&
           Square(size.x - v2Size_.x) + Square(size.y - v2Size_.y) >= kLeastSquaredSizeChange;
}

void Element::SetSize(Vector2 size) {
    // Rounding noise must not set the flag, or the children would be laid out again for nothing.
    if (SizeDiffers(size)) {
        v2Size_ = size;
        childNeedRebuild_ = true;
    }
}

// v2Position_ adds up the places of those above, so a parent must be placed before its children.
// The node gets the local place, as its own parent already carries the rest, and the z-index
// becomes its depth.
void Element::SetPosition(Vector2 localPosition) {
    v2Position_ = parent_ ? parent_->v2Position_ + localPosition : localPosition;
    childNeedRebuild_ = true;
    if (cashedObject_) {
        gameObject().SetLocalPosition({localPosition, static_cast<float>(zIndex_) * kDepthOfZIndex});
    }
}

Element& Element::SetOuter(bool outer, Element* clippingBy) {
    isOuterElement_ = outer;
    if (clippingBy || extras_) {
        extras().clippingBy = clippingBy;
    }
    if (parent_) {
        // Only ever raised here: making the element inner again leaves the parent's flag set.
        parent_->haveOuterElement_ = true;
    }
    return Marked();
}

Element* Element::clippingBy() const {
    return extras_ ? extras_->clippingBy.get() : nullptr;
}

Element& Element::DisableClipping() {
    return SetOuter(*this);
}

Element& Element::SetCropMode(CropMode mode) {
    cropMode_ = mode;
    // Opening the crop needs only a new shader value, so it is done at once without a layout.
    // Other modes, or an element that has no material yet, wait for the layout.
    if (mode != CropMode::none || !material_) {
        return Marked();
    }
    SetVertexValue(Engine::Property::kCrop, kOpenCrop);
    // The last layout may have switched it off for lying outside. It, or what it lies in, may since have been
    // scrolled out of sight and left where the scroll found it, so that is laid out again.
    gameObject().SetActive(realVisible_);
    // The walk starts with the element itself and goes on to the top, since more than one level
    // may be parked.
    for (Element* above = this; above; above = above->parent_) {
        if (above->parked_) {
            above->MarkForRebuild();
        }
    }
    return *this;
}

Element& Element::IgnoreEvents(bool ignore) {
    notGeneratingEvent_ = ignore;
    return *this;
}

Element& Element::SetObstruct(bool obstruct) {
    obstruct3D_ = obstruct;
    return *this;
}

// One obstructing ancestor is enough, so SetObstruct(false) on a child does not free it from its
// parent's setting.
bool Element::inheritedObstruction() const {
    return obstruct3D_ || (parent_ && parent_->inheritedObstruction());
}

Element& Element::SetTestPointType(PointTestType type) {
    testPointType_ = type;
    return *this;
}

// Projects the offset from the element's corner onto its turned axes, so u runs along the width
// and v along the height whatever the rotation. The shapes are then tested as if the element were
// upright. Edges count as inside.
bool Element::TestPoint(Vector2 point) const {
    const Vector2 offset = point - v2Position();
    const Matrix2x2 rotation = worldRotation();
    const Vector2 localX = rotation.left();
    const Vector2 localY = rotation.up();
    const float u = offset.x * localX.x + offset.y * localX.y;
    const float v = offset.x * localY.x + offset.y * localY.y;
    const float w = v2Size_.x;
    const float h = v2Size_.y;

    const bool inRectangle = 0 <= u && u <= w && 0 <= v && v <= h;
    switch (testPointType_) {
        case PointTestType::rectangle: return inRectangle;
        // Maps both coordinates to -1..1 around the middle. At 100 by 50, the point (100, 25)
        // gives 1 + 0 and is inside, while the corner (100, 50) gives 2 and is not.
        case PointTestType::ellipsoid: return Square((u / w - 0.5f) * 2) + Square((v / h - 0.5f) * 2) <= 1;
        case PointTestType::horizotnalHexogon: {
            // The cut on both sides is half the distance from the middle line: at a height of 40
            // it is 10 along the top and bottom edges and 0 halfway, which puts the points at left
            // and right.
            const float cut = std::abs(h * (v / h - 0.5f) * 0.5f);
            return inRectangle && cut <= u && u <= w - cut;
        }
    }
    return false;
}

Vector3 Element::worldPosition() const {
    return extras_ ? extras_->worldPosition : Vector3();
}

// Misuse is reported and ignored, not thrown. Unlike SeRotation, a move does not mark the element
// for layout.
Element& Element::SetWorldPosition(Vector3 position) {
    if (!is3d_) {
        DevTools::Report("Try set world position to 2D gui", "", ReportLevel::warning);
    } else if (removed()) {
        DevTools::Report("Try pisitioning deleted 3D element", "", ReportLevel::warning);
    } else {
        extras().worldPosition = position;
        ApplyPlacement3d();
    }
    return *this;
}

Element& Element::SeRotation(const Quaternion& rotation) {
    if (!is3d_) {
        DevTools::Report("Try positioning 2D GUI", "", ReportLevel::warning);
        return *this;
    }
    extras().rotation = rotation;
    ApplyPlacement3d();
    return Marked();
}

// Writes position and rotation together from the extras, so whichever was never set goes to the
// node as its default.
void Element::ApplyPlacement3d() {
    if (cashedObject_) {
        gameObject().SetLocalPosition(extras().worldPosition);
        gameObject().SetLocalRotation(extras().rotation);
    }
}

}  // namespace YarroSDK::UI
