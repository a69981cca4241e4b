/*
 * Draws flat elements through a pixel camera and checks the pixels that come out or the draw calls
 * they cost. A test adds rects, sets textures, crops, masks or keywords on their materials, and
 * then reads the frame back with Picture or counts its calls. Screen positions count from the top
 * left, while the pixels set in a texture's image count from the bottom left. The elements stay in
 * the scene between pictures, so later steps of a test build on earlier ones.
 */
#include "core/random.h"
#include "tests/engine/support/drawing_test.h"

namespace YarroSDK::Engine {
namespace {

class UiBatchTest : public DrawingTest {
protected:
    // The counter is a running total, so only its growth around one Draw tells what the frame
    // cost. As WorldDrawingTest shows, an unchanged frame adds no calls, so count before taking a
    // Picture of the same scene.
    std::uint64_t DrawCallsOfAFrame() {
        const std::uint64_t before = Graphics::drawCalls();
        Draw();
        return Graphics::drawCalls() - before;
    }

    // Covers the whole view. The node's handle is dropped here, so the returned reference is good
    // only while the node lives on in the scene.
    static Material& AddFullRect(Rgba color) { return MaterialOf(AddRect({0, 0}, {kSide, kSide}, color)); }

    Ref<Camera> camera_ = AddPixelCamera();
};

TEST_F(UiBatchTest, DrawsExactPixelsUprightAndClipped) {
    Material& sprite = MaterialOf(AddRect({8, 8}, {16, 16}, kWhite));
    sprite.SetMainTexture(Quadrants());
    // The crop holds the left and top edges negated, then the right and bottom ones: x from 40 to
    // 50 and y from 42 to 45 leave 10 * 3 = 30 yellow pixels.
    MaterialOf(AddRect({32, 32}, {30, 30}, {1, 1, 0, 1})).SetVector("_Crop", {-40, -42, 50, 45});

    Image picture = Picture();
    EXPECT_TRUE(Shows(picture, 8, 8, kRed));
    EXPECT_TRUE(Shows(picture, 23, 8, kGreen));
    EXPECT_TRUE(Shows(picture, 8, 23, kBlue));
    EXPECT_EQ(CountPixels(picture, kWhite), 64);
    EXPECT_TRUE(Shows(picture, 40, 42, {1, 1, 0, 1}));
    EXPECT_EQ(CountPixels(picture, {1, 1, 0, 1}), 30);

    // The whole sprite now samples the green top right quarter of its texture, so all 16 * 16 =
    // 256 pixels are green.
    sprite.SetVector("_uvOffset", {0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(CountPixels(Picture(), kGreen), 256);
}

TEST_F(UiBatchTest, OrdersByQueueThenDepthThenTree) {
    const Ref<Node> red = AddRect({0, 0}, {9, 9}, kRed, 0.7f);
    // The same depth, added up another way.
    const Ref<Node> holder = Make<Node>("holder");
    // 60.1 - 59.4 is 0.7 only up to float rounding, so this tie with red holds only if depths that
    // are nearly equal count as equal. The tree then decides, and green, under the later holder,
    // covers red.
    holder->SetLocalPosition({0, 0, 60.1f});
    const Ref<Node> green = AddRect({0, 0}, {9, 9}, kGreen, -59.4f);
    green->SetParent(holder.get());
    // Last in the tree, yet its low depth puts it beneath the others until its queue is raised.
    const Ref<Node> blue = AddRect({0, 0}, {9, 9}, kBlue, -500);
    EXPECT_TRUE(Shows(Picture(), 4, 4, kGreen));

    red->PlaceAfter(*holder);
    EXPECT_TRUE(Shows(Picture(), 4, 4, kRed));

    MaterialOf(blue).SetRenderQueue(RenderQueue::kTransparent + 1);
    EXPECT_TRUE(Shows(Picture(), 4, 4, kBlue));
}

TEST_F(UiBatchTest, ElementsThatDoNotOverlapGatherByTexture) {
    const Ref<Texture> textures[] = {Quadrants(), Quadrants()};
    for (int row = 0; row < 16; ++row) {
        for (int layer = 0; layer < 2; ++layer) {
            // Rows are 4 apart and 3 high, so they never overlap one another, but the two layers
            // within a row do. All first layers can therefore go in one draw and all second layers
            // in another, whatever their crops, colours and keywords.
            Material& material = MaterialOf(AddRect({0, row * 4}, {60, 3}, {row / 16.0f, 1, 1, 1}));
            material.SetMainTexture(textures[layer]);
            material.SetVector("_Crop", {0, 0, 30 + row, 64});
            material.SetKeyword(Keywords::kMeshColor, row % 2);
            material.SetFloat("_CorrectionData", static_cast<float>(row));
        }
    }
    EXPECT_EQ(DrawCallsOfAFrame(), 2u);

    // The rects are not on layer 20, so this camera has nothing to draw.
    camera_->cullingMask = 1 << 20;
    EXPECT_EQ(DrawCallsOfAFrame(), 0u);
}

TEST_F(UiBatchTest, TwoThousandQuadsOfOneTextureTakeAtMostFourDraws) {
    // The benchmark's view, whatever the size of the test's screen.
    constexpr PixelView kView{{0, 0}, {1280, 720}};
    camera_->pixelView = kView;
    AddQuadField(kView);
    EXPECT_LE(DrawCallsOfAFrame(), 4u);
}

TEST_F(UiBatchTest, GatheringNeverChangesThePicture) {
    const Rgba colors[] = {kRed, kGreen, kBlue};
    std::vector<Ref<Texture>> textures;
    for (const Rgba& color : colors) {
        textures.push_back(Make<Texture>(Image(1, 1, color)));
    }
    // The fixed seed repeats the same scene on each run. Angles of 0, 40 and 80 degrees make the
    // rects overlap in ways that a careless regrouping would show.
    Random random(5);
    std::vector<Ref<Node>> rects;
    for (int count = 0; count < 300; ++count) {
        rects.push_back(
            AddRect({random.Range(-4, 64), random.Range(-4, 64)}, {random.Range(1, 12), 5}, kWhite));
        rects.back()->SetLocalRotation(AngleAxis(count % 3 * 40.0f, kForward));
        MaterialOf(rects.back()).SetMainTexture(random.Pick(textures));
    }
    EXPECT_LT(DrawCallsOfAFrame(), 60u);
    const Image gathered = Picture();

    for (const Ref<Node>& rect : rects) {
        // A texture of its own, with the same pixel, leaves a rect nothing to share with its
        // neighbours. The picture drawn that way must match the gathered one byte for byte.
        MaterialOf(rect).SetMainTexture(Make<Texture>(MaterialOf(rect).mainTexture()->ReadPixels()));
    }
    EXPECT_EQ(Picture().bytes, gathered.bytes);
}

TEST_F(UiBatchTest, EachModeOfTheSharedShaderShows) {
    struct Case {
        const char* keyword;
        Rgba tint;
        Vector4 correction;
        Rgba shown;
    };
    // The texture is (1, 0.5, 0), and the vertices are (0.5, 1, 1).
    const Case cases[] = {
        {"SGUI_TINT_MULTIPLAY", {1, 1, 1, 0.5f}, {}, {0.5f, 0.25f, 0, 1}},
        {"SGUI_MESH_COLOR_MULTIPLAY", kWhite, {}, {0.5f, 0.5f, 0, 1}},
        {"SGUI_TINT_OVERLAY", {0, 0, 1, 0.5f}, {}, {0.5f, 0.25f, 0.5f, 1}},
        {"SGUI_TINT_OVERLAY", {1, 1, 1, 0}, {}, {1, 0.5f, 0, 1}},
        {"SGUI_CORRECTION_SATURATION", kWhite, {0, 0, 0, 0}, {0.59f, 0.59f, 0.59f, 1}},
        {"SGUI_CORRECTION_SATURATION", kWhite, {1, 0, 0, 0}, {1, 0.5f, 0, 1}},
        {"SGUI_CORRECTION_ALPHA_CLIP", kWhite, {0, 0, 2, 0}, {0.5f, 0.25f, 0, 1}},
    };
    for (const Case& mode : cases) {
        const Ref<Node> rect = AddRect({0, 0}, {9, 9}, mode.tint);
        // Set in every case, though only the mesh colour mode may show it: elsewhere a red halved
        // once more would fail the check.
        rect->GetComponent<MeshRenderer>()->mesh()->Edit().colors.assign(4, {0.5f, 1, 1, 1});
        MaterialOf(rect).SetMainTexture(Make<Texture>(Image(1, 1, Rgba(1, 0.5f, 0, 1))));
        MaterialOf(rect).EnableKeyword(mode.keyword);
        MaterialOf(rect).SetVector("_CorrectionData", mode.correction);
        EXPECT_TRUE(Shows(Picture(), 4, 4, mode.shown)) << mode.keyword;
        // Otherwise the next case would blend over this one.
        rect->Remove();
    }
}

TEST_F(UiBatchTest, AdditiveBlendingObeysAlphaAndClip) {
    AddFullRect(kBlue);
    // Alpha weighs the glow before it is added: red 1 * 0.5 on top of blue gives (0.5, 0, 1).
    Material& glow = AddFullRect({1, 0, 0, 0.5f});
    glow.SetFloat("_MySrcMode", 1);
    glow.SetFloat("_MyDstMode", 1);
    glow.SetVector("_Crop", {0, 0, 32, 64});

    const Image picture = Picture();
    EXPECT_TRUE(Shows(picture, 31, 4, {0.5f, 0, 1, 1}));
    EXPECT_TRUE(Shows(picture, 32, 4, kBlue));
}

TEST_F(UiBatchTest, MasksAreTextures) {
    Image topLeftOnly(2, 2, PixelFormat::alpha);
    topLeftOnly.SetPixel(0, 1, kWhite);
    const Ref<Texture> mask = Make<Texture>(topLeftOnly);
    mask->SetFilter(FilterMode::point);

    Material& material = AddFullRect(kRed);
    material.SetTexture("_Mask", mask);
    material.EnableKeyword(Keywords::kMaskStencil);
    // The mask lies over the 8 by 8 square at (10, 20), and its one opaque quarter lets 4 * 4 = 16
    // pixels through. The negative last value below turns v over, since screen rows run downwards.
    material.SetVector("_mask_Projection", {10, 20, 8, 8});
    material.SetVector("_stancil_UV", {0, 1, 1, -1});
    Image picture = Picture();
    EXPECT_TRUE(Shows(picture, 10, 20, kRed));
    EXPECT_EQ(CountPixels(picture, kRed), 16);

    material.DisableKeyword(Keywords::kMaskStencil);
    material.EnableKeyword(Keywords::kMaskMotion);
    material.SetVector("_mask_FlowOffset", {0.5f, 0, 0, 0});
    picture = Picture();
    // This pixel lies outside the earlier square, so that square no longer bounds the mask.
    EXPECT_TRUE(Shows(picture, 40, 4, kRed));
    EXPECT_TRUE(Shows(picture, 4, 4, kBlack));
}

TEST_F(UiBatchTest, PerspectiveMovesTheClipWithTheElement) {
    Material& material = AddFullRect(kRed);
    material.SetVector("_Crop", {-16, -16, 48, 48});
    material.EnableKeyword(Keywords::kVertexPerspective);
    material.SetVector("_MeshModifPetcpectiveCenter", {0, 32, 0, 0});
    material.SetVector("_MeshModifMatrix", {0.5f, 1, 0, 0});
    Image picture = Picture();
    // Halving x about 0 takes the crop from 16..48 to 8..24. A crop that stayed in place would
    // also leave 16 * 32 pixels, so only this pixel tells the two apart.
    EXPECT_TRUE(Shows(picture, 8, 16, kRed));
    EXPECT_EQ(CountPixels(picture, kRed), 16 * 32);

    // Turned about the upright axis, its right edge is further away and so shorter.
    material.SetVector("_MeshModifPetcpectiveCenter", {32, 32, 0, 0});
    material.SetVector("_MeshModifMatrix", {1, 1, 0, 1});
    picture = Picture();
    // The nearer left side has grown past the crop's old corner at 16, while at x = 42 the top
    // edge has sunk to between 17 and 21.
    EXPECT_TRUE(Shows(picture, 14, 14, kRed));
    EXPECT_TRUE(Shows(picture, 42, 17, kBlack));
    EXPECT_TRUE(Shows(picture, 42, 21, kRed));
}

TEST_F(UiBatchTest, VertexMatrixActsAboutTheElementsCorner) {
    Material& material = MaterialOf(AddRect({20, 20}, {10, 2}, kRed));
    material.EnableKeyword(Keywords::kVertexMatrix);
    // Read by rows, x' = -y and y' = 2x from the corner at (20, 20). The 10 by 2 rect becomes 2
    // wide and 20 high, over x 18..20 and y 20..40.
    material.SetVector("_MeshModifMatrix", {0, -1, 2, 0});

    const Image picture = Picture();
    EXPECT_TRUE(Shows(picture, 18, 39, kRed));
    EXPECT_EQ(CountPixels(picture, kRed), 40);
}

TEST_F(UiBatchTest, CustomShadersGetTheirPropertiesAndRawVertexColors) {
    AddAsset("shaders/Gauge.glsl", R"(#include "include/ui.glsl"
        #pragma vertex_colors
        #pragma default _Value 0.25
        #ifdef FRAGMENT
        uniform float _Value;
        void main() { Output(vTint * step(vColor.r, _Value)); }
        #endif)");
    for (const float top : {0.0f, 8.0f}) {
        const Ref<Node> gauge = AddRect({0, top}, {64, 1}, top == 0 ? kRed : kGreen);
        // Red rises from 0 at the left to 1 at the right, and the shader keeps pixels where it is
        // at most _Value: 0.5 keeps 32 of 64, and the default 0.25 keeps 16.
        gauge->GetComponent<MeshRenderer>()->mesh()->Edit().colors = {kTransparent, kRed, kRed, kTransparent};
        MaterialOf(gauge).SetShader(Shader::Get("Gauge"));
        if (top == 0) {
            MaterialOf(gauge).SetFloat("_Value", 0.5f);
        }
    }
    const Image picture = Picture();
    EXPECT_EQ(CountPixels(picture, kRed), 32);
    EXPECT_EQ(CountPixels(picture, kGreen), 16);
}

TEST_F(UiBatchTest, AnAlphaTextureGrowsUnderTheSameHandle) {
    const Ref<Texture> atlas = Make<Texture>(Image(3, 3, PixelFormat::alpha));
    atlas->SetFilter(FilterMode::point);
    AddFullRect(kGreen).SetMainTexture(atlas);
    EXPECT_EQ(CountPixels(Picture(), kGreen), 0);

    Image grown(8, 4, PixelFormat::alpha);
    grown.SetPixel(7, 0, kWhite);
    // The material is not touched again, so it must find the new size through the old handle. One
    // texel of 8 by 4 covers 8 * 16 screen pixels.
    atlas->SetImage(grown);
    const Image picture = Picture();
    EXPECT_TRUE(Shows(picture, 63, 63, kGreen));
    EXPECT_EQ(CountPixels(picture, kGreen), 8 * 16);
    EXPECT_EQ(atlas->ReadPixels().bytes, grown.bytes);
}

}  // namespace
}  // namespace YarroSDK::Engine
