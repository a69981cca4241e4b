/*
 * Instantiates a sphere or a rim, repaints it and hands it to `IconRenderer::Render`, which
 * publishes the picture through `icon`. The constructors settle only the camera, layer and
 * lighting; no model is loaded until `RenderSample`. The model lives just for that call, and
 * without one `icon` stays as it was.
 */
#include "game_ui/icons/sample_renderers.h"

#include <fmt/core.h>

#include "engine/resources/resources.h"
#include "engine/scene/prefab.h"
#include "race/cars/paint.h"
#include "race/cars/surface_params.h"

namespace Tavro {

using Engine::Node;

namespace {

constexpr int kPaintLayer = 21;
constexpr int kDiscLayer = 10;
constexpr int kDiscIconSide = 155;

constexpr Vector3 Term(float red, float greenAndBlue) {
    return {red, greenAndBlue, greenAndBlue};
}

constexpr Engine::AmbientProbe kSampleProbe{
    Term(0.59145302f, 0.58877099f), Term(0.38839671f, 0.3879528f),    Vector3(0.074283972f),
    Term(0.1388787f, 0.1442261f),   Term(0.021538939f, 0.022368271f), Vector3(0.01152083f),
    Term(0.01281711f, 0.01365551f)};

/// Empty if there is no such model.
Ref<Node> PaintedSample(std::string_view path, PaintID paintID) {
    const Ref<Engine::Prefab> model = Engine::Resources::Load<Engine::Prefab>(path);
    if (!model) {
        return nullptr;
    }
    Paint paint = Paint::GetPaint(paintID);
    // `material()` is read only after `Prepare()`; keep the two in this order.
    paint.Prepare();
    Ref<Node> sample = model->Instantiate();
    SurfaceParams::Repaint(*sample, paint.material());
    return sample;
}

}  // namespace

PaintRenderer::PaintRenderer(PaintID paintID, const IconRenderParams& params)
    : IconRenderer(params, {{{0, 0.537f, 2.9f}, {0, 0.534f, 0}, 20}, kPaintLayer, kSampleProbe}),
      paintID_(paintID) {}

void PaintRenderer::RenderSample() {
    if (const Ref<Node> sphere = PaintedSample("misc/paintSample", paintID_)) {
        Render(*sphere);
        // The picture is already published, so the sphere is no longer needed.
        sphere->Remove();
    }
}

DiscRenderer::DiscRenderer(const DiscPrefab& disc, PaintID discPaint)
    : IconRenderer({kDiscIconSide, kDiscIconSide}, {{{0, 0, 2.9f}, {0, 0, 0}, 10}, kDiscLayer, kSampleProbe}),
      discID_(disc.Id),
      discPaint_(discPaint) {
    SetPreferTargetRotation(EulerRotation({0, -68, 10}));
}

void DiscRenderer::RenderSample() {
    // The flag is set before loading, so a rim whose model is missing is not tried again.
    if (std::exchange(rendered_, true)) {
        return;
    }
    if (const Ref<Node> disc =
            PaintedSample(fmt::format("bundles/wheels/whl_{}/_main", discID_), discPaint_)) {
        // Dropped before the picture is taken, so that this child is not in it.
        disc->Find("blur")->Remove();
        Render(*disc);
        disc->Remove();
    }
}

}  // namespace Tavro
