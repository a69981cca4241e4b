/*
 * Attaches an inactive pair of colours to a text style and reads it back as a style; both share
 * one filling, so only the colours are stored.
 */
#include "ui/color_filling_style.h"

#include "engine/log.h"

namespace YarroSDK::UI {

void ColorFillingStyle::SetIactive(const ColorFillingStyle& style) {
    if (style.filling != filling) {
        Engine::Log::Error("Try to set not same filling styles");
    } else if (isInactiveSet_) {
        Engine::Log::Error("Try to set already setted inative filling style");
    } else {
        *this = {firstColor, secondColor, style};
    }
}

ColorFillingStyle ColorFillingStyle::GetInactive() const {
    if (!isInactiveSet_) {
        Engine::Log::Error("Style don't have inative filling style");
        return *this;
    }
    // The result carries no variant of its own: asking it for one logs the error.
    return {inactiveStyle_[0], inactiveStyle_[1], filling};
}

}  // namespace YarroSDK::UI
