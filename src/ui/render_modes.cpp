/*
 * Blends perspective turns and scales them down, field by field.
 */
#include "ui/render_modes.h"

#include "core/numbers.h"

namespace YarroSDK::UI {

const PerspectiveParams PerspectiveParams::identity;

PerspectiveParams PerspectiveParams::Lerp(const PerspectiveParams& src, const PerspectiveParams& dst,
                                          float p) {
    using YarroSDK::Lerp;
    return {Lerp(src.pivot, dst.pivot, p), Lerp(src.angle, dst.angle, p), Lerp(src.zFactor, dst.zFactor, p),
            Lerp(src.scale, dst.scale, p)};
}

PerspectiveParams PerspectiveParams::operator*(float share) const {
    // Scale moves towards 1, its neutral value: half of a scale of 1.2 is 1.1. The pivot stays
    // put.
    return {pivot, angle * share, zFactor * share, (scale - 1) * share + 1};
}

}  // namespace YarroSDK::UI
