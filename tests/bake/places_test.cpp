#include "bake/places/places.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

// A triangle goes with the plain ones only when all its corners lie on the white texel; each mesh keeps just
// the vertices that its triangles use, and the triangles their order.
TEST(PlaceBuilder, TakesThePlainTrianglesApartFromThoseWithAPicture) {
    const Vector2 plain(0.125f, 0.5f);
    Mesh mesh;
    for (const Vector2& uv :
         {plain, plain, plain, Vector2(0.75f, 0.5f), plain, Vector2(0.5f, 0), Vector2(1)}) {
        mesh.vertices.push_back(
            {Vector3(static_cast<float>(mesh.vertices.size()), 0, 0), {0, 1, 0}, uv, kWhite});
    }
    // All plain; one corner with a picture; plain again, sharing two corners with the first; all picture.
    mesh.indices = {0, 1, 2, 1, 2, 3, 2, 1, 4, 5, 6, 3};
    const Mesh taken = TakePlain(mesh, plain);
    const auto xs = [](const Mesh& m) {
        std::vector<float> at;
        for (const std::uint32_t index : m.indices) {
            at.push_back(m.vertices[index].position.x);
        }
        return at;
    };
    EXPECT_EQ(xs(taken), (std::vector<float>{0, 1, 2, 2, 1, 4}));
    EXPECT_EQ(taken.vertices.size(), 4u);
    EXPECT_EQ(xs(mesh), (std::vector<float>{1, 2, 3, 5, 6, 3}));
    EXPECT_EQ(mesh.vertices.size(), 5u);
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

/// A picture read as the rasteriser's bilinear filter reads it, clamped at its edges, with v = 0 at the
/// bottom.
Vector3 Filtered(const Image& picture, Vector2 uv) {
    const Vector2 at = uv * Vector2(picture.width(), picture.height()) - 0.5f;
    const Vector2 base = glm::floor(at);
    const Vector2 weight = at - base;
    const auto texel = [&](int x, int y) {
        x = std::clamp(x, 0, picture.width() - 1);
        y = std::clamp(y, 0, picture.height() - 1);
        const Pixel pixel = picture.At(x, picture.height() - 1 - y);
        return Vector4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f;
    };
    const int x = static_cast<int>(base.x);
    const int y = static_cast<int>(base.y);
    const Vector4 value = glm::mix(glm::mix(texel(x, y), texel(x + 1, y), weight.x),
                                   glm::mix(texel(x, y + 1), texel(x + 1, y + 1), weight.x), weight.y);
    return Vector3(value) * value.a;
}

TEST(PlaceBuilder, LaysGlowsOnAFloorAsOneLayerThatAddsWhatEachWouldHave) {
    Image spot;
    for (auto& [name, picture] : GlowPictures()) {
        if (name == "spot") {
            spot = std::move(picture);
        }
    }
    // Two that overlap, one of them tinted and off the middle, on a floor 6 by 4 metres.
    const std::array<FloorGlow, 2> glows{
        FloorGlow{{-0.5f, 0.005f, 0.3f}, {2.0f, 3.0f}, Rgba(0.1f, 0.08f, 0.05f, 1)},
        FloorGlow{{1.0f, 0.006f, -0.4f}, {4.0f, 2.5f}, Rgba(0.02f, 0.06f, 0.09f, 1)}};
    const Vector2 low(-3, -2);
    const Vector2 high(3, 2);
    const FloorLayer layer = LayFloorGlows(glows, low, high, 0.007f);
    ASSERT_FALSE(layer.mesh.indices.empty());
    const Mesh& mesh = layer.mesh;
    for (const Vertex& vertex : mesh.vertices) {
        EXPECT_EQ(vertex.position.y, 0.007f);
        EXPECT_EQ(vertex.color, mesh.vertices.front().color);
    }
    // The pieces are squares along the axes, so their texture coordinates run straight along x and z.
    const Vertex& first = mesh.vertices.front();
    const Vertex& opposite = mesh.vertices[2];
    const Vector2 perMetre = (opposite.uv - first.uv) / (Vector2(opposite.position.x, opposite.position.z) -
                                                         Vector2(first.position.x, first.position.z));
    for (float z = low.y + 0.05f; z < high.y; z += 0.13f) {
        for (float x = low.x + 0.05f; x < high.x; x += 0.11f) {
            Vector3 expected(0);
            for (const FloorGlow& glow : glows) {
                // As `RoundGlow` maps the spot: its width along +x and its height along -z.
                const Vector2 fraction = Vector2(x - glow.centre.x, glow.centre.z - z) / glow.size + 0.5f;
                expected += glm::min(Vector3(glow.color) * 2.5f, 1.0f) * Filtered(spot, fraction);
            }
            SCOPED_TRACE(testing::Message() << x << ", " << z);
            bool covered = false;
            for (std::size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
                const Vector3 a = mesh.vertices[i].position;
                const Vector3 c = mesh.vertices[i + 2].position;
                covered = covered || (x >= glm::min(a.x, c.x) && x <= glm::max(a.x, c.x) &&
                                      z >= glm::min(a.z, c.z) && z <= glm::max(a.z, c.z));
            }
            if (!covered) {
                EXPECT_LT(glm::max(expected.r, glm::max(expected.g, expected.b)), 0.5f / 255);
                continue;
            }
            const Vector2 uv =
                first.uv + (Vector2(x, z) - Vector2(first.position.x, first.position.z)) * perMetre;
            const Vector3 drawn = Filtered(layer.picture, uv) * Vector3(first.color);
            for (int channel = 0; channel < 3; ++channel) {
                EXPECT_NEAR(drawn[channel], expected[channel], 1.5f / 255) << channel;
            }
        }
    }
    // Glows too dim to show lay nothing.
    const std::array<FloorGlow, 1> faint{FloorGlow{{0, 0, 0}, {1, 1}, Rgba(0.0001f, 0.0001f, 0.0001f, 1)}};
    EXPECT_TRUE(LayFloorGlows(faint, low, high, 0).mesh.indices.empty());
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
    // Light that another material adds, one and one, is added as the glows' is.
    Model renamed = model;
    for (Material& material : renamed.materials) {
        material.name = material.name == "glow" ? "halo" : material.name;
    }
    for (Node& stretch : renamed.nodes.front().children) {
        for (Surface& surface : stretch.surfaces) {
            surface.material = surface.material == "glow" ? "halo" : surface.material;
        }
    }
    EXPECT_EQ(RenderCube(renamed, {0, 0, 0}, fog, 16).ToPng(), cube.ToPng());
}

TEST(Showroom, ItsWallsReadOnlyTheirOwnPicture) {
    // Each picture in a band of its own, so that a wall reading past the end of its own shows.
    Sheets sheets = SmallSheets();
    constexpr float kWallLow = 0.25f;
    constexpr float kWallHigh = 0.5f;
    sheets.surfaces.patches["wall"] = {{kWallLow, 0}, {kWallHigh, 1}};
    for (const char* name :
         {"floor", "plinth", "backdrop", "banner", "lightbox", "lightbox_car", "card", "plinth_block"}) {
        sheets.surfaces.patches[name] = {{0.5f, 0}, {1, 1}};
    }
    sheets.glows.patches["panel"] = {{0, 0}, {1, 1}};
    const PlaceArt art = BuildShowroom(Json::Parse(R"({"seed": 5})"), {"cube", "light"}, std::move(sheets));
    // The room runs from (-9, -14) to (10, 25); its walls are the faces that lie on those lines and face in.
    const auto onAWall = [](const Vertex& v) {
        return (v.position.x == -9 && v.normal.x > 0.99f) || (v.position.x == 10 && v.normal.x < -0.99f) ||
               (v.position.z == -14 && v.normal.z > 0.99f) || (v.position.z == 25 && v.normal.z < -0.99f);
    };
    int walls = 0;
    for (const Node& stretch : art.model.nodes.front().children) {
        for (const Surface& surface : stretch.surfaces) {
            if (surface.material != "lit") {
                continue;
            }
            for (const Vertex& vertex : surface.mesh.vertices) {
                if (onAWall(vertex)) {
                    ++walls;
                    EXPECT_GE(vertex.uv.x, kWallLow - 1e-4f)
                        << vertex.position.x << ", " << vertex.position.z;
                    EXPECT_LE(vertex.uv.x, kWallHigh + 1e-4f)
                        << vertex.position.x << ", " << vertex.position.z;
                }
            }
        }
    }
    EXPECT_GT(walls, 100);
}

// The road's picture as a passing camera sees it: a bright row of one column spreads over three tenths of
// the picture's height about itself, wrapping round its top as the road repeats, its light kept; the column
// beside it stays dark.
TEST(SmearAlongV, SpreadsAColumnAlongItselfAndWrapsRound) {
    Image picture(2, 10, Pixel(0, 0, 0, 255));
    picture.At(0, 0) = Pixel(200, 100, 50, 255);
    const Image smeared = SmearAlongV(picture, 0.3f);
    for (const int y : {9, 0, 1}) {
        EXPECT_EQ(smeared.At(0, y), Pixel(67, 33, 17, 255)) << y;
    }
    for (const int y : {2, 7, 8}) {
        EXPECT_EQ(smeared.At(0, y), Pixel(0, 0, 0, 255)) << y;
    }
    for (int y = 0; y < 10; ++y) {
        EXPECT_EQ(smeared.At(1, y), Pixel(0, 0, 0, 255)) << y;
    }
}

}  // namespace
}  // namespace Tavro::Bake
