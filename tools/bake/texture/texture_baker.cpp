/*
 * Plans one step for each SVG file that is not shared. The shared definitions must be built first,
 * as that takes their files out before the general Take.
 */
#include "bake/texture/texture_baker.h"

#include "bake/svg/drawing.h"

namespace Tavro::Bake {

void PlanTextures(Plan& plan) {
    const SharedDefinitions shared(plan);
    for (const Source& file : plan.Take("", ".svg")) {
        const Drawing drawing = shared.Resolve(file);
        const std::string name = WithoutSuffix(file.name, ".svg") + ".png";
        plan.Add({.name = file.name, .inputs = drawing.Inputs(), .bake = [=] {
                      return Outputs{{name, drawing.Render().ToPng()}};
                  }});
    }
}

}  // namespace Tavro::Bake
