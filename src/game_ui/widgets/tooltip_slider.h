#pragma once

#include <cstdint>
#include <string>

#include "ui/widgets/slider.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

/// A slider of whole steps on the float-slider sprites, with a tooltip over its runner that shows the value
/// while it changes and fades `kTooltipSeconds` after the last change. A subclass says what the tooltip
/// reads, and may loosen the tooltip's clipping after construction.
class TooltipSlider : public ShortSlider {
public:
    /// Seconds from the last change to the tooltip's fading.
    static constexpr float kTooltipSeconds = 0.8f;

    /// `min` must not lie above `max`.
    TooltipSlider(std::int16_t min, std::int16_t max, std::int16_t current);

    void Update() override;

    bool tooltipShown() const { return tooltipShow_; }
    TexturedRect& tooltipBack() const { return *tooltipBack_; }
    Label& tooltipLabel() const { return *tooltipLabel_; }

protected:
    /// Shows the tooltip over the runner with `TooltipText`, and keeps it up for another `kTooltipSeconds`.
    void ValueChanged(std::int16_t newValue) override;
    /// The value as the tooltip shows it.
    virtual std::string TooltipText() const = 0;

private:
    Ref<TexturedRect> tooltipBack_;
    Ref<Label> tooltipLabel_;
    bool tooltipShow_ = false;
    double hideTooltipTime_ = 0;
};

}  // namespace Tavro::UI
