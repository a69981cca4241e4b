#pragma once

#include "core/vectors.h"
#include "ui/anim/key_frame.h"

namespace YarroSDK {
class AnimationCurve;
}

namespace YarroSDK::UI {
class ColorFillingStyle;
struct PerspectiveParams;
struct StyleRect;
}  // namespace YarroSDK::UI

/// What `Element::Animate` takes:
///     title->Animate(0.15f, curve, Anim::Opacity(1), Anim::Middle(0));
/// A key frame that is given no start takes the element's value at the moment its animation begins. The
/// `Custom` ones write their curve's value.
namespace YarroSDK::UI::Animations {

KeyFramePtr Delay();
/// At the end of the animation.
KeyFramePtr SetVisibility(bool visibility);

KeyFramePtr Opacity(float dest);
KeyFramePtr Opacity(const AnimationCurve& curve);
KeyFramePtr Color(Rgba dest);
KeyFramePtr Color(float r, float g, float b, float a);
KeyFramePtr Color(Rgba src, Rgba dest);
KeyFramePtr Saturation(float dest);
KeyFramePtr Saturation(float src, float dest);
KeyFramePtr Stencil_Fade(float srcLow, float destLow, float srcHigh, float destHigh);

// Lengths are numbers in the unit that the element already uses, and follow a curve's overshoot.
KeyFramePtr Width(float dest);
KeyFramePtr Height(float dest);
KeyFramePtr Left(float dest);
KeyFramePtr Right(float dest);
KeyFramePtr Center(float dest);
KeyFramePtr Top(float dest);
KeyFramePtr Bottom(float dest);
/// Throws when it begins on an element that is not aligned to the middle.
KeyFramePtr Middle(float dest);
KeyFramePtr LeftCustom(const AnimationCurve& curve);
KeyFramePtr TopCustom(const AnimationCurve& curve);
KeyFramePtr CenterCustom(const AnimationCurve& curve);
KeyFramePtr MiddleCustom(const AnimationCurve& curve);
KeyFramePtr PixrlCorrection(const StyleRect& dest);
KeyFramePtr PixrlCorrection(float margin);
KeyFramePtr Scrolling(Vector2 dest);
KeyFramePtr CropRect(const StyleRect& start, const StyleRect& end);

/// In degrees.
KeyFramePtr Rotation(float dest);
KeyFramePtr RotationCustom(const AnimationCurve& curve);

// An element scales about its top-left corner; `sync` moves it so that its middle stays.
KeyFramePtr Scale(Vector2 dest, bool sync = false);
KeyFramePtr Scale(Vector2 src, Vector2 dest);
KeyFramePtr ScaleCustom(const AnimationCurve& curveAmbi, bool sync = false);
KeyFramePtr ScaleCustom(const AnimationCurve& curveX, const AnimationCurve& curveY);

// These scale the drawing of the whole subtree about the element's middle, and leave the layout alone.
KeyFramePtr PerspectiveScale(float startValue, float endValue);
KeyFramePtr PerspectiveScale(Vector2 start, Vector2 end);
KeyFramePtr PerspectiveScaleByCurve(const AnimationCurve& scaleCurve);
KeyFramePtr PerspectiveScaleByCurve(const AnimationCurve& scaleCurveX, const AnimationCurve& scaleCurveY);
KeyFramePtr Perspective(const PerspectiveParams& src, const PerspectiveParams& dst);

// For labels only.
KeyFramePtr ColorFillingStyle(const UI::ColorFillingStyle& end);
KeyFramePtr ColorFillingStyle(const UI::ColorFillingStyle& start, const UI::ColorFillingStyle& end);

namespace Label {

struct Effect {
    Rgba color;
    float width = 0;
    float smooth = 0;
    /// Of a shadow, in pixels.
    Vector2 offset;
};

KeyFramePtr Overglow(const Effect& start, const Effect& end);
KeyFramePtr Stroke(const Effect& start, const Effect& end);
KeyFramePtr Shadow(const Effect& start, const Effect& end);

}  // namespace Label
}  // namespace YarroSDK::UI::Animations
