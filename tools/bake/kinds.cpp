/*
 * Lets the kinds of baker claim their files in turn and gathers the jobs they plan into one list.
 * What is left at the end becomes plain copies.
 */
#include "bake/kinds.h"

#include "bake/atlas/atlas_baker.h"
#include "bake/bodies/body_baker.h"
#include "bake/font/font_baker.h"
#include "bake/paints/paint_baker.h"
#include "bake/pipeline/plan.h"
#include "bake/places/place_baker.h"
#include "bake/sound/sound_baker.h"
#include "bake/texture/texture_baker.h"
#include "bake/wheels/wheel_baker.h"

namespace Tavro::Bake {
namespace {

// A kind whose code starts to use another folder must list it here, or changes in that folder will
// not reach its jobs' settings.
struct Kind {
    void (*plan)(Plan&);
    /// The folders whose code shapes this kind's results.
    std::vector<std::string_view> code;
};

// Each kind takes its files from those that the kinds above it have left.
const Kind kKinds[] = {
    {PlanFonts, {"font", "image"}},
    {PlanAtlases, {"atlas", "svg", "image"}},
    {PlanWheels, {"wheels", "bodies", "mesh", "svg", "image"}},
    {PlanPaints, {"paints", "image"}},
    {PlanPlaces, {"places", "mesh", "svg", "image"}},
    {PlanTextures, {"texture", "svg", "image"}},
    {PlanBodies, {"bodies", "mesh"}},
    {PlanSounds, {"sound"}},
};

}  // namespace

std::vector<Job> PlanJobs(const Path& assets) {
    Plan plan(assets);
    std::vector<Job> jobs;
    for (const Kind& kind : kKinds) {
        kind.plan(plan);
        // Collected after each kind, so that its jobs get the hashes of its own folders.
        for (Job& job : plan.ReleaseJobs()) {
            for (std::string_view folder : kind.code) {
                // Makes a job's settings change with the code behind it. A folder without a hash
                // throws std::out_of_range.
                job.settings += kCodeHashes.at(folder);
            }
            jobs.push_back(std::move(job));
        }
    }
    // Must come after the loop, or the copies would take files that a baker wants.
    for (const Source& file : plan.Take("", "")) {
        jobs.push_back({.name = file.name, .inputs = {file}, .bake = [file] {
                            return Outputs{{file.name, file.Read()}};
                        }});
    }
    return jobs;
}

}  // namespace Tavro::Bake
