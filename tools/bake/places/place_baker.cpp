#include "bake/places/place_baker.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "bake/image/image.h"
#include "bake/places/places.h"

namespace Tavro::Bake {
namespace {

constexpr int kCubeFace = 128;

/// Six faces side by side: +x, -x, +y, -y, +z, -z, each as a camera in the middle sees it with y up (-z up
/// for +y, +z for -y).
Image CubeMap(const std::function<Rgba(const Vector3&)>& surroundings) {
    Image cube(kCubeFace * 6, kCubeFace);
    for (int face = 0; face < 6; ++face) {
        for (int y = 0; y < kCubeFace; ++y) {
            for (int x = 0; x < kCubeFace; ++x) {
                const float u = (static_cast<float>(x) + 0.5f) / kCubeFace * 2 - 1;
                const float v = 1 - (static_cast<float>(y) + 0.5f) / kCubeFace * 2;
                static constexpr auto kFaces = std::array<Vector3 (*)(float, float), 6>{
                    [](float a, float b) { return Vector3(1, b, -a); },
                    [](float a, float b) { return Vector3(-1, b, a); },
                    [](float a, float b) { return Vector3(a, 1, -b); },
                    [](float a, float b) { return Vector3(a, -1, b); },
                    [](float a, float b) { return Vector3(a, b, 1); },
                    [](float a, float b) { return Vector3(-a, b, -1); },
                };
                const Rgba color = glm::clamp(surroundings(normalize(kFaces[face](u, v))), 0.0f, 1.0f);
                cube.At(face * kCubeFace + x, y) = Pixel(Vector4(Vector3(color), 1) * 255.0f + 0.5f);
            }
        }
    }
    return cube;
}

PlaceArt Build(const Json& source, const PlacePaths& paths) {
    const std::string kind = source.GetString("kind");
    if (kind == "garage") {
        return BuildGarage(source, paths);
    }
    if (kind == "showroom") {
        return BuildShowroom(source, paths);
    }
    if (kind == "port" || kind == "city") {
        return BuildArena(source, paths);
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

Node SunNode(const Vector3& towards, const Rgba& color) {
    return {.name = "main_light",
            .position = towards * 100.0f,
            .extras = {{"components", {{"StaticLight", {{"color", {color.r, color.g, color.b}}}}}}}};
}

void PlanPlaces(Plan& plan) {
    for (const Source& file : plan.Take("places/", ".json")) {
        const Json source = file.ReadJson();
        const std::string folder = "bundles/" + source.GetString("bundle") + "/";
        const PlacePaths paths{folder + "environment", folder + "lighting"};
        plan.Add({.name = file.name, .inputs = {file}, .bake = [source, folder, paths] {
                      PlaceArt art = Build(source, paths);
                      return Outputs{{folder + "_main.glb", ToGlb(art.model)},
                                     {folder + "environment.png", CubeMap(art.surroundings).ToPng()},
                                     {folder + "lighting.json", art.lighting.dump(1)}};
                  }});
    }
}

}  // namespace Tavro::Bake
