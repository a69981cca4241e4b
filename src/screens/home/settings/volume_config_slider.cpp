/*
 * Adds a scaled value to a slider that moves in whole steps: with an accuracy of 5, position 7
 * gives 35, which `TooltipText` prints and `configuredValue` returns.
 */
#include "screens/home/settings/volume_config_slider.h"

#include <cmath>

#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI::Settings {

VolumeConfigSlider::VolumeConfigSlider(std::int16_t min, std::int16_t max, std::int16_t current, int accuracy)
    : TooltipSlider(min, max, current),
      accuracy_(accuracy),
      configuredValue_(static_cast<float>(accuracy * current)) {
    SetOuter();
    tooltipBack().SetOuter();
}

void VolumeConfigSlider::ValueChanged(std::int16_t newValue) {
    // Set before the base class handles the change, so that a tooltip text it asks for meanwhile
    // already has the new value.
    configuredValue_ = static_cast<float>(accuracy_ * newValue);
    TooltipSlider::ValueChanged(newValue);
}

std::string VolumeConfigSlider::TooltipText() const {
    return std::to_string(std::lround(configuredValue_));
}

void VolumeConfigSlider::Appear() {
    Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kWhite));
}

void VolumeConfigSlider::Desappear() {
    Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color(kClearWhite));
}

}  // namespace Tavro::UI::Settings
