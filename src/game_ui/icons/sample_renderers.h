#pragma once

#include "game_ui/icons/icon_renderer.h"
#include "rules/cars/car_catalogue.h"

namespace Tavro {

/// A paint, on a sphere.
class PaintRenderer final : public IconRenderer {
public:
    PaintRenderer(PaintID paintID, const IconRenderParams& params);

    /// The picture is there when it returns.
    void RenderSample();

private:
    PaintID paintID_;
};

/// A rim in a paint, 155 pixels square.
class DiscRenderer final : public IconRenderer {
public:
    DiscRenderer(const DiscPrefab& disc, PaintID discPaint);

    /// The picture is there when it returns, unless the rim has no model. Only the first call counts.
    void RenderSample();

private:
    int discID_;
    PaintID discPaint_;
    bool rendered_ = false;
};

}  // namespace Tavro
