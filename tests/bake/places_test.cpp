#include <gtest/gtest.h>

#include "bake/places/cube_render.h"
#include "bake/places/place_builder.h"

namespace Tavro::Bake {
namespace {

/// A sheet with its white "plain" picture at the left, and a red "sign" on its right half.
Sheets SmallSheets() {
    Sheet sheet{.image = Image(32, 8, Pixel(255, 0, 0, 255))};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            sheet.image.At(x, y) = Pixel(255, 255, 255, 255);
        }
    }
    sheet.patches["plain"] = {{0, 0}, {0.25f, 1}};
    sheet.patches["sign"] = {{0.5f, 0}, {1, 1}};
    Sheet glows{.image = Image(2, 2, Pixel(255, 255, 255, 255))};
    glows.patches["spot"] = {{0, 0}, {1, 1}};
    return {.surfaces = sheet, .glows = glows};
}

PlaceBuilder Builder() {
    return PlaceBuilder([](const Vector3&, const Vector3&) { return Vector3(1); }, 1, SmallSheets());
}

const Mesh& Only(const Model& model, std::string_view material) {
    for (const Node& stretch : model.nodes.front().children) {
        for (const Surface& surface : stretch.surfaces) {
            if (surface.material == material) {
                return surface.mesh;
            }
        }
    }
    throw std::runtime_error("no such surface");
}

TEST(PlaceBuilder, LaysAPictureUprightFacingWhoSeesItsRightGoRight) {
    PlaceBuilder place = Builder();
    // A wall at x = -5 seen from the origin: its right runs along +z.
    place.Panel(Coat::lit, {-5, 0, -1}, {0, 0, 2}, {0, 1, 0}, place.sheets().surfaces["sign"]);
    const Model model = place.Finish("place", {});
    const Mesh& mesh = Only(model, "lit");
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0].normal, Vector3(1, 0, 0));
    EXPECT_EQ(mesh.vertices[0].uv, Vector2(0.5f, 0));  // bottom left
    EXPECT_EQ(mesh.vertices[2].position, Vector3(-5, 1, 1));
    EXPECT_EQ(mesh.vertices[2].uv, Vector2(1, 1));  // top right
    // Wound clockwise as seen from the front.
    const Vector3 a = mesh.vertices[mesh.indices[0]].position;
    const Vector3 b = mesh.vertices[mesh.indices[1]].position;
    const Vector3 c = mesh.vertices[mesh.indices[2]].position;
    EXPECT_GT(dot(cross(b - a, c - a), Vector3(1, 0, 0)), 0);
}

TEST(PlaceBuilder, SurfacesWithoutAPictureReadPlainWhiteAtOnePoint) {
    PlaceBuilder place = Builder();
    place.Box({0, 0, 0}, {1, 1, 1}, Color("#808080"));
    const Model model = place.Finish("place", {});
    const Mesh& mesh = Only(model, "lit");
    for (const Vertex& vertex : mesh.vertices) {
        EXPECT_EQ(vertex.uv, Vector2(0.125f, 0.5f));
    }
}

TEST(CubeRender, ShowsWhatIsAroundThroughTheFogWithGlowsAddedOnTop) {
    PlaceBuilder place = Builder();
    // A red sign ten metres ahead along +z, a grey wall far behind, and a dim spot of light before the sign.
    place.Panel(Coat::lit, {-10, -10, 10}, {20, 0, 0}, {0, 20, 0}, place.sheets().surfaces["sign"]);
    place.Panel(Coat::lit, {500, -500, -400}, {-1000, 0, 0}, {0, 1000, 0}, {}, Color("#808080"));
    place.Glow({0, 0, 9}, {0, 0, -1}, {2, 2}, Rgba(0, 0.1f, 0, 1));
    const Model model = place.Finish("place", {});
    const Fog fog{.color = {0, 0, 1, 1}, .start = 50, .end = 150};
    const Image cube = RenderCube(model, {0, 0, 0}, fog, 16);
    ASSERT_EQ(cube.width(), 96);
    // +z is the fifth face; its middle shows the sign with the glow over it, its corner the sign alone.
    const Pixel middle = cube.At(4 * 16 + 8, 8);
    EXPECT_EQ(middle.r, 255);
    EXPECT_GT(middle.g, 20);
    EXPECT_EQ(cube.At(4 * 16 + 1, 1), Pixel(255, 0, 0, 255));
    // -z, the sixth, looks at the far wall, lost in the fog.
    EXPECT_EQ(cube.At(5 * 16 + 8, 8), Pixel(0, 0, 255, 255));
    // Nothing at all to the sides.
    EXPECT_EQ(cube.At(8, 8), Pixel(0, 0, 0, 255));
    EXPECT_EQ(RenderCube(model, {0, 0, 0}, fog, 16).ToPng(), cube.ToPng());
}

}  // namespace
}  // namespace Tavro::Bake
