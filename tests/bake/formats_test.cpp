/*
 * Checks the baker's meshes, model files, pictures and sounds through small inputs whose results
 * can be worked out by hand. One square sign serves the mesh, model and picture tests, since its
 * facing and corner order show a mistake in handedness or winding. The model is written and read
 * back, with the written bytes checked as well, because two mistakes that cancel out would pass a
 * round trip alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/mesh/model.h"
#include "bake/sheets/studio.h"
#include "bake/sound/wav.h"

namespace Tavro::Bake {
namespace {

using namespace std::string_literals;

/// Faces -z, to the right of the origin.
Mesh Sign() {
    // Two rows of two, the lower first: vertex 3 is the upper corner at (2, 1, 0) with texture
    // coordinates (1, 1), which the tests below rely on.
    const Vertex grid[] = {{{1, 0, 0}}, {{2, 0, 0}}, {{1, 1, 0}, {}, {0, 1}}, {{2, 1, 0}, {}, {1, 1}}};
    Mesh mesh;
    mesh.AddGrid(grid, 2);
    return mesh;
}

TEST(Mesh, MirroredCopyStillFacesOutward) {
    glm::mat4 mirror(1);
    // Negating one axis turns the winding over, so `Append` has to reverse the triangles as well
    // as carry the normals across.
    mirror[0][0] = -1;
    Mesh mesh;
    mesh.Append(Sign(), mirror);
    EXPECT_EQ(mesh.vertices[0].normal, Vector3(0, 0, -1));
    // Works the normals out again from the triangles, so this second check tests the winding,
    // where the first tested only the copied normals.
    mesh.ComputeNormals();
    EXPECT_EQ(mesh.vertices[0].normal, Vector3(0, 0, -1));
}

TEST(Glb, IsRightHandedInTheFileAndReadsBackAsItWas) {
    const Node sign{
        .name = "sign", .position = {3, 0, 0}, .surfaces = {{"tin", Sign()}}, .extras = {{"tag", "Lit"}}};
    Model model{.nodes = {{.name = "root", .children = {sign}}},
                .materials = {{.name = "tin", .texture = Image(2, 2, {9, 8, 7, 255})}}};
    const std::string bytes = ToGlb(model);
    // The file negates x: the node's 3 is written as -3.0, and reading turns it back.
    EXPECT_THAT(bytes, testing::HasSubstr(R"("translation":[-3.0,0.0,0.0])"));
    EXPECT_THAT(bytes, testing::HasSubstr(R"("extras":{"tag":"Lit"})"));
    EXPECT_THAT(bytes, testing::Not(testing::HasSubstr("TEXCOORD_1"))) << "no second picture was given";

    const Model read = FromGlb(bytes);
    const Mesh& mesh = read.nodes.at(0).children.at(0).surfaces.at(0).mesh;
    EXPECT_EQ(mesh.indices, Sign().indices);
    EXPECT_EQ(mesh.vertices.at(3).position, Vector3(2, 1, 0));
    EXPECT_EQ(mesh.vertices.at(3).uv, Vector2(1, 1));
    EXPECT_EQ(read.materials.at(0).texture.value().At(1, 1), Pixel(9, 8, 7, 255));
    EXPECT_EQ(mesh.vertices.at(3).uv2, Vector2(0)) << "a file without a second picture has none";

    // A second picture's place, turned over in v as the first is.
    model.nodes[0].children[0].surfaces[0].mesh.vertices[3].uv2 = {0.25f, 0.75f};
    const std::string withSecondBytes = ToGlb(model);
    // In the file, v runs up from the picture's bottom: (0.25, 0.25) at the corner, (0, 1) elsewhere.
    EXPECT_THAT(withSecondBytes, testing::HasSubstr(R"("max":[0.25,1.0],"min":[0.0,0.25])"));
    const Model second = FromGlb(withSecondBytes);
    const Mesh& withSecond = second.nodes.at(0).children.at(0).surfaces.at(0).mesh;
    EXPECT_EQ(withSecond.vertices.at(3).uv2, Vector2(0.25f, 0.75f));
    EXPECT_EQ(withSecond.vertices.at(3).uv, Vector2(1, 1));
    EXPECT_EQ(withSecond.vertices.at(0).uv2, Vector2(0));

    // The sign still names "tin", which no material now answers to, so writing must fail.
    model.materials.clear();
    EXPECT_THROW(ToGlb(model), std::runtime_error);
}

TEST(Studio, ShowsFrontFacesOnly) {
    const Material green{.color = {0, 1, 0, 1}};
    const PlacedMesh meshes[] = {{Sign(), &green}};
    // The sign faces -z: it shows from an angle of 180, while from 0 its back is left out and the
    // pixel stays transparent.
    EXPECT_GT(Photograph(meshes, 180, 0, 16).At(8, 4).g, 128);
    EXPECT_EQ(Photograph(meshes, 0, 0, 16).At(8, 4).a, 0);
}

TEST(Wav, HoldsSixteenBitSamplesAndRefusesToClip) {
    // Full scale is 32767 both ways: 1 becomes 7FFF and -1 becomes 8001, low byte first. The `s`
    // suffix keeps the text whole past its zero bytes.
    EXPECT_EQ(
        ToWav({.sampleRate = 256, .channels = 2, .samples = {1, -1}}),
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\0\1\0\0\0\4\0\0\4\0\x10\0data\4\0\0\0\xFF\x7F\1\x80"s);
    EXPECT_THROW(ToWav({.samples = {1.01f}}), std::runtime_error);
}

}  // namespace
}  // namespace Tavro::Bake
