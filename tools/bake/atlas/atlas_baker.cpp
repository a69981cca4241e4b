/*
 * Turns the SVG drawings under the atlas folder into one baking job per subfolder. PlanAtlases
 * groups the drawings by folder and hands each group to a job, whose bake step calls BakeAtlas.
 * That renders the drawings in parallel, packs them into one sheet and writes the sheet beside a
 * text map of where each sprite lies. Drawings, sprites and packed corners share one index from
 * start to end, so none of these lists may be reordered alone.
 */
#include "bake/atlas/atlas_baker.h"

#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "bake/image/packing.h"
#include "bake/pipeline/parallel.h"
#include "bake/svg/drawing.h"

namespace Tavro::Bake {
namespace {

constexpr int kGutter = 4;

// The game waits for these at start-up, so each is made even while it has no sprite.
constexpr std::string_view kStartupAtlases[] = {"main",  "buttons", "cards",  "cars",    "chests", "race",
                                                "arena", "shop",    "season", "styling", "tuning", "events"};

/// "name:left top right bottom width height". The game's v runs upward, so the top has the larger one.
std::string MapLine(const std::string& name, const Image& sprite, glm::dvec2 corner, const Image& sheet) {
    // A 64 by 32 sprite at corner (0, 0) of a 256 by 128 sheet spans 0 to 0.25 both ways, so its
    // line reads 0 1 0.25 0.75 64 32 once v is flipped.
    const glm::dvec2 size(sheet.width(), sheet.height());
    const glm::dvec2 from = corner / size;
    const glm::dvec2 to = (corner + glm::dvec2(sprite.width(), sprite.height())) / size;
    return fmt::format("{}:{:.8f} {:.8f} {:.8f} {:.8f} {} {}\n", name, from.x, 1 - from.y, to.x, 1 - to.y,
                       sprite.width(), sprite.height());
}

Outputs BakeAtlas(const std::string& folder, const std::vector<Drawing>& drawings) {
    // Sized beforehand so that each parallel call writes its own element and the list never grows
    // under them.
    std::vector<Image> sprites(drawings.size());
    ParallelFor(drawings.size(), [&](size_t i) { sprites[i] = drawings[i].Render(); });
    const PackedImages packed = PackImages(sprites, kGutter);

    std::string map;
    std::set<std::string> names;
    for (size_t i = 0; i < drawings.size(); ++i) {
        // The stem drops the folders and the extension, so files of the same name in two
        // subfolders of one atlas clash here.
        const std::string name = drawings[i].file.path.stem().string();
        // The colon ends the name in a map line, so a name that held one could not be read back.
        if (name.find(':') != std::string::npos || !names.insert(name).second) {
            throw std::runtime_error(drawings[i].file.name + ": a sprite's name is unique and has no colon");
        }
        map += MapLine(name, sprites[i], packed.corners[i], packed.sheet);
    }
    return {{folder + "/atlas.png", packed.sheet.ToPng()}, {folder + "/map.txt", map}};
}

}  // namespace

void PlanAtlases(Plan& plan) {
    const SharedDefinitions shared(plan);
    std::map<std::string, std::vector<Drawing>> atlases;
    for (const std::string_view name : kStartupAtlases) {
        // The key has the same form as the one cut from a file name below, so a drawing in
        // "textures/gui/atlas/shop/" joins the entry made here.
        atlases.try_emplace(fmt::format("{}{}", kAtlasFolder, name));
    }
    for (const Source& file : plan.Take(kAtlasFolder, ".svg")) {
        atlases[file.name.substr(0, file.name.find('/', kAtlasFolder.size()))].push_back(
            shared.Resolve(file));
    }

    for (const auto& atlas : atlases) {
        // Keyed by name, so an input that several drawings share is listed once, and the order
        // does not depend on that of the drawings.
        std::map<std::string, Source> inputs;
        for (const Drawing& drawing : atlas.second) {
            for (const Source& input : drawing.Inputs()) {
                inputs.emplace(input.name, input);
            }
        }
        // The job takes its own copy of the name and drawings, because the map is gone when this
        // function returns.
        Job job{.name = atlas.first, .bake = [atlas] { return BakeAtlas(atlas.first, atlas.second); }};
        for (const auto& [name, input] : inputs) {
            job.inputs.push_back(input);
        }
        plan.Add(std::move(job));
    }
}

}  // namespace Tavro::Bake
