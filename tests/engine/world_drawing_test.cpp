#include <tuple>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "tests/engine/support/drawing_test.h"

namespace YarroSDK::Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WorldDrawingTest : public DrawingTest {
protected:
    /// A world shader whose fragments have the colour of an expression.
    void AddShader(const std::string& name, const std::string& declarations, const std::string& color) {
        AddAsset("shaders/" + name + ".glsl", R"(#include "include/world.glsl"
            #ifdef VERTEX
            void main() { gl_Position = ClipPosition(WorldPosition(aPosition)); }
            #else
            )" + declarations + "\nvoid main() { Output(" +
                                                  color + "); }\n#endif\n");
    }

    testing::AssertionResult MiddleShows(Rgba color) { return Shows(Picture(), kMiddle, kMiddle, color); }

    /// The square that `AddSquare` draws, as a shape.
    static Shape UnitSquare() {
        Shape quad = Shape::Quad();
        quad.x = {-0.5f, 0.5f};
        quad.y = {0.5f, -0.5f};
        quad.placed = true;
        return quad;
    }

    Ref<Camera> camera_ = AddWorldCamera();
};

TEST_F(WorldDrawingTest, XIsRightYIsUpAndTheNearHidesTheFar) {
    MaterialOf(AddSquare({0, 0, 1}, kWhite)).SetMainTexture(Quadrants());
    AddSquare({1, 1, 2}, {1, 1, 0, 1});
    AddSquare({0, 0, -1}, kWhite);
    AddSquare({9, 0, 1}, kWhite);

    const std::uint64_t callsBefore = Graphics::drawCalls();
    const std::uint64_t trianglesBefore = Graphics::triangles();
    const Image picture = Picture();
    EXPECT_EQ(Graphics::drawCalls() - callsBefore, 2u);
    EXPECT_EQ(Graphics::triangles() - trianglesBefore, 4u);
    EXPECT_TRUE(Shows(picture, 17, 17, kRed));
    EXPECT_TRUE(Shows(picture, 46, 17, kGreen));
    EXPECT_TRUE(Shows(picture, 50, 12, {1, 1, 0, 1}));
}

// A view framed for a wide screen keeps its width on a squarer one, and its height on a wider one.
TEST_F(WorldDrawingTest, AViewFramedForAWideScreenKeepsItsSidesOnASquarerOne) {
    camera_->fieldOfView = 50;
    const auto scales = [&](int width, int height) {
        camera_->pixelRect = PixelRect{0, 0, width, height};
        const Matrix4 projection = camera_->projection();
        return Vector2(projection[0][0], projection[1][1]);
    };
    const Vector2 plain = scales(800, 600);
    camera_->framedAspect = 16.0f / 9.0f;
    const Vector2 wide = scales(1600, 900);
    const Vector2 square = scales(800, 600);
    EXPECT_NEAR(square.x, wide.x, 1e-5f);
    EXPECT_LT(square.x, plain.x);
    EXPECT_NEAR(scales(2100, 900).y, wide.y, 1e-5f);
    camera_->framedAspect.reset();
    EXPECT_NEAR(scales(800, 600).y, wide.y, 1e-5f);
}

TEST_F(WorldDrawingTest, BackFacesAreCulledAndMirroredFrontsAreNot) {
    const Ref<Node> square = AddSquare({0, 0, 1}, kRed);
    square->SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(MiddleShows(kRed));
    square->SetLocalRotation(EulerRotation({0, 180, 0}));
    EXPECT_TRUE(MiddleShows(kBlack));
    MaterialOf(square).SetCull(CullMode::off);
    EXPECT_TRUE(MiddleShows(kRed));
}

TEST_F(WorldDrawingTest, BlendedSurfacesDrawFarToNearAndMaterialByMaterial) {
    const auto blended = [](Rgba color, Blend blend) {
        Ref<Material> material = Make<Material>("Engine/Unlit");
        material->SetColor(color);
        material->SetBlend(blend);
        material->SetRenderQueue(RenderQueue::kTransparent);
        return material;
    };
    const Blend over{BlendFactor::srcAlpha, BlendFactor::oneMinusSrcAlpha};
    const Blend multiply{BlendFactor::dstColor, BlendFactor::zero};
    const Blend add{BlendFactor::one, BlendFactor::one};
    AddSquare({0, 0, 1}, {})
        ->renderer()
        ->SetMaterials({blended(Rgba(0.5f), multiply), blended({0, 1, 0, 0.5f}, add)});
    AddSquare({0, 0, 2}, {})->renderer()->SetMaterial(blended({1, 0, 0, 0.5f}, over));
    AddSquare({0, 0, 3}, kBlue);

    EXPECT_TRUE(MiddleShows({0.25f, 0.5f, 0.25f, 1}));
}

TEST_F(WorldDrawingTest, AnOverlayKeepsThePictureOfTheCamerasBeforeIt) {
    const Ref<Camera> interface = AddPixelCamera();
    interface->cullingMask = 1 << 20;
    interface->overlay = true;
    camera_->cullingMask = 1;
    camera_->depth = -1;
    AddSquare({0, 0, 1}, kRed);
    AddRect({0, 0}, {kSide, kSide}, {0, 0, 1, 0.5f})->SetLayer(20);
    EXPECT_TRUE(MiddleShows({0.5f, 0, 0.5f, 1}));

    camera_->node().SetActive(false);
    EXPECT_TRUE(MiddleShows({0, 0, 0.5f, 1}));

    runtime().ResizeWindow(100, 40);
    EXPECT_TRUE(Shows(Picture(), 99, 39, {0, 0, 0.5f, 1}));
}

TEST_F(WorldDrawingTest, MultisamplingSoftensSlantedEdges) {
    AddSquare({0, 0, 1}, kWhite)->SetLocalRotation(AngleAxis(20, kForward));
    EXPECT_GT(CountPixels(Picture(), {0.5f, 0.5f, 0.5f, 1}, 0.3f), 40);
    Graphics::SetMultisampling(1);
    EXPECT_EQ(CountPixels(Picture(), {0.5f, 0.5f, 0.5f, 1}, 0.3f), 0);
}

TEST_F(WorldDrawingTest, FogAndAmbientLightComeFromTheSceneUnlessABlockReplacesThem) {
    const Ref<Node> square = AddSquare({0, 0, 2}, kWhite);
    MaterialOf(square).EnableKeyword("AMBIENT_LIGHT");
    // The square's normal is -z, which the third term weighs.
    Scene::lighting().probes = {{{}, {Vector3(0.5f, 0, 0), Vector3(1), Vector3(-0.5f, 0, 0)}}};
    EXPECT_TRUE(MiddleShows(kRed));

    Scene::lighting().fog = {kBlue, 1, 5};
    EXPECT_TRUE(MiddleShows({0.75f, 0, 0.25f, 1}));

    const Ref<PropertyBlock> studio = Make<PropertyBlock>();
    studio->probe = {Vector3(0, 1, 0)};
    studio->properties.Set("_FogColor", kTransparent);
    square->renderer()->SetPropertyBlock(studio);
    EXPECT_TRUE(MiddleShows(kGreen));
}

TEST_F(WorldDrawingTest, AMaterialGoesBeforeGlobalsAndGlobalsBeforeDefaults) {
    AddShader("Probe",
              "#pragma keywords DIM\n#pragma default _Tint 1 0 0 1\nuniform vec4 _Tint;\n"
              "#ifdef DIM\nconst float gain = 0.5;\n#else\nconst float gain = 1.0;\n#endif",
              "_Tint * gain");
    Material& material = MaterialOf(AddSquare({0, 0, 1}, kWhite, "Probe"));
    EXPECT_TRUE(MiddleShows(kRed));
    Shader::SetGlobalVector("_Tint", kGreen);
    EXPECT_TRUE(MiddleShows(kGreen));
    material.SetColor("_Tint", kBlue);
    Shader::SetGlobalKeyword("DIM", true);
    EXPECT_TRUE(MiddleShows({0, 0, 0.5f, 1}));
}

TEST_F(WorldDrawingTest, ACubesFacesStandAsACameraAtItsCentreSeesThem) {
    Image strip(12, 2, kBlack);
    strip.SetPixel(0, 1, kRed);
    strip.SetPixel(5, 0, kGreen);
    strip.SetPixel(9, 1, kBlue);
    const Ref<Texture> cube = Texture::Cube(strip);
    cube->SetFilter(FilterMode::point);
    AddShader("Sky", "uniform samplerCube _Cube;\nuniform vec3 _Way;", "texture(_Cube, _Way)");
    Material& sky = MaterialOf(AddSquare({0, 0, 1}, kWhite, "Sky"));
    sky.SetTexture("_Cube", cube);

    const std::pair<Vector3, Rgba> cases[] = {{{2, 1, 1}, kRed}, {{1, 2, 1}, kGreen}, {{1, 1, 2}, kBlue}};
    for (const auto& [way, color] : cases) {
        sky.SetVector("_Way", {way, 0});
        EXPECT_TRUE(MiddleShows(color));
    }
    EXPECT_THROW(Texture::Cube(Image(8, 2)), std::runtime_error);
}

TEST_F(WorldDrawingTest, AnIconKeepsItsTransparencyThroughABlitAndAPngFile) {
    AddSquare({0.5f, 0.5f, 1}, kRed);
    const Ref<RenderTexture> large = RenderTexture::GetTemporary(32, 32, {.depth = true});
    camera_->enabled = false;
    camera_->background = {0, 0, 1, 0};
    camera_->target = large;
    camera_->Render();
    const Ref<RenderTexture> icon = Make<RenderTexture>(16, 16);
    Graphics::Blit(*large, *icon);

    const Image read = Image::FromPng(icon->ReadPixels().ToPng());
    EXPECT_TRUE(Shows(read, 15, 0, kRed));
    EXPECT_EQ(CountPixels(read, {0, 0, 1, 0}), 192);
    EXPECT_THROW(Image::FromPng(read.ToPng().substr(0, 40)), std::runtime_error);
    // A chunk after the header that claims two gigabytes of a file of a few hundred bytes.
    std::string claiming = read.ToPng();
    claiming.insert(33, std::string("\x7a\x70\x00\x11IDAT", 8));
    try {
        Image::FromPng(claiming);
        ADD_FAILURE() << "a chunk that claims more than the file holds was read";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("run past its end"));
    }

