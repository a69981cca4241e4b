#pragma once

#include <cstdint>

#include "ui/widgets/slider.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI::Settings {

/// A volume slider whose tooltip shows the value while it changes, and fades 0.8 s after the last change.
/// Transparent until `Appear`.
class VolumeConfigSlider final : public ShortSlider {
public:
    /// Seconds from the last change to the tooltip's fading.
    static constexpr float kTooltipSeconds = 0.8f;

    /// `min` must lie below `max`. The shown value is `accuracy` times the slider's.
    VolumeConfigSlider(std::int16_t min, std::int16_t max, std::int16_t current, int accuracy);

    void Update() override;
    void Appear();
    void Desappear();

    float configuredValue() const { return configuredValue_; }
    bool tooltipShown() const { return tooltipShow_; }
    TexturedRect& tooltipBack() const { return *tooltipBack_; }
    Label& tooltipLabel() const { return *tooltipLabel_; }

private:
    void ValueChanged(std::int16_t newValue) override;
    void UpdateTooltip();

    int accuracy_;
    float configuredValue_;
    Ref<TexturedRect> tooltipBack_;
    Ref<Label> tooltipLabel_;
    bool tooltipShow_ = false;
    double hideTooltipTime_ = 0;
};

}  // namespace Tavro::UI::Settings
