/*
 * Draws a slider as one mesh of a bar, an optional progress bar and a runner, and lets a finger
 * set its value. `value_` holds the value and `currentOffset_` its share of the range, from which
 * `RebuildMesh` places the parts. `SetValue` and `FollowFinger` update both, raise `onChange` and
 * rebuild the mesh. The sprite setters do not rebuild it themselves, so they belong before the
 * layout gives the slider its size.
 */
#include "ui/widgets/slider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/numbers.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "ui/input/finger_touch_state.h"
#include "ui/sprites/slice_grid.h"

namespace YarroSDK::UI {
namespace {

float TransformUnit(Unit length) {
    if (const std::optional<float> pixels = length.ToPixels()) {
        return *pixels;
    }
    throw std::logic_error("Unit " + EnumName(length.type) + " not supported");
}

float Round(float pixels) {
    return static_cast<float>(RoundToEven(pixels));
}

// Rounds the distance from `begin`, not the sum, so the sign of `begin` does not matter: from -5,
// a share of 0.56 of 10 is 5.6, which rounds to 6 and gives 1.
std::int16_t ValueAt(std::int16_t begin, std::int16_t length, float share) {
    return static_cast<std::int16_t>(begin + AddHalfAndTruncate(static_cast<float>(length) * share));
}

float ValueAt(float begin, float length, float share) {
    return begin + length * share;
}

/// A trembling finger is not a change.
bool IsEqual(float a, float b) {
    return std::abs(a - b) < 0.001f;
}

}  // namespace

template <class T>
SimpleSlider<T>::SimpleSlider(T begin, T end, T current, bool useProgressBar)
    : begin_(begin),
      end_(end),
      value_(current),
      currentOffset_(OffsetOf(current)),
      useProgressBar_(useProgressBar) {
    TakeMaterial();
    OnFingerDown({this, &SimpleSlider::FingerDown});
}

template <class T>
SimpleSlider<T>& SimpleSlider<T>::SetStretch(Unit capSize, Unit capOffset, const AtlasSprite& sprite,
                                             Unit spriteCapSize) {
    // Converted at every use, so that it follows the screen, but refused here.
    TransformUnit(capOffset);
    stretch_ = {sprite, capSize, spriteCapSize};
    stretchCapPadding_ = capOffset;
    Height(sprite.height);
    UseTexture(sprite);
    return *this;
}

template <class T>
SimpleSlider<T>& SimpleSlider<T>::SetProgressBar(Unit capSize, const AtlasSprite& sprite,
                                                 Unit spriteCapSize) {
    progressBar_ = {sprite, capSize, spriteCapSize};
    UseTexture(sprite);
    return *this;
}

template <class T>
SimpleSlider<T>& SimpleSlider<T>::SetRunner(Unit runnerOffset, const AtlasSprite& sprite) {
    runnerOffset_ = runnerOffset;
    runnerSprite_ = sprite;
    return *this;
}

// The mesh has one main texture and the last call decides it, so the sprites, the runner's
// included, have to lie in the same texture.
template <class T>
void SimpleSlider<T>::UseTexture(const AtlasSprite& sprite) {
    if (drawnMaterial()) {
        SetMainTexture(sprite.texture);
    }
}

template <class T>
SimpleSlider<T>& SimpleSlider<T>::SetValue(T newValue) {
    if (newValue != value_) {
        ValueChanged(std::min(std::max(newValue, begin_), end_));
        // Worked out from `value_` after the handlers have run, so it is right even if one of them
        // set another value.
        currentOffset_ = OffsetOf(value_);
        RebuildMesh();
    }
    return *this;
}

template <class T>
void SimpleSlider<T>::ValueChanged(T newValue) {
    value_ = newValue;
    onChange.Raise(*this, newValue);
}

template <class T>
float SimpleSlider<T>::padding() const {
    return TransformUnit(stretchCapPadding_);
}

template <class T>
float SimpleSlider<T>::OffsetOf(T value) const {
    // With `begin_` 0 and a length of 20, a value of 5 gives 0.25. An empty range gives 0, as it
    // cannot be divided by.
    return length() == 0 ? 0 : static_cast<float>(value - begin_) / static_cast<float>(length());
}

template <class T>
void SimpleSlider<T>::FingerDown(Element&, Event& event) {
    // A second finger is ignored until the first one lifts.
    if (!std::exchange(fingerBuisy_, true)) {
        event.touchState()->onUpdate.Subscribe(this, &SimpleSlider::FollowFinger);
        event.touchState()->onEnded.Subscribe(this, &SimpleSlider::FingerEnded);
    }
}

template <class T>
void SimpleSlider<T>::FollowFinger(FingerTouchState& finger) {
    // The finger is followed until it lifts, but a removed slider has given up its mesh and its labels.
    if (removed()) {
        return;
    }
    const float travel = v2Size().x - 2 * padding();
    if (travel <= 0) {
        return;
    }
    // With a width of 220 and a padding of 10, a finger 60 pixels from the left edge is at 50 /
    // 200 = 0.25. Over the padding or outside, it is clamped to an end.
    const T touched =
        ValueAt(begin_, length(), Clamp01((finger.position.x - v2Position().x - padding()) / travel));
    if (!IsEqual(touched, value_)) {
        // Taken from the rounded value and not from the finger, so the runner of a whole-number
        // slider stands on its steps.
        currentOffset_ = OffsetOf(touched);
        ValueChanged(touched);
        RebuildMesh();
    }
}

template <class T>
void SimpleSlider<T>::FingerEnded() {
    fingerBuisy_ = false;
    onEditComplited.Raise(*this, value_);
}

template <class T>
void SimpleSlider<T>::SetSize(Vector2 size) {
    if (SizeDiffers(size)) {
        Element::SetSize(size);
        RebuildMesh();
    }
}

template <class T>
void SimpleSlider<T>::AddBar(const Bar& bar, float left, float right) {
    const StyleRect& uv = bar.sprite.uv;
    AddGridPositions(EditMesh(), {left, right, TransformUnit(bar.capSize)}, {0, v2Size().y});
    AddGridUvs(EditMesh(), SliceColumns(bar.sprite.texture.get(), uv, bar.spriteCapSize),
               {uv.top, uv.bottom});
}

template <class T>
void SimpleSlider<T>::RebuildMesh() {
    if (removed()) {
        return;
    }
    const float start = padding();
    const float filled = (v2Size().x - 2 * start) * currentOffset_;
    EditMesh().Clear();
    AddBar(stretch_, 0, v2Size().x);
    if (useProgressBar_) {
        AddBar(progressBar_, start, start + Round(filled));
    }

    const Vector2 size(TransformUnit(runnerSprite_.width), TransformUnit(runnerSprite_.height));
    // Centred on the end of the filled part: with a start of 10, 50 filled and a runner 20 wide,
    // the left edge is at 50.
    const Vector2 corner(Round(start + filled - size.x / 2), Round(TransformUnit(runnerOffset_)));
    EditMesh().AddQuad(corner, corner + Vector2(Round(size.x), Round(size.y)), runnerSprite_.uv.topLeft(),
                       runnerSprite_.uv.bottomRight());
}

// The member templates are defined in a source file, so other sources can link just the types
// listed here. A new type needs a line of its own and a fitting `ValueAt`.
template class SimpleSlider<std::int16_t>;
template class SimpleSlider<float>;

}  // namespace YarroSDK::UI