    RenderTexture::ReleaseTemporary(large);
    EXPECT_NE(RenderTexture::GetTemporary(32, 32).get(), large.get());
    EXPECT_EQ(RenderTexture::GetTemporary(32, 32, {.depth = true}).get(), large.get());
    EXPECT_NE(RenderTexture::GetTemporary(32, 32, {.depth = true}).get(), large.get());
}

TEST_F(WorldDrawingTest, AMeshShowsEachChangeAndIsSkippedWhileAnIndexIsWrong) {
    Mesh& mesh = *AddSquare({0, 0, 1}, kWhite)->GetComponent<MeshRenderer>()->mesh();
    EXPECT_TRUE(MiddleShows(kWhite));
    mesh.Edit().colors.assign(4, kGreen);
    EXPECT_TRUE(MiddleShows(kGreen));
    mesh.Edit().indices.back() = 4;
    EXPECT_TRUE(MiddleShows(kBlack));
}

// The world draws meshes only: a renderer that holds a shape makes a mesh of it, its geometry from then on.
TEST_F(WorldDrawingTest, AShapeIsDrawnAsAMeshMadeOfIt) {
    MeshRenderer& renderer = *AddSquare({0, 0, 1}, kWhite)->GetComponent<MeshRenderer>();
    renderer.SetShape(UnitSquare());
    EXPECT_TRUE(MiddleShows(kWhite));
    EXPECT_EQ(renderer.shape(), nullptr);
    renderer.mesh()->Edit().colors.assign(4, kGreen);
    EXPECT_TRUE(MiddleShows(kGreen));
}

