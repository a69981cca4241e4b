#include <algorithm>
#include <iterator>
#include <vector>

#include "bake/places/arena_scenery.h"
#include "bake/places/places.h"

namespace Tavro::Bake {
namespace {

using namespace Strips;

/// The box of reflections repeats along the strip, a lamp's or a mast's spacing at a time; they are seen
/// from a stretch that stands for all the others, away from the start.
Vector3 ReflectionEye(const Look& look) {
    return {0, 8, look.scene == Scene::city || look.scene == Scene::depot ? 288.0f : 300.0f};
}

/// What has no picture in the strip and its scenery is drawn apart, as the lit surfaces are but without their
/// texture, which is most of what a pixel of them costs: the road's markings, the gantries, the walls' tops
/// and the buildings. Its texel is white, so it looks the same.
void DrawPlainApart(Model& model, Vector2 plain) {
    for (Node& piece : model.nodes.front().children) {
        std::vector<Surface> plainSurfaces;
        for (Surface& surface : piece.surfaces) {
            if (surface.material == "lit") {
                plainSurfaces.push_back({"plain", TakePlain(surface.mesh, plain)});
            }
        }
        std::erase_if(plainSurfaces, [](const Surface& surface) { return surface.mesh.indices.empty(); });
        std::erase_if(piece.surfaces, [](const Surface& surface) { return surface.mesh.indices.empty(); });
        std::ranges::move(plainSurfaces, std::back_inserter(piece.surfaces));
    }
    model.materials.push_back(
        {.name = "plain", .extras = {{"shader", "Engine/Unlit"}, {"keywords", {"UNTEXTURED"}}}});
}

}  // namespace

PlaceArt BuildArena(const Json& source, const PlacePaths& paths, Sheets sheets) {
    const Look look = LookOf(source);
    Lamps lamps;
    if (look.scene == Scene::city || look.scene == Scene::depot) {
        for (float z = -60; z < kMile + kRunOff; z += 32) {
            lamps.at.push_back({-3.2f, 8.5f, z});
            lamps.at.push_back({3.2f, 8.5f, z + 16});
        }
        if (look.scene == Scene::depot) {
            lamps.color = {1.0f, 0.6f, 0.28f};  // Sodium, through the rain.
            lamps.strength = 70;
        }
    } else if (look.scene == Scene::yard) {
        // The floodlights on the masts along the far side.
        for (float z = -40; z < kMile + kRunOff; z += 60) {
            lamps.at.push_back({-kBarrier - 1.6f, 14.4f, z});
        }
        lamps.color = {1.0f, 0.88f, 0.66f};
        lamps.strength = 260;
    }
    const Lighting lighting = [look, lamps](const Vector3& position, const Vector3& normal) {
        const float sun = glm::max(dot(normal, look.sunTowards), 0.0f) * look.sun;
        const Vector3 light = look.lit ? look.ambient * (0.6f + 0.4f * normal.y) + lamps.On(position, normal)
                                       : look.ambient * (0.75f + 0.25f * normal.y);
        return light + look.sunColor * sun;
    };
    PlaceBuilder place(lighting, static_cast<std::uint64_t>(source.GetInt("seed", 1)), std::move(sheets));
    BuildStrip(source, place, look);
    switch (look.scene) {
        case Scene::city: City(place, lamps); break;
        case Scene::port:
        case Scene::yard: Port(place, look); break;
        case Scene::airfield: Airfield(place, look); break;
        case Scene::depot: Depot(place, look, lamps); break;
    }
    Sky(place, look);

    const Vector3 ambient = look.probe;
    nlohmann::json setting = {
        {"fog",
         {{"color", {look.fog.r, look.fog.g, look.fog.b}}, {"start", look.fogStart}, {"end", look.fogEnd}}},
        {"probes",
         {{{"position", {0, 1, 0}},
           {"terms",
            {{ambient.x, ambient.y, ambient.z}, {ambient.x * 0.3f, ambient.y * 0.3f, ambient.z * 0.35f}}}}}}};
    std::vector<Node> extra{
        ReflectionNode(paths, {0, 8, 0}, {30, 24, ReflectionEye(look).z == 288 ? 32.0f : 60.0f}, true),
        SunNode(look.sunTowards, Rgba(look.sunColor, 1))};
    Model model = place.Finish("arena", {{"components", RootComponents(paths)}}, std::move(extra));
    const Patch& white = place.sheets().surfaces["plain"];
    DrawPlainApart(model, (white.low + white.high) / 2.0f);
    return {std::move(model), ReflectionEye(look), std::move(setting)};
}

}  // namespace Tavro::Bake
