/*
 * Turns model files into one picture sheet. Each file is read, flattened into meshes in model
 * space and photographed once per yaw. Files are handled in parallel, and the contact sheet is
 * drawn when the loop is done.
 */
#include "bake/sheets/model_sheet.h"

#include <algorithm>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bake/pipeline/parallel.h"
#include "bake/sheets/contact_sheet.h"
#include "bake/sheets/studio.h"

namespace Tavro::Bake {
namespace {

// Works down the node tree, passing the accumulated transform on. A hidden node takes its children
// with it, since it is skipped before the recursion.
void Flatten(const Model& model, const std::vector<Node>& nodes, const glm::mat4& parent,
             const ModelView& view, std::vector<PlacedMesh>& meshes) {
    for (const Node& node : nodes) {
        if (ContainsAny(node.name, view.hidden)) {
            continue;
        }
        const glm::mat4 transform =
            scale(translate(parent, node.position) * mat4_cast(node.rotation), node.scale);
        for (const Surface& surface : node.surfaces) {
            PlacedMesh& placed = meshes.emplace_back();
            placed.mesh.Append(surface.mesh, transform);
            // Points into `model.materials`, so the model must outlive `meshes`.
            placed.material = &*std::ranges::find(model.materials, surface.material, &Material::name);
        }
        Flatten(model, node.children, transform, view, meshes);
    }
}

}  // namespace

Image DrawModelSheet(const std::vector<Path>& files, const ModelView& view) {
    std::vector<SheetEntry> entries(files.size() * view.yaws.size());
    ParallelFor(files.size(), [&](size_t file) {
        const Model model = FromGlb(Source{.path = files[file]}.Read());
        std::vector<PlacedMesh> meshes;
        Flatten(model, model.nodes, glm::mat4(1), view, meshes);
        size_t triangles = 0;
        for (const PlacedMesh& placed : meshes) {
            triangles += placed.mesh.indices.size() / 3;
        }
        const Path name = files[file].parent_path().filename() / files[file].stem();
        for (size_t i = 0; i < view.yaws.size(); ++i) {
            // Each file writes its own slots, so the threads need no lock: with three yaws, file 1
            // fills entries 3 to 5.
            entries[file * view.yaws.size() + i] = {fmt::format("{}, {} triangles", name.string(), triangles),
                                                    Photograph(meshes, view.yaws[i], view.pitch, view.width)};
        }
    });
    return DrawContactSheet(entries);
}

}  // namespace Tavro::Bake