// Beside a shape the mesh is only room: a copy that shared it would be drawn with whatever the original
// made of it.
TEST_F(WorldDrawingTest, ACopyOfAShapeMakesAMeshOfItsOwn) {
    const Ref<Node> original = AddSquare({0, 0, 1}, kWhite);
    MeshRenderer& renderer = *original->GetComponent<MeshRenderer>();
    renderer.SetShape(UnitSquare());
    MeshRenderer& copy = *original->Instantiate()->GetComponent<MeshRenderer>();
    ASSERT_NE(copy.shape(), nullptr);
    renderer.mesh()->Edit().colors.assign(4, kGreen);
    original->SetActive(false);
    EXPECT_TRUE(MiddleShows(kWhite));
    EXPECT_NE(copy.mesh(), renderer.mesh());
}

TEST_F(WorldDrawingTest, AFrameIsDrawnAgainOnlyWhenWhatItShowsChanges) {
    const Ref<Node> square = AddSquare({0, 0, 1}, kWhite);
    const Ref<Texture> texture = Make<Texture>(Image(1, 1, kRed));
    MaterialOf(square).SetMainTexture(texture);
    EXPECT_TRUE(MiddleShows(kRed));
    const auto drawsAgain = [&] {
        const std::uint64_t before = Graphics::drawCalls();
        Picture();
        return Graphics::drawCalls() != before;
    };
    EXPECT_FALSE(drawsAgain());

    texture->SetImage(Image(1, 1, kGreen));
    EXPECT_TRUE(MiddleShows(kGreen));
    const Ref<RenderTexture> drawn = Make<RenderTexture>(2, 2);
    MaterialOf(square).SetMainTexture(drawn);
    Graphics::Blit(*Make<Texture>(Image(1, 1, kBlue)), *drawn);
    EXPECT_TRUE(MiddleShows(kBlue));
    camera_->node().SetPosition({0.6f, 0, 0});
    EXPECT_TRUE(MiddleShows(kBlack));
    EXPECT_FALSE(drawsAgain());

    // What a shader reads of the clock changes in every frame.
    AddShader("Clock", "uniform float _Time;", "vec4(fract(_Time), 0, 0, 1)");
    AddSquare({0.6f, 0, 1}, kWhite, "Clock");
    EXPECT_TRUE(drawsAgain());
    EXPECT_TRUE(drawsAgain());
}

