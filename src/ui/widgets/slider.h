#pragma once

#include <cstdint>

#include "ui/mesh_element.h"
#include "ui/sprites/atlas_sprite.h"

namespace YarroSDK::UI {

/// A track, a runner and perhaps a bar that fills the track up to it. The value follows a finger that touches
/// the slider anywhere. All three sprites must lie in one texture.
template <class T>
class SimpleSlider : public MeshRendererElement {
public:
    SimpleSlider(T begin, T end, T current, bool useProgressBar);

    /// The look, to be set before the first layout. `capSize` is on the screen and `spriteCapSize` in the
    /// sprite; the values begin and end `capOffset` inside the track. The slider takes the track's height.
    /// Lengths on the screen are in pixels, screen heights or widths: another unit throws std::logic_error,
    /// here for `capOffset` and at the next drawing for the rest.
    SimpleSlider& SetStretch(Unit capSize, Unit capOffset, const AtlasSprite& sprite, Unit spriteCapSize);
    SimpleSlider& SetProgressBar(Unit capSize, const AtlasSprite& sprite, Unit spriteCapSize);
    /// The offset is from the slider's top to the runner's.
    SimpleSlider& SetRunner(Unit runnerOffset, const AtlasSprite& sprite);

    T begin() const { return begin_; }
    T end() const { return end_; }
    T length() const { return static_cast<T>(end_ - begin_); }
    T value() const { return value_; }
    /// Clamps it, and raises `onChange` unless it was given the present value.
    SimpleSlider& SetValue(T newValue);
    /// Where the runner stands: 0 at the start and 1 at the end.
    float currentOffset() const { return currentOffset_; }

    void SetSize(Vector2 size) override;

    Signal<SimpleSlider&, T> onChange;
    /// When the finger lifts, whether or not the value changed.
    Signal<SimpleSlider&, T> onEditComplited;

protected:
    /// Stores the value and raises `onChange`. An override calls it.
    virtual void ValueChanged(T newValue);
    /// How far inside the track the values begin, in pixels.
    float padding() const;

private:
    struct Bar {
        AtlasSprite sprite;
        Unit capSize;
        Unit spriteCapSize;
    };

    void UseTexture(const AtlasSprite& sprite);
    void FingerDown(Element& sender, Event& event);
    void FollowFinger(FingerTouchState& finger);
    void FingerEnded();
    float OffsetOf(T value) const;
    void AddBar(const Bar& bar, float left, float right);
    void RebuildMesh();

    T begin_;
    T end_;
    T value_;
    float currentOffset_;
    bool useProgressBar_;
    bool fingerBuisy_ = false;

    Bar stretch_;
    Bar progressBar_;
    Unit stretchCapPadding_;
    AtlasSprite runnerSprite_;
    Unit runnerOffset_;
};

extern template class SimpleSlider<std::int16_t>;
extern template class SimpleSlider<float>;

using ShortSlider = SimpleSlider<std::int16_t>;
using FloatSlider = SimpleSlider<float>;

}  // namespace YarroSDK::UI
