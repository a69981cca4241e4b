/*
 * Plans and runs the baking of a place from its JSON description into a model, a reflection
 * picture and a lighting file. PlanPlaces first sorts the drawings into groups, then adds one job
 * for each place with copies of the groups it names. When a job runs, Build draws those groups
 * into sheets and hands them to the builder for the place's kind. The finished art goes on to
 * RenderCube, drawn through the fog of its own lighting, so the art must be built before the cube.
 * RootComponents, ReflectionNode and SunNode make pieces of scene data that refer to the same
 * output paths.
 */
#include "bake/places/place_baker.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "bake/image/image.h"
#include "bake/image/packing.h"
#include "bake/places/cube_render.h"
#include "bake/places/places.h"
#include "bake/svg/drawing.h"

namespace Tavro::Bake {
namespace {

// The closing slash matters: PlanPlaces cuts off this many characters, and a slash left at the
// front would give every picture an empty group name.
constexpr std::string_view kArt = "places/art/";

/// The place's pictures in one texture, each with its edges repeated so that mip levels do not mix them.
Sheet Pack(const std::vector<std::pair<std::string, Image>>& pictures) {
    // In texels of the full picture: halved twice for smaller mip levels, 4 becomes 2 and then 1.
    constexpr int kGutter = 4;
    std::vector<Image> images;
    images.reserve(pictures.size());
    for (const auto& [name, image] : pictures) {
        images.push_back(image);
    }
    PackedImages packed = PackImages(images, kGutter);
    Sheet sheet{.image = std::move(packed.sheet)};
    const Vector2 size(sheet.image.width(), sheet.image.height());
    // The corners, images and pictures are read by one index, so all three must keep the same
    // order. If a name comes twice, the later picture's patch replaces the earlier one.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Vector2 corner(packed.corners[i]);
        const Vector2 extent(images[i].width(), images[i].height());
        // A texture's v runs up from its bottom row.
        sheet.patches[pictures[i].first] = {Vector2(corner.x, size.y - corner.y - extent.y) / size,
                                            Vector2(corner.x + extent.x, size.y - corner.y) / size};
    }
    return sheet;
}

using Pictures = std::map<std::string, std::vector<std::pair<std::string, Drawing>>>;

/// What a strip's road is laid with: the asphalt, the launch pad and the grounds of its shoulders. Each has a
/// copy smeared along the track, a fifth of its height long: a metre of the asphalt.
constexpr std::array<std::string_view, 6> kRoadPictures{"asphalt",  "pad",  "quay",
                                                        "pavement", "sand", "gravel"};
// A share of the picture's height, which SmearAlongV rounds to whole rows: 256 rows give 51.2, so
// each row becomes the mean of 51.
constexpr float kRoadSmear = 0.2f;

/// The groups of pictures that `source` names for one of its sheets, drawn and packed, with a white "plain".
Sheet DrawSheet(const Json& source, std::string_view sheet, const Pictures& pictures,
                std::vector<std::pair<std::string, Image>> drawn = {}, bool smearTheRoad = false) {
    // A sheet that the source does not list gets no "plain" either: it holds just the pictures
    // passed in, or nothing at all. An empty sky sheet is valid, and PlaceBuilder::Finish then
    // makes the sky's material untextured.
    if (!source.Contains("sheets") || !source["sheets"].Contains(sheet)) {
        return drawn.empty() ? Sheet{} : Pack(drawn);
    }
    drawn.emplace_back("plain", Image(8, 8, Pixel(255, 255, 255, 255)));
    for (const Json& group : source["sheets"][sheet]) {
        const auto found = pictures.find(group.AsString());
        if (found == pictures.end()) {
            throw std::runtime_error("A place's pictures \"" + group.AsString() + "\" are not there");
        }
        for (const auto& [name, drawing] : found->second) {
            drawn.emplace_back(name, drawing.Render());
            if (smearTheRoad && std::ranges::find(kRoadPictures, name) != kRoadPictures.end()) {
                // The smear reads the picture added just above, so this must directly follow it.
                // SmearAlongV returns a new image before the list grows, so its reference to the
                // last entry is still valid when read.
                drawn.emplace_back(name + std::string(kSmeared),
                                   SmearAlongV(drawn.back().second, kRoadSmear));
            }
        }
    }
    return Pack(drawn);
}

// Draws the three sheets before choosing a builder, so a missing group is reported ahead of an
// unknown kind. The sheets are moved into the one builder that is called.
PlaceArt Build(const Json& source, const PlacePaths& paths, const Pictures& pictures) {
    const std::string kind = source.GetString("kind");
    // These kinds share BuildArena and alone get the smeared copies of the road pictures.
    const bool arena =
        kind == "port" || kind == "city" || kind == "yard" || kind == "airfield" || kind == "depot";
    Sheets sheets{.surfaces = DrawSheet(source, "surfaces", pictures, {}, arena),
                  .glows = DrawSheet(source, "glows", pictures, GlowPictures()),
                  .sky = DrawSheet(source, "sky", pictures)};
    // PlaceBuilder's constructor looks up "plain" among the surfaces and throws without it, so a
    // place that lists no surfaces still needs this white picture.
    if (sheets.surfaces.patches.empty()) {
        sheets.surfaces = Pack({{"plain", Image(8, 8, Pixel(255, 255, 255, 255))}});
    }
    if (kind == "garage") {
        return BuildGarage(source, paths, std::move(sheets));
    }
    if (kind == "showroom") {
        return BuildShowroom(source, paths, std::move(sheets));
    }
    if (arena) {
        return BuildArena(source, paths, std::move(sheets));
    }
    throw std::runtime_error("A place of unknown kind \"" + kind + "\"");
}

}  // namespace

