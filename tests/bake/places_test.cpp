#include <glm/geometric.hpp>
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

/// Whether `p` lies in one of the mesh's triangles, all of them in the plane z = 0.
bool Covers(const Mesh& mesh, Vector2 p) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a(mesh.vertices[mesh.indices[i]].position);
        const Vector2 b(mesh.vertices[mesh.indices[i + 1]].position);
        const Vector2 c(mesh.vertices[mesh.indices[i + 2]].position);
        const auto side = [&](Vector2 from, Vector2 to) {
            return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
        };
        const float ab = side(a, b);
        const float bc = side(b, c);
        const float ca = side(c, a);
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) {
            return true;
        }
    }
    return false;
}

float Area(const Mesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]].position;
        const Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector3 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += glm::length(cross(b - a, c - a)) / 2;
    }
    return area;
}

TEST(PlaceBuilder, CutsARoundGlowToWhereItsLightShowsAndMapsItsSpotAsTheSquareDoes) {
    Sheets sheets = SmallSheets();
    for (auto& [name, picture] : GlowPictures()) {
        if (name == "spot") {
            sheets.glows = {.image = std::move(picture), .patches = {{"spot", {{0, 0}, {1, 1}}}}};
        }
    }
    const Image& spot = sheets.glows.image;
    // A glow four metres by two, facing +z at the origin, so that its side runs along +x and its up along +y.
    const Vector2 size(4, 2);
    for (const float strength : {0.02f, 0.2f, 1.0f}) {
        SCOPED_TRACE(strength);
        PlaceBuilder place([](const Vector3&, const Vector3&) { return Vector3(1); }, 1, sheets);
        place.RoundGlow({0, 0, 0}, {0, 0, 1}, size, Rgba(strength, strength / 2, 0, 1));
        const Model model = place.Finish("place", {});
        const Mesh& mesh = Only(model, "glow");
        // As strong as the square that `Glow` draws.
        const Rgba expected(glm::min(Vector3(strength, strength / 2, 0) * 2.5f, 1.0f), 1);
        EXPECT_EQ(mesh.vertices.front().color, expected);
        const float brightest = expected.r;
        for (const Vertex& vertex : mesh.vertices) {
            EXPECT_NEAR(vertex.uv.x, vertex.position.x / size.x + 0.5f, 1e-6f);
            EXPECT_NEAR(vertex.uv.y, vertex.position.y / size.y + 0.5f, 1e-6f);
        }
        // Every texel that adds half a step or more to a channel is drawn.
        for (int y = 0; y < spot.height(); ++y) {
            for (int x = 0; x < spot.width(); ++x) {
                if (brightest * spot.At(x, y).a < 0.5f) {
                    continue;
                }
                const Vector2 centre = (Vector2(x, y) + 0.5f) / Vector2(spot.width(), spot.height());
                EXPECT_TRUE(Covers(mesh, (centre - 0.5f) * size)) << x << ", " << y;
            }
        }
        // A dim glow blends over much less than its square.
        EXPECT_LT(Area(mesh), (strength < 0.1f ? 0.6f : 0.9f) * size.x * size.y);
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
