/*
 * Adds the bake steps for rims, tyres and small props to a plan. PlanWheels reads the disc list
 * and passes each design to a helper, which adds a named step with a function that returns the
 * output files. The models and images are made inside those functions, not while the steps are
 * being added.
 */
#include "bake/wheels/wheel_baker.h"

#include "bake/svg/render_svg.h"
#include "bake/wheels/disc.h"
#include "bake/wheels/props.h"
#include "bake/wheels/tire.h"

namespace Tavro::Bake {
namespace {

void PlanDisc(Plan& plan, const std::string& folder, const Json& design) {
    // The lambda copies the folder and the design, because the loop variable behind the reference
    // is gone once PlanWheels moves on. The encoded design goes in as the step's settings, since
    // no input file is named.
    plan.Add({.name = folder, .settings = design.Encode(), .bake = [=] {
                  const Disc disc = BuildDisc(design);
                  return Outputs{{folder + "/_main.glb", ToGlb(disc.model)},
                                 {folder + "/texture.png", disc.blurColor.ToPng()},
                                 {folder + "/mask.png", disc.blurMask.ToPng()}};
              }});
}

void PlanTire(Plan& plan, const std::string& name, float lugDepth) {
    const std::string folder = "bundles/tire/" + name;
    const Source drawing = plan.Take("cars/tires/" + name + ".svg", "").at(0);
    plan.Add({.name = folder, .inputs = {drawing}, .bake = [=] {
                  // Rendered once, so the sharp texture and the smeared one come from the same
                  // image.
                  const Image tread = RenderSvg(drawing.Read());
                  return Outputs{{folder + "/_main.glb", ToGlb(BuildTire(lugDepth))},
                                 {folder + "/def.png", tread.ToPng()},
                                 {folder + "/def_blur.png", Smeared(tread).ToPng()}};
              }});
}

void PlanProp(Plan& plan, const std::string& name, Model (*build)()) {
    plan.Add({.name = name, .bake = [=] { return Outputs{{name, ToGlb(build())}}; }});
}

}  // namespace

void PlanWheels(Plan& plan) {
    for (const Source& file : plan.Take("cars/discs.json", "")) {
        const Json discs = file.ReadJson();
        for (const auto& [id, design] : discs.members()) {
            PlanDisc(plan, "bundles/wheels/whl_" + id, design);
        }
        // Tyres and props are planned inside the loop, so they are added only when the disc list
        // is found.
        PlanTire(plan, "tire_1", 0);
        PlanTire(plan, "tire_10", 0.008f);
        PlanProp(plan, "misc/brakes.glb", BuildBrake);
        PlanProp(plan, "misc/pilot.glb", BuildPilot);
        PlanProp(plan, "misc/paintSample.glb", BuildPaintSample);
    }
}

}  // namespace Tavro::Bake