TEST_F(WorldDrawingTest, ABackgroundDrawsBehindTheOpaqueButUnderWhatBlends) {
    const Ref<Node> sky = AddSquare({0, 0, 5}, kBlue);
    sky->SetLocalScale({20, 20, 1});
    MaterialOf(sky).SetRenderQueue(1900);
    AddSquare({0.5f, 0, 1}, kRed);
    const Ref<Node> haze = AddSquare({-0.5f, 0, 1}, {0, 1, 0, 0.5f});
    MaterialOf(haze).SetBlend({BlendFactor::srcAlpha, BlendFactor::oneMinusSrcAlpha});
    MaterialOf(haze).SetRenderQueue(2100);
    const Image picture = Picture();
    EXPECT_TRUE(Shows(picture, 48, kMiddle, kRed));
    EXPECT_TRUE(Shows(picture, 16, kMiddle, {0, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Shows(picture, kMiddle, 4, kBlue));
}

// A large mesh is drawn only where it is in view, in the order of its triangles: the later of two that lie on
// one another still shows.
TEST_F(WorldDrawingTest, ALargeMeshDrawsWhatIsInViewInItsOwnOrder) {
    const Ref<Node> node = AddSquare({0, 0, 1}, kWhite);
    MeshData& data = node->GetComponent<MeshRenderer>()->mesh()->Edit();
    data.Clear();
    const auto addSquare = [&](Vector3 center, Rgba color) {
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        for (const Vector2& corner :
             {Vector2(-0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.5f, -0.5f), Vector2(-0.5f, -0.5f)}) {
            data.positions.push_back(center + Vector3(corner, 0));
            data.colors.push_back(color);
        }
        data.AddQuadIndices(first);
    };
    addSquare({0, 0, 0}, kGreen);
    for (int far = 0; far < static_cast<int>(Mesh::kTrianglesToCut); ++far) {
        addSquare({100 + far, 0, 0}, kBlue);
    }
    addSquare({0, 0, 0}, kRed);
    EXPECT_TRUE(MiddleShows(kRed));
}

// Out of view or hidden, a surface whose program and blending the device has not drawn with yet is drawn
// once, leaving no pixel, so that the device has built its code by the time the surface shows.
TEST_F(WorldDrawingTest, WhatIsOutOfViewOrHiddenIsPreparedForOnceAndLeavesNoPixel) {
    AddShader("Green", "", "vec4(0, 1, 0, 1)");
    AddShader("Blue", "", "vec4(0, 0, 1, 1)");
    const Ref<Node> shown = AddSquare({0, 0, 1}, kRed);
    AddSquare({9, 0, 1}, kWhite, "Green");
    AddSquare({-9, 0, 1}, kWhite);
    const Ref<Node> hidden = AddSquare({0, 0, 0.5f}, kWhite, "Blue");
    hidden->SetActive(false);
    Ref<Material> added = Make<Material>("Engine/Unlit");
    added->SetBlend({BlendFactor::one, BlendFactor::one});
    added->SetRenderQueue(RenderQueue::kTransparent);
    AddSquare({0, 9, 1}, {})->renderer()->SetMaterial(added);

    const auto drawsShowing = [&](Rgba color) {
        const std::uint64_t before = Graphics::drawCalls();
        EXPECT_TRUE(MiddleShows(color));
        return Graphics::drawCalls() - before;
    };
    // The red square, then the green program, the blue one under the hidden node, and the added blending; the
    // white square out of view takes the red one's program and blending.
    EXPECT_EQ(drawsShowing(kRed), 4u);
    MaterialOf(shown).SetColor(kGreen);
    EXPECT_EQ(drawsShowing(kGreen), 1u);
    hidden->SetActive(true);
    EXPECT_EQ(drawsShowing(kBlue), 2u);
}

// Makes the square's mesh a large one: runs of squares nine metres to the right, and a last run at the view's
// corner.
void MakeLarge(const Ref<Node>& node) {
    MeshData& data = node->GetComponent<MeshRenderer>()->mesh()->Edit();
    data.Clear();
    for (std::size_t square = 0; square < Mesh::kTrianglesToCut / 2; ++square) {
        const bool last = square >= (Mesh::kTrianglesToCut - Mesh::kTrianglesInRun) / 2;
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        for (const Vector2& corner :
             {Vector2(-0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.5f, -0.5f), Vector2(-0.5f, -0.5f)}) {
            data.positions.push_back((last ? Vector3(-1, 1, 0) : Vector3(9, 0, 0)) + Vector3(corner, 0));
            data.colors.push_back(kWhite);
        }
        data.AddQuadIndices(first);
    }
}

// A vertex stage that moves its vertices nine metres to the left draws a mesh whose bounds lie out of view
// into the middle: drawn when it says so, left out by its box (or by the boxes of its runs) when it does not.
// The unmarked red surface stands nearer, so it would show over the green one if it were drawn.
TEST_F(WorldDrawingTest, ASurfaceThatItsVertexStageMovesIsDrawnBeyondItsBounds) {
    for (const auto& [name, pragma, color] :
         {std::tuple("Marked", "#pragma moves_vertices", "vec4(0, 1, 0, 1)"),
          std::tuple("Unmarked", "", "vec4(1, 0, 0, 1)"),
          std::tuple("Keyed", "#pragma keywords MOVED\n#ifdef MOVED\n#pragma moves_vertices\n#endif",
                     "vec4(0, 0, 1, 1)")}) {
        AddAsset(fmt::format("shaders/{}.glsl", name), fmt::format(R"(#include "include/world.glsl"
                     {}
                     #ifdef VERTEX
                     void main() {{ gl_Position = ClipPosition(WorldPosition(aPosition) - vec3(9, 0, 0)); }}
                     #else
                     void main() {{ Output({}); }}
                     #endif
                     )",
                                                                   pragma, color));
    }
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large" : "small");
        const Ref<Node> unmarked = AddSquare({large ? 0.0f : 9.0f, 0, 1}, kWhite, "Unmarked");
        const Ref<Node> marked = AddSquare({large ? 0.0f : 9.0f, 0, 2}, kWhite, "Marked");
        if (large) {
            MakeLarge(unmarked);
            MakeLarge(marked);
        }
        EXPECT_TRUE(MiddleShows(kGreen));
        unmarked->SetActive(false);
        marked->SetActive(false);
    }
    // Under an `#ifdef`, only the variant with that keyword moves: the blue surface then covers the green.
    AddSquare({0, 0, 3}, kGreen);
    const Ref<Node> keyed = AddSquare({9, 0, 1}, kWhite, "Keyed");
    EXPECT_TRUE(MiddleShows(kGreen));
    MaterialOf(keyed).EnableKeyword("MOVED");
    EXPECT_TRUE(MiddleShows(kBlue));
}

