#pragma once

#include <cstdint>
#include <string>

#include "game_ui/widgets/tooltip_slider.h"

namespace Tavro::UI::Settings {

/// A volume slider whose tooltip shows the value while it changes. Transparent until `Appear`.
class VolumeConfigSlider final : public TooltipSlider {
public:
    /// `min` must lie below `max`. The shown value is `accuracy` times the slider's.
    VolumeConfigSlider(std::int16_t min, std::int16_t max, std::int16_t current, int accuracy);

    void Appear();
    void Desappear();

    float configuredValue() const { return configuredValue_; }

private:
    void ValueChanged(std::int16_t newValue) override;
    std::string TooltipText() const override;

    int accuracy_;
    float configuredValue_;
};

}  // namespace Tavro::UI::Settings
