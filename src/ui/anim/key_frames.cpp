/*
 * Builds key frames out of small functions handed to Tween: where a start value is needed, one
 * function reads it from the element as the animation begins, and another writes a blend to the
 * element on every update. The helpers at the top cover the cases that several factories share:
 * lengths with a unit, scaling that may hold the middle in place, and scaling through the
 * perspective matrix. The write functions compute from the kept start or from captured values, not
 * from what the last frame wrote, so errors do not add up. Curves and parameters are captured by
 * copy, so the caller's own may go away once the key frame is made.
 */
#include "ui/anim/key_frames.h"

#include <functional>
#include <stdexcept>

#include "core/animation_curve.h"
#include "core/numbers.h"
#include "ui/anim/tween.h"
#include "ui/element.h"

namespace YarroSDK::UI::Animations {
namespace {

using LengthGetter = Unit (Element::*)() const;
using LengthSetter = Element& (Element::*)(Unit);

// Only the number is blended, and the unit is carried over from the start, so `dest` counts in
// that unit. Going from 10 to 20, a curve that overshoots to 1.1 writes 21.
KeyFramePtr Length(LengthGetter get, LengthSetter set, float dest) {
    return Tween(std::mem_fn(get), [set, dest](Element& element, Unit start, float t) {
        (element.*set)({LerpUnclamped(start.value, dest, t), start.type});
    });
}

// The start is read only for its unit; the number comes wholly from the curve. `t` has already
// passed through the animation's own curve, if it has one.
KeyFramePtr LengthByCurve(LengthGetter get, LengthSetter set, const AnimationCurve& curve) {
    return Tween(std::mem_fn(get), [set, curve](Element& element, Unit start, float t) {
        (element.*set)({curve.Evaluate(t), start.type});
    });
}

// What WriteScale needs from the moment the animation begins. The offsets belong with the scale
// they were read at, because each correction is measured from that pair.
struct ScaleStart {
    Vector2 scale;
    Unit horizontal;
    Unit vertical;
};

ScaleStart ReadScale(const Element& element) {
    return {element.scale(), element.horizontalRaw(), element.verticalRaw()};
}

/// The offsets and the sizes must be in one unit for the middle to stay.
void WriteScale(Element& element, const ScaleStart& start, Vector2 scale, bool sync) {
    element.SetScale(scale);
    if (sync) {
        // Half of the size lost goes into the offset: a width of 100 scaled from 1 to 0.5 shifts
        // it by 100 * 0.5 / 2 = 25. Adding to the start offset, not the present one, keeps the
        // shift from piling up frame by frame.
        element.Place(element.GetAlignH(),
                      start.horizontal + element.width().value * (start.scale.x - scale.x) / 2);
        element.Place(element.GetAlignV(),
                      start.vertical + element.height().value * (start.scale.y - scale.y) / 2);
    }
}

// `scaleAt` maps progress to a Vector2 scale. The read step is used for its side effect: it
// prepares the element once, when the animation begins, and the pointer it returns is ignored by
// the write step.
template <class ScaleAt>
KeyFramePtr ScaleInPerspective(ScaleAt scaleAt) {
    return Tween(
        [](Element& element) { return &element.PrepareToPerspective(); },
        [scaleAt](Element& element, const Element*, float t) {
            // The centre is worked out anew on each update, so the scaling follows an element that
            // moves or changes size meanwhile.
            element.SetPerspectiveMatrix(element.v2Position() + element.v2Size() / 2.0f, {scaleAt(t), 0, 0});
        });
}

}  // namespace

KeyFramePtr Delay() {
    // Writes nothing; the wait comes from the duration of the animation that holds it.
    return Tween([](Element&, float) {});
}

KeyFramePtr SetVisibility(bool visibility) {
    return Tween([visibility](Element& element, float t) {
        // `t` is the eased progress, so a curve given to the animation has to reach 1 for the
        // switch to happen, and one that reaches it early switches early.
        if (t >= 1) {
            element.SetVisible(visibility);
        }
    });
}

KeyFramePtr Opacity(float dest) {
    return Tween(std::mem_fn(&Element::color), [dest](Element& element, Rgba start, float t) {
        // Only the alpha of the start colour is used; the other channels are not written.
        element.SetOpacity(Lerp(start.a, dest, t));
    });
}

KeyFramePtr Opacity(const AnimationCurve& curve) {
    return Tween([curve](Element& element, float t) { element.SetOpacity(curve.Evaluate(t)); });
}

KeyFramePtr Color(Rgba dest) {
    return Tween(std::mem_fn(&Element::color),
                 [dest](Element& element, Rgba start, float t) { element.SetColor(Lerp(start, dest, t)); });
}

KeyFramePtr Color(float r, float g, float b, float a) {
    return Color(Rgba(r, g, b, a));
}

KeyFramePtr Color(Rgba src, Rgba dest) {
    return Tween([src, dest](Element& element, float t) { element.SetColor(Lerp(src, dest, t)); });
}

KeyFramePtr Saturation(float dest) {
    return Tween(std::mem_fn(&Element::saturation), [dest](Element& element, float start, float t) {
        element.SetSaturation(Lerp(start, dest, t));
    });
}

KeyFramePtr Saturation(float src, float dest) {
    return Tween([src, dest](Element& element, float t) { element.SetSaturation(Lerp(src, dest, t)); });
}

KeyFramePtr Stencil_Fade(float srcLow, float destLow, float srcHigh, float destHigh) {
    return Tween([=](Element& element, float t) {
        element.SetStencilFade(Lerp(srcLow, destLow, t), Lerp(srcHigh, destHigh, t));
    });
}

KeyFramePtr Width(float dest) {
    return Length(&Element::width, &Element::Width, dest);
}

KeyFramePtr Height(float dest) {
    return Length(&Element::height, &Element::Height, dest);
}

KeyFramePtr Left(float dest) {
    return Length(&Element::left, &Element::Left, dest);
}

KeyFramePtr Right(float dest) {
    return Length(&Element::right, &Element::Right, dest);
}

KeyFramePtr Center(float dest) {
    return Length(&Element::center, &Element::Center, dest);
}

KeyFramePtr Top(float dest) {
    return Length(&Element::top, &Element::Top, dest);
}

KeyFramePtr Bottom(float dest) {
    return Length(&Element::bottom, &Element::Bottom, dest);
}

KeyFramePtr Middle(float dest) {
    const auto read = [](const Element& element) {
        // The check sits in the read step, so it runs when the animation begins and not when the
        // key frame is built. The element may therefore be aligned in between.
        if (element.GetAlignV() != ElementAlignV::middle) {
            throw std::logic_error("Animation init exception");
        }
        return element.middle();
    };
    return Tween(read, [dest](Element& element, Unit start, float t) {
        element.Middle({LerpUnclamped(start.value, dest, t), start.type});
    });
}

KeyFramePtr LeftCustom(const AnimationCurve& curve) {
    return LengthByCurve(&Element::left, &Element::Left, curve);
}

KeyFramePtr TopCustom(const AnimationCurve& curve) {
    return LengthByCurve(&Element::top, &Element::Top, curve);
}

KeyFramePtr CenterCustom(const AnimationCurve& curve) {
    return LengthByCurve(&Element::center, &Element::Center, curve);
}

KeyFramePtr MiddleCustom(const AnimationCurve& curve) {
    return LengthByCurve(&Element::middle, &Element::Middle, curve);
}

KeyFramePtr PixrlCorrection(const StyleRect& dest) {
    return Tween([](const Element& element) { return element.pixelSizeCorrect(); },
                 [dest](Element& element, const StyleRect& start, float t) {
                     StyleRect margins = StyleRect::Lerp(start, dest, t);
                     // The unit is always the start's, whatever `dest` carries, so the margins of
                     // `dest` count as numbers in the unit the element already has.
                     margins.unitType = start.unitType;
                     element.SetPixelSizeCorrect(margins);
                 });
}

KeyFramePtr PixrlCorrection(float margin) {
    return PixrlCorrection({margin, margin, margin, margin});
}

KeyFramePtr Scrolling(Vector2 dest) {
    // The two scroll offsets are read as one vector so that a single blend moves both axes in
    // step.
    return Tween([](const Element& element) { return Vector2(element.scrollX(), element.scrollY()); },
                 [dest](Element& element, Vector2 start, float t) {
                     const Vector2 offset = Lerp(start, dest, t);
                     element.SetScrollX(offset.x).SetScrollY(offset.y);
                 });
}

KeyFramePtr CropRect(const StyleRect& start, const StyleRect& end) {
    return Tween([start, end](Element& element, float t) {
        const StyleRect rect = StyleRect::Lerp(start, end, t);
        const auto crop = [&rect](Element& each) {
            each.SetCropRect(rect);
            each.Crop(rect);
        };
        // The element gets the rect first and EachChildren then hands on the same one, so a frame
        // uses a single blend throughout. `crop` refers to the local `rect` and must not be kept
        // beyond this call.
        crop(element);
        element.EachChildren(crop, true);
    });
}

KeyFramePtr Rotation(float dest) {
    return Tween(std::mem_fn(&Element::rotationAngle), [dest](Element& element, float start, float t) {
        element.SetRotation(Lerp(start, dest, t));
    });
}

KeyFramePtr RotationCustom(const AnimationCurve& curve) {
    // The curve's value is the angle itself, so the rotation the element had before plays no part.
    return Tween([curve](Element& element, float t) { element.SetRotation(curve.Evaluate(t)); });
}

KeyFramePtr Scale(Vector2 dest, bool sync) {
    // The start offsets are read even without `sync`; WriteScale then leaves them unused and
    // changes the scale alone.
    return Tween(&ReadScale, [dest, sync](Element& element, const ScaleStart& start, float t) {
        WriteScale(element, start, Lerp(start.scale, dest, t), sync);
    });
}

KeyFramePtr Scale(Vector2 src, Vector2 dest) {
    return Tween([src, dest](Element& element, float t) { element.SetScale(Lerp(src, dest, t)); });
}

KeyFramePtr ScaleCustom(const AnimationCurve& curveAmbi, bool sync) {
    return Tween(&ReadScale, [curveAmbi, sync](Element& element, ScaleStart start, float t) {
        // One curve drives both axes, so the vertical correction is measured from the horizontal
        // start scale too: a start of (1, 2) counts as (1, 1). `start` is taken by value, which
        // leaves the kept one unchanged for the next frame.
        start.scale.y = start.scale.x;
        WriteScale(element, start, Vector2(curveAmbi.Evaluate(t)), sync);
    });
}

KeyFramePtr ScaleCustom(const AnimationCurve& curveX, const AnimationCurve& curveY) {
    return Tween([curveX, curveY](Element& element, float t) {
        const auto factor = [t](const AnimationCurve& curve) {
            // An axis whose curve has no keys stays at scale 1: with an empty `curveY` and
            // `curveX` at 0.5, the element gets (0.5, 1).
            return curve.keys().empty() ? 1 : curve.Evaluate(t);
        };
        element.SetScale({factor(curveX), factor(curveY)});
    });
}

KeyFramePtr PerspectiveScale(float startValue, float endValue) {
    return PerspectiveScale(Vector2(startValue), Vector2(endValue));
}

KeyFramePtr PerspectiveScale(Vector2 start, Vector2 end) {
    // Unclamped, so a curve's overshoot shows: from 1 to 2 at 1.1 the scale is 2.1.
    return ScaleInPerspective([start, end](float t) { return LerpUnclamped(start, end, t); });
}

KeyFramePtr PerspectiveScaleByCurve(const AnimationCurve& scaleCurve) {
    // The same curve on both axes keeps the proportions.
    return PerspectiveScaleByCurve(scaleCurve, scaleCurve);
}

KeyFramePtr PerspectiveScaleByCurve(const AnimationCurve& scaleCurveX, const AnimationCurve& scaleCurveY) {
    return ScaleInPerspective([scaleCurveX, scaleCurveY](float t) {
        return Vector2(scaleCurveX.Evaluate(t), scaleCurveY.Evaluate(t));
    });
}

KeyFramePtr Perspective(const PerspectiveParams& src, const PerspectiveParams& dst) {
    return Tween([src, dst](Element& element, float t) {
        element.SetPerspectiveRotation(PerspectiveParams::Lerp(src, dst, t));
    });
}

}  // namespace YarroSDK::UI::Animations