// A vertex stage that says how far it moves its vertices keeps the rest culled: a surface nine metres out of
// view, moved nine metres into the middle, is drawn when its reach covers that and left out when it falls
// short; one that is out of view by more than its reach costs no draw call.
TEST_F(WorldDrawingTest, ASurfaceMovedWithinItsReachIsCulledBeyondIt) {
    for (const auto& [name, reach] : {std::pair("Reaching", 10), std::pair("Short", 2)}) {
        AddAsset(fmt::format("shaders/{}.glsl", name), fmt::format(R"(#include "include/world.glsl"
                     #pragma moves_vertices {}
                     #ifdef VERTEX
                     void main() {{ gl_Position = ClipPosition(WorldPosition(aPosition) - vec3(9, 0, 0)); }}
                     #else
                     void main() {{ Output(vec4(0, 1, 0, 1)); }}
                     #endif
                     )",
                                                                   reach));
    }
    AddSquare({0, 0, 3}, kRed);
    const Ref<Node> short_ = AddSquare({9, 0, 1}, kWhite, "Short");
    EXPECT_TRUE(MiddleShows(kRed));
    short_->SetActive(false);
    const Ref<Node> reaching = AddSquare({9, 0, 1}, kWhite, "Reaching");
    AddSquare({60, 0, 1}, kWhite, "Reaching");
    const std::uint64_t before = Graphics::drawCalls();
    EXPECT_TRUE(MiddleShows(kGreen));
    EXPECT_EQ(Graphics::drawCalls() - before, 2u) << "the red square and the one moved into view";
    // A large mesh in view is drawn run by run, each run's box grown by the reach as well: those nine metres
    // out are moved over the red square.
    reaching->SetActive(false);
    const Ref<Node> large = AddSquare({0, 0, 2}, kWhite, "Reaching");
    MakeLarge(large);
    EXPECT_TRUE(MiddleShows(kGreen));
}

TEST_F(WorldDrawingTest, AShaderThatDoesNotCompileIsNamedOnceAndTheRestIsDrawn) {
    AddShader("Broken", "", "nonsense");
    AddSquare({0, 0, 1}, kRed, "Broken");
    AddSquare({0, 0, 2}, kGreen);

    Draw();
    EXPECT_TRUE(MiddleShows(kGreen));
    EXPECT_THAT(log().TakeProblems(), ElementsAre(AllOf(HasSubstr("shaders/Broken.glsl"), HasSubstr("0:6"),
                                                        HasSubstr("nonsense"))));
}

TEST_F(WorldDrawingTest, AMissingShaderIncludeOrPragmaIsNamed) {
    AddAsset("shaders/A.glsl", "\n#include \"include/absent.glsl\"");
    AddAsset("shaders/B.glsl", "#pragma blend one twice");
    const std::pair<const char*, const char*> cases[] = {
        {"A", "A.glsl:2: there is no file shaders/include/absent"},
        {"B", "B.glsl:1: 'twice'"},
        {"C", "shaders/C.glsl is missing"}};
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { Shader::Get(wrong.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(wrong.second)));
    }
}

}  // namespace
}  // namespace YarroSDK::Engine