nlohmann::json RootComponents(const PlacePaths& paths) {
    return {{"SceneParams", {{"configScenePath", paths.lighting}}}};
}

Node ReflectionNode(const PlacePaths& paths, const Vector3& center, const Vector3& size, bool tunnel) {
    return {.name = "reflections",
            .position = center,
            .extras = {{"components",
                        {{"CubemapVolume",
                          {{"cubemap", {{"cube", paths.cubemap}}},
                           {"volumeSize", {size.x, size.y, size.z}},
                           {"volumeType", tunnel ? "loopedTunnel" : "staticBox"}}}}}}};
}

// The direction is not normalised here: a unit vector such as (0, 1, 0) puts the light at (0, 100,
// 0). The colour's alpha is dropped.
Node SunNode(const Vector3& towards, const Rgba& color) {
    return {.name = "main_light",
            .position = towards * 100.0f,
            .extras = {{"components", {{"StaticLight", {{"color", {color.r, color.g, color.b}}}}}}}};
}

void PlanPlaces(Plan& plan) {
    // The pictures lie in groups, a folder each: places/art/<group>/<picture>.svg.
    const SharedDefinitions shared(plan);
    Pictures pictures;
    for (const Source& file : plan.Take(kArt, ".svg")) {
        const std::string name = WithoutSuffix(file.name, ".svg").substr(kArt.size());
        const auto slash = name.find('/');
        if (slash == std::string::npos) {
            throw std::runtime_error("A place's picture " + file.name + " belongs to no group");
        }
        // Split at the first slash: "port/crane" is picture "crane" of group "port", while
        // "port/big/crane" is picture "big/crane" of that same group.
        pictures[name.substr(0, slash)].emplace_back(name.substr(slash + 1), shared.Resolve(file));
    }
    for (const Source& file : plan.Take("places/", ".json")) {
        const Json source = file.ReadJson();
        const std::string folder = "bundles/" + source.GetString("bundle") + "/";
        // Stems without a suffix, as the scene data refers to them. The job below writes to the
        // same stems with .png and .json added, so the two must change together.
        const PlacePaths paths{folder + "environment", folder + "lighting"};
        std::vector<Source> inputs{file};
        Pictures used;
        if (source.Contains("sheets")) {
            for (const auto& [sheet, groups] : source["sheets"].members()) {
                for (const Json& group : groups) {
                    const auto found = pictures.find(group.AsString());
                    if (found == pictures.end()) {
                        continue;  // Named when the job runs.
                    }
                    // The map holds a group once, even where several sheets name it.
                    used.insert(*found);
                    for (const auto& [name, drawing] : found->second) {
                        std::ranges::copy(drawing.Inputs(), std::back_inserter(inputs));
                    }
                }
            }
        }
        // Everything is captured by value, since the loop's variables and the map of all pictures
        // are gone once planning ends.
        plan.Add({.name = file.name, .inputs = inputs, .bake = [source, folder, paths, used] {
                      PlaceArt art = Build(source, paths, used);
                      // Read from the same lighting that is written out below, so the reflections
                      // and the game share one fog. Each builder must therefore supply a colour of
                      // at least three numbers, a start and an end.
                      const nlohmann::json& fog = art.lighting["fog"];
                      const Fog drawn{.color = {fog["color"][0].get<float>(), fog["color"][1].get<float>(),
                                                fog["color"][2].get<float>(), 1},
                                      .start = fog["start"].get<float>(),
                                      .end = fog["end"].get<float>()};
                      // At the default size of 128 the six faces make a picture 768 by 128 pixels.
                      const Image cube = RenderCube(art.model, art.eye, drawn);
                      return Outputs{{folder + "_main.glb", ToGlb(art.model)},
                                     {folder + "environment.png", cube.ToPng()},
                                     {folder + "lighting.json", art.lighting.dump(1)}};
                  }});
    }
}

}  // namespace Tavro::Bake
