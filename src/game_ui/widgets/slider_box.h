#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "ui/sprites/sliced_images.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

/// What a `SliderBox` is, whatever its values: a box between two arrows that shows one label of a list at a
/// time. The arrows step through the list and wrap round. The width is in screen heights.
class SliderBoxBase : public Panel {
public:
    /// From 1. It is 0 after `SetByValue` with a value that is not listed, and then no label shows.
    int index() const { return index_; }
    void SetIndex(int index);
    int count() const { return static_cast<int>(Labels.size()); }
    void SetInputActive(bool active);
    bool inputActive() const { return inputActive_; }

    virtual void Appear();
    virtual void Desappear();

    std::vector<Ref<Label>> Labels;

protected:
    explicit SliderBoxBase(float width);

    void AddEntry(const Ref<Label>& label);
    /// Each label lies a box width further left or right per step from the shown one.
    void PlaceLabels();

private:
    void PlaceLabel(int position);
    void Step(int direction);
    void ShowArrow(TexturedRect& arrow, const char* sprite);

    Ref<TexturedRect> buttonLeft_;
    Ref<TexturedRect> buttonRight_;
    int index_ = 1;
    float blockWidth_;
    bool inputActive_ = true;
};

/// A one-line picker of values, such as a clan's privacy or the rating it asks for. Nothing is raised: the
/// screen reads `value` when it saves.
///
///     privacy_ = Add<SliderBox<ClanType>>({"privacy", "t:0.3sh;c:0sh;"}, 0.4f);
///     privacy_->AddLabel(ClanType::open, MakeLabel("clan.type.open"));
template <class TValue>
class SliderBox final : public SliderBoxBase {
public:
    explicit SliderBox(float width) : SliderBoxBase(width) {}

    /// The caller styles the label: centred text, transparent until `Appear`. Entries come in display order.
    void AddLabel(TValue value, const Ref<Label>& label) {
        values_.push_back(std::move(value));
        AddEntry(label);
    }

    /// Shows the first entry of that value, or none if it is not listed.
    void SetByValue(const TValue& value) {
        const auto found = std::find(values_.begin(), values_.end(), value);
        SetIndex(found == values_.end() ? 0 : static_cast<int>(found - values_.begin()) + 1);
    }

    /// Empty while no entry is shown.
    std::optional<TValue> value() const {
        if (index() < 1 || index() > static_cast<int>(values_.size())) {
            return std::nullopt;
        }
        return values_[index() - 1];
    }

private:
    std::vector<TValue> values_;
};

}  // namespace Tavro::UI
