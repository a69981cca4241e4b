/*
 * Checks how atlases load and unlock, and how sprites and sliced panels reach the screen. The
 * Atlases tests feed in-memory folders to the loader and watch a registry of names that is reached
 * through static calls, so locks taken must be given back. The Drawing tests put elements over a
 * black background on a 160 by 90 screen and sample single pixels, counted from the top left.
 * Where pixels say too little, they read the mesh, hash the interface's batches or count draw
 * calls.
 */
#include <gmock/gmock.h>

#include "engine/render/frame_digest.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/render/ui_batcher.h"
#include "engine/scene/scene.h"
#include "tests/ui/support/ui_test.h"
#include "ui/camera_gui.h"
#include "ui/sprites/cover_sprite.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
namespace {

using Engine::Shows;

constexpr Rgba kRed{1, 0, 0, 1};
constexpr Rgba kGreen{0, 1, 0, 1};
constexpr Rgba kBlue{0, 0, 1, 1};

class Atlases : public UiTest {
protected:
    // The file names are appended straight to the folder, which therefore has to end in a slash.
    // The image is plain white whatever the map says, since these tests read the sprites' numbers
    // and not their pixels.
    void AddFolder(const std::string& folder, std::string_view map) {
        AddAsset(folder + "atlas.png", Engine::Image(8, 8, kWhite).ToPng());
        AddAsset(folder + "map.txt", map);
    }
};

TEST_F(Atlases, LoadOnceAndGoWithTheirLastLock) {
    // A line without a colon is skipped. After the colon come four texture coordinates, a width
    // and a height; the trailing word and the carriage return are ignored, and a name may hold a
    // space.
    AddFolder("icons/", "no colon\nbig star:0.5 0.75 1 0.25 54 108 extra\r\n");
    int answers = 0;
    Atlas::LoadAtlasAsync("icons/", "icons", {owner, [&] { ++answers; }});
    EXPECT_FALSE(Atlas::ContainsAtlas("icons"));
    ASSERT_TRUE(RunUntil([&] { return answers == 1; }));
    // The name is already registered, so the folder, which holds nothing, does not matter and the
    // callback runs before the call returns. This still takes a second lock, which is why two
    // unlocks are needed below.
    Atlas::LoadAtlasAsync("elsewhere/", "icons", {owner, [&] { ++answers; }});
    EXPECT_EQ(answers, 2);

    const Ref<Atlas> atlas = Atlas::Get("icons");
    EXPECT_EQ((*atlas)["big star"].uv, StyleRect(0.5f, 0.75f, 1, 0.25f, SUnit::uv));
    // Sizes are kept as a share of a screen 1080 high: 108 / 1080 is 0.1, and the width of 54
    // gives 0.05.
    EXPECT_EQ((*atlas)["big star"].height, ScreenHeight(0.1f));
    // An unknown name yields a sprite one unit wide and a report, not an exception.
    EXPECT_EQ((*atlas)["moon"].width, Unit(1));
    ExpectReport("Atlas icons/ not contain sprite moon");

    Atlas::UnlockTemporary("icons");
    EXPECT_FALSE(atlas->unloaded());
    Atlas::UnlockTemporary("icons");
    EXPECT_THROW(Atlas::Get("icons"), std::out_of_range);
    // The reference held here outlives the registry's entry: the sprite keeps its numbers, but
    // reading it is reported.
    EXPECT_EQ((*atlas)["big star"].width, ScreenHeight(0.05f));
    ExpectReport("already unloaded. Sprite:big star");
    Atlas::UnlockTemporary("icons");
    ExpectReport("assimetric atlas unlock: icons");
}

TEST_F(Atlases, RegisterNothingWhenAFileIsMissingOrBroken) {
    AddAsset("bare/atlas.png", Engine::Image(8, 8, kWhite).ToPng());
    // Six numbers are required: this map has five, the next has a word among them, and the third
    // repeats a name.
    AddFolder("short/", "a:0 1 1 0 8");
    AddFolder("words/", "a:0 1 one 0 8 8");
    AddFolder("twice/", "a:0 1 1 0 8 8\na:0 1 1 0 8 8");
    // The texture is missed first, when neither is there.
    const std::pair<const char*, std::string_view> cases[] = {{"none/", "Atlas broken texture not found"},
                                                              {"bare/", "Atlas broken map not found"},
                                                              {"short/", "bad or repeated line"},
                                                              {"words/", "bad or repeated line"},
                                                              {"twice/", "bad or repeated line"}};
    for (const auto& [folder, message] : cases) {
        try {
            // Each attempt uses the same name, so the one check after the loop covers them all: a
            // failed load must leave no entry behind.
            Atlas::LockTemporary(folder, "broken");
            ADD_FAILURE() << folder;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(std::string(message))) << folder;
        }
    }
    EXPECT_FALSE(Atlas::ContainsAtlas("broken"));
}

/// On black, so that each pixel shows only what the test drew.
class Drawing : public UiTest {
protected:
    // The background is an element of its own, so it adds one draw to the counts taken further
    // down.
    Drawing() : UiTest(160, 90) { Add<TexturedRect>({"", "size:100%;color:#000;z-index:0;"}); }

    // The square covers pixels 20 to 60 both ways. The given style is applied after the base one,
    // so it can override place and size.
    Ref<TexturedRect> AddSquare(std::string_view style) {
        const Ref<TexturedRect> square = Add<TexturedRect>({"", "l:20px;t:20px;size:40px;"});
        square->Style(style);
        return square;
    }

    // Red and green above, blue and white below, so a pixel's colour tells which corner is shown
    // and whether the sprite is mirrored.
    const AtlasSprite quarters = Sprites()["quarters"];
};

TEST_F(Drawing, ShowsASpriteUprightOrMirrored) {
    const Ref<TexturedRect> square = AddSquare("");
    const std::pair<AtlasSprite, Rgba> cases[] = {
        {quarters, kRed}, {quarters.FlopU(), kGreen}, {quarters.FlopV(), kBlue}};
    for (const auto& [sprite, topLeft] : cases) {
        square->SetSprite(sprite, SpriteSetMode::textureOnly);
        EXPECT_TRUE(Shows(Picture(), 25, 25, topLeft));
    }

    square->SetTexture(Make<Engine::Texture>(Engine::Image(256, 128)), {64, 32}, {128, 96}, SUnit::pixel);
    // Pixels count down from the top while texture coordinates count up: 64 / 256 is 0.25 and 1 -
    // 32 / 128 is 0.75. The opposite corner gives 128 / 256 = 0.5 and 1 - 96 / 128 = 0.25.
    EXPECT_EQ(square->mesh().data().uvs[0], Vector2(0.25f, 0.75f));
    EXPECT_EQ(square->mesh().data().uvs[2], Vector2(0.5f, 0.25f));
}

TEST_F(Drawing, CoversItsElementAtTheSpritesOwnProportions) {
    // Held by its bottom left corner, the square keeps its lower half in a wide element and its left quarter
    // in a tall one; stretched, the top left would be red in both and the top right green.
    const Ref<CoverSprite> cover =
        Add<CoverSprite>({"", "l:0px;t:0px;size:80px,40px;"}, quarters, Vector2(0, 1));
    Engine::Image picture = Picture();
    // At 80 pixels wide the square is also 80 high and only its bottom 40 rows fit, so row 5 here
    // is row 45 of the square, below the red.
    EXPECT_TRUE(Shows(picture, 10, 5, kBlue));
    EXPECT_TRUE(Shows(picture, 70, 5, kWhite));
    EXPECT_TRUE(Shows(picture, 70, 35, kWhite));

    cover->Style("size:20px,80px;");
    picture = Picture();
    EXPECT_TRUE(Shows(picture, 15, 5, kRed));
    EXPECT_TRUE(Shows(picture, 15, 75, kBlue));
}

TEST_F(Drawing, KeepsASlicedSpritesEdgesAtTheirSize) {
    // With a slice of 40 of its 64 texels, each corner shows its own colour for the outer 8 of its 10 pixels.
    const Ref<Panel> panel = Add<Panel>({"", "size:160px,90px;"}, 10, quarters, 40);
    EXPECT_TRUE(Shows(Picture(), 5, 5, kRed));
    // Ten pixels hold 40 texels, so pixel 5 is near texel 20, inside the red 32. Pixel 20 belongs
    // to the stretched middle, which starts at texel 40, already green.
    EXPECT_TRUE(Shows(Picture(), 20, 5, kGreen));
    EXPECT_TRUE(Shows(Picture(), 5, 85, kBlue));
    // Now one pixel covers one texel, so pixel 20 shows texel 20 and turns red.
    panel->SetBordrSize(40);
    EXPECT_TRUE(Shows(Picture(), 20, 5, kRed));
    panel->Remove();

    Add<StretchHorizontal>({"", "size:160px,20px;"}, 10, quarters.FlopU(), 40);
    Add<StretchVertical>({"", "t:30px;size:20px,60px;"}, 10, quarters, 40);
    const Engine::Image picture = Picture();
    EXPECT_TRUE(Shows(picture, 5, 5, kGreen));
    EXPECT_TRUE(Shows(picture, 20, 5, kRed));
    EXPECT_TRUE(Shows(picture, 5, 35, kRed));
    // Row 44 is 14 pixels into the strip, past its 10 pixel edge, where the middle shows texels a
    // little under 40, still in the blue half.
    EXPECT_TRUE(Shows(picture, 5, 44, kBlue));
}

TEST_F(Drawing, ANineSliceGridDrawsItsCentreLast) {
    // Narrower than its two borders, the middle column runs backwards and the centre overlaps both sides.
    const Ref<Panel> panel = Add<Panel>({"", "size:30px,90px;"}, 20, quarters, 16);
    Step();
    const Engine::MeshData& grid = panel->mesh().data();
    ASSERT_EQ(grid.positions.size(), 16u);
    // Vertices run row by row, four to a row. The middle column's sides are at 20 and at 30 - 20 =
    // 10, hence backwards; the rows, with 90 to share, lie at 0, 20, 70 and 90.
    EXPECT_EQ(grid.positions[1].x, 20);
    EXPECT_EQ(grid.positions[2].x, 10);
    EXPECT_EQ(grid.positions[5].y, 20);
    EXPECT_EQ(grid.positions[9].y, 70);
    // Where slices overlap, later triangles cover earlier ones, so the order of the nine quads
    // matters: the centre, with corners 5, 6, 9 and 10, comes last and not fifth.
    EXPECT_EQ(grid.indices, (std::vector<std::uint32_t>{4,  0,  1,  4,  1,  5,  5, 1,  2,  5, 2,  6,  6,  2,
                                                        3,  6,  3,  7,  8,  4,  5, 8,  5,  9, 10, 6,  7,  10,
                                                        7,  11, 12, 8,  9,  12, 9, 13, 13, 9, 10, 13, 10, 14,
                                                        14, 10, 11, 14, 11, 15, 9, 5,  6,  9, 6,  10}));
}

// A sprite or a panel is drawn from a shape of a few numbers until something asks for its mesh. Each case is
// built twice: as a shape, and with a mesh asked for and emptied before anything is set, which then takes
// every vertex from the mesh's own code. The interface's frame must be the same: every vertex, index and
// draw.
TEST_F(Drawing, SpritesAndPanelsDrawTheVerticesOfTheirMeshes) {
    const AtlasSprite plate = Sprites()["plate"];
    const Ref<Engine::Texture> wide = Make<Engine::Texture>(Engine::Image(256, 128));
    struct Case {
        const char* name;
        std::function<void(bool asMesh)> build;
    };
    std::vector<Ref<Element>> built;
    const auto sprite = [&](bool asMesh, std::string_view style) {
        const Ref<TexturedRect> rect = Add<TexturedRect>({"", ""});
        built.push_back(rect);
        if (asMesh) {
            // Has to come before the style and the case's own setters, so that their values go
            // through the mesh.
            rect->mesh().Clear();
            rect->SetPivot(rect->pivot());
        }
        rect->Style(style);
        return rect;
    };
    // The element type can't be deduced from the arguments, so callers name it through operator().
    const auto panel = [&]<class Sliced>(bool asMesh, std::string_view style, Unit edge) {
        const Ref<Sliced> sliced = Add<Sliced>({"", ""}, edge);
        built.push_back(sliced);
        if (asMesh) {
            sliced->mesh().Clear();
        }
        sliced->Style(style);
        return sliced;
    };
    const Case cases[] = {
        {"plain quad", [&](bool asMesh) { sprite(asMesh, "l:10px;t:10px;size:30px,20px;color:#0f0;"); }},
        {"sprite", [&](bool asMesh) { sprite(asMesh, "l:10px;t:10px;")->SetSprite(quarters); }},
        {"mirrored both ways about a pivot",
         [&](bool asMesh) {
             sprite(asMesh, "l:30px;t:30px;")->SetSprite(quarters.FlopU().FlopV()).SetPivot({12, 5});
         }},
        {"cropped in texels, and clumped",
         [&](bool asMesh) {
             sprite(asMesh, "l:5px;t:5px;size:50px;")->SetTexture(wide, {64, 32}, {128, 96}, SUnit::pixel);
             sprite(asMesh, "l:70px;t:5px;")->SetSprite(quarters, SpriteSetMode::textureAndSize, 4, 6);
         }},
        {"nine slices",
         [&](bool asMesh) {
             panel.operator()<Panel>(asMesh, "l:8px;t:6px;size:120px,70px;", 10)->SetSprite(plate, 16);
         }},
        {"nine slices narrower than their borders",
         [&](bool asMesh) {
             panel.operator()<Panel>(asMesh, "size:30px,90px;", 20)->SetSprite(quarters.FlopV(), 16);
         }},
        {"nine slices without a sprite",
         [&](bool asMesh) { panel.operator()<Panel>(asMesh, "size:50px,40px;color:#00f;", 10); }},
        {"three slices across and down",
         [&](bool asMesh) {
             panel.operator()<StretchHorizontal>(asMesh, "size:160px,20px;", 10)
                 ->SetSprite(quarters.FlopU(), 40);
             panel.operator()<StretchVertical>(asMesh, "t:30px;size:20px,60px;", 10)->SetSprite(quarters, 40);
         }},
    };
    // Batches the interface from the scene root with the GUI camera and hashes the result without
    // drawing it, which also catches differences too small to change a pixel. It takes the tree as
    // it stands, so a frame must run after the last change.
    const auto frame = [] {
        const Engine::Camera& camera = CameraGUI::CameraComp();
        Engine::UiBatcher batcher;
        batcher.Build(Engine::Scene::root(), *camera.pixelView, camera.cullingMask);
        Engine::FrameDigest digest;
        batcher.Digest(digest);
        return digest.value();
    };
    // Builds, runs a frame, hashes and then removes what was built, so that the second build of a
    // case starts from the same tree as the first.
    const auto drawn = [&](const Case& example, bool asMesh) {
        example.build(asMesh);
        Step();
        const std::uint64_t digest = frame();
        for (const Ref<Element>& element : std::exchange(built, {})) {
            element->Remove();
        }
        return digest;
    };
    Step();
    const std::uint64_t background = frame();
    for (const Case& example : cases) {
        const std::uint64_t asShape = drawn(example, false);
        // Two builds that drew nothing would match each other, so a case must also differ from the
        // bare background.
        EXPECT_NE(asShape, background) << example.name;
        EXPECT_EQ(asShape, drawn(example, true)) << example.name;
    }
}

TEST_F(Drawing, OrdersByDepthAndThenByTheTree) {
    const Ref<TexturedRect> red = AddSquare("color:#f00;");
    const Ref<TexturedRect> green = AddSquare("color:#0f0;");
    EXPECT_TRUE(Shows(Picture(), 40, 40, kGreen));
    green->SetNext(*red);
    EXPECT_TRUE(Shows(Picture(), 40, 40, kRed));
    // A child ranks above its parent in depth, and depth is compared before tree order: blue
    // covers red although green now comes before red.
    green->Add<TexturedRect>({"", "size:100%;color:#00f;"});
    EXPECT_TRUE(Shows(Picture(), 40, 40, kBlue));
    // A z-index of 2 outranks the depth of green's child.
    red->SetZIndex(2);
    EXPECT_TRUE(Shows(Picture(), 40, 40, kRed));
}

TEST_F(Drawing, HonoursEachRenderMode) {
    struct Case {
        const char* name;
        std::function<void(TexturedRect&)> apply;
        int x;
        int y;
        Rgba shown;
    };
    const AtlasSprite disc = Sprites()["disc"];
    // The disc is projected onto the square's own rectangle, centred on (40, 40). Pixel (35, 35)
    // lies inside it; (22, 22), some 25 pixels from the centre, is beyond a radius of 20.
    const auto stencil = [&](TexturedRect& it) {
        it.Render_Mask(RMode_Mask::stensil)
            .SetStencilTexture(disc.texture)
            .SetStencilSegments(disc.uv)
            .SetStencilProjection({20, 20, 40, 40});
    };
    // Halved about (40, 40), the square shrinks from 20..60 to 30..50, so (25, 25) falls outside
    // and (33, 33) is still red.
    const auto shrink = [](TexturedRect& it) {
        it.PrepareToPerspective().SetPerspectiveRotation({.pivot{40, 40}, .scale = 0.5f});
    };
    // The sampled corner starts out red. Multiplied by #088, which has no red, it turns black;
    // overlay must give blue, where multiplying would give black again.
    const Case cases[] = {
        {"multiply", [](auto& it) { it.Style("color:#088;"); }, 25, 25, kBlack},
        {"overlay", [](auto& it) { it.Style("color:#00f;tint:overlay;"); }, 25, 25, kBlue},
        {"grey",
         [](auto& it) { it.Style("saturation:0;").Render_Correction(RMode_Correction::saturation); },
         25,
         25,
         {0.3f, 0.3f, 0.3f, 1}},
        {"alpha step",
         [](auto& it) {
             // An opacity of 0.5 is past the upper edge of 0.3, so the step raises it to 1 and the
             // red is not dimmed.
             it.SetOpacity(0.5f)
                 .Render_Correction(RMode_Correction::alphaSmoothStep)
                 .SetAlphaSmoothStep(0.1f, 0.3f);
         },
         25, 25, kRed},
        {"additive",
         [&](auto& it) {
             it.template Add<TexturedRect>({"", "size:100%;color:#0f0;blend:additive;"});
         },
         25,
         25,
         {1, 1, 0, 1}},
        {"corners",
         [](auto& it) { it.VertexPaint(kBlack, kBlack, kWhite, kWhite); },
         25,
         29,
         {0.245f, 0, 0, 1}},
        {"flowing mask",
         [](auto& it) {
             it.Render_Mask(RMode_Mask::motion)
                 .SetStencilTexture(Make<Engine::Texture>(Engine::Image(4, 4)))
                 .SetMotionOffset({0.3f, 0});
         },
         25, 25, kBlack},
        {"inside the stencil", stencil, 35, 35, kRed},
        {"outside the stencil", stencil, 22, 22, kBlack},
        {"shrunk from here", shrink, 25, 25, kBlack},
        {"shrunk to here", shrink, 33, 33, kRed},
        {"turned about its pivot",
         [](auto& it) {
             // The pivot is placed at the element's position, so the square spans 0 to 40 about
             // (20, 20). A clockwise quarter turn brings red to the top right, where (30, 10)
             // would otherwise be green.
             it.SetPivot({20, 20}).SetRotation(90);
         },
         30, 10, kRed},
        {"clipped",
         [](auto& it) {
             // The child is 80 pixels wide and would reach x = 100, but its parent ends at 60.
             it.template Add<TexturedRect>({"", "size:200%;"});
         },
         65, 25, kBlack},
    };
    for (const Case& each : cases) {
        const Ref<TexturedRect> square = AddSquare("");
        each.apply(square->SetSprite(quarters, SpriteSetMode::textureOnly));
        EXPECT_TRUE(Shows(Picture(), each.x, each.y, each.shown)) << each.name;
        square->Remove();
    }
}

// Sprites that draw alike draw with one material. Whatever a caller changes of one of them reaches that one
// alone, and each still joins the draw that it would join with a material of its own.
TEST_F(Drawing, ChangeOneOfTwoLikeSpritesAlone) {
    struct Case {
        const char* name;
        std::function<void(TexturedRect&)> change;
        /// Of the background and the two squares.
        std::uint64_t draws;
        /// Whether the change shows in the first square.
        bool shows = true;
        /// Done to both squares first, so that they still draw alike when the change comes.
        std::function<void(TexturedRect&)> alike = {};
    };
    const AtlasSprite disc = Sprites()["disc"];
    const Ref<Engine::Texture> blank = Make<Engine::Texture>(Engine::Image(4, 4));
    // Two draws are the background and one for both squares; three mean that the change has split
    // the squares. Colour, offset and turn can differ within one draw, while a tint mode,
    // correction mode or texture can't.
    const Case cases[] = {
        {"colour", [](auto& it) { it.SetColor(kGreen); }, 2},
        {"uv offset",
         [](auto& it) {
             it.SetTextureOffsetScale({0.5f, 0, 1, 1});
         },
         2},
        {"turn",
         [](auto& it) {
             it.PrepareToPerspective().SetPerspectiveRotation({.pivot{30, 40}, .scale = 0.5f});
         },
         2},
        {"tint", [](auto& it) { it.Render_Tint(RMode_TintColor::overlay).SetColor(kBlue); }, 3},
        {"saturation", [](auto& it) { it.Render_Correction(RMode_Correction::saturation).SetSaturation(0); },
         3},
        {"mask",
         [&](auto& it) {
             it.Render_Mask(RMode_Mask::stensil)
                 .SetStencilTexture(disc.texture)
                 .SetStencilSegments(disc.uv)
                 .SetStencilProjection({10, 20, 40, 40});
         },
         3},
        {"saturation of two greyed alike", [](auto& it) { it.SetSaturation(1); }, 3, true,
         [](auto& it) { it.Render_Correction(RMode_Correction::saturation); }},
        {"mask of two masked alike",
         [&](auto& it) {
             it.SetStencilTexture(disc.texture)
                 .SetStencilSegments(disc.uv)
                 .SetStencilProjection({10, 20, 40, 40});
         },
         3, true, [](auto& it) { it.Render_Mask(RMode_Mask::stensil); }},
        {"queue", [](auto& it) { it.SetRenderQueue(3100); }, 2, false},
        {"blending", [](auto& it) { it.Render_Blending(RMode_Blending::additive); }, 3, false},
        {"its own material's colour", [](auto& it) { it.material()->SetColor(kGreen); }, 2},
        {"its own material's texture", [&](auto& it) { it.material()->SetMainTexture(blank); }, 3},
        {"a property of its own material", [](auto& it) { it.material()->SetFloat("_CorrectionData", 0.5f); },
         2, false},
    };
    const auto squareAt = [&](const char* style) {
        const Ref<TexturedRect> square = Add<TexturedRect>({"", style}, quarters);
        square->SetSprite(quarters, SpriteSetMode::textureOnly);
        return square;
    };
    // Samples every fourth pixel of a 40 by 40 square, 100 in all, to be compared exactly and
    // without a tolerance.
    const auto pixels = [](const Engine::Image& picture, int left) {
        std::vector<Rgba> inside;
        for (int y = 20; y < 60; y += 4) {
            for (int x = left; x < left + 40; x += 4) {
                inside.push_back(PixelFromTop(picture, x, y));
            }
        }
        return inside;
    };
    for (const Case& each : cases) {
        const Ref<TexturedRect> firstSquare = squareAt("l:10px;t:20px;size:40px;");
        const Ref<TexturedRect> secondSquare = squareAt("l:90px;t:20px;size:40px;");
        TexturedRect& first = *firstSquare;
        TexturedRect& second = *secondSquare;
        if (each.alike) {
            each.alike(first);
            each.alike(second);
        }
        // Unless both squares start with one material, the checks below would prove nothing about
        // keeping a change to one of them.
        ASSERT_EQ(first.drawnMaterial(), second.drawnMaterial()) << each.name;
        const Engine::Image before = Picture();
        // Held by value, so that a change slipping into the shared material shows up against it.
        const Engine::MaterialLook look = second.drawnMaterial()->look();

        each.change(first);
        // The counter runs on across frames, so it is read just before the picture and only the
        // difference counts.
        const std::uint64_t drawsBefore = Engine::Graphics::drawCalls();
        const Engine::Image after = Picture();
        EXPECT_EQ(Engine::Graphics::drawCalls() - drawsBefore, each.draws) << each.name;
        EXPECT_EQ(pixels(after, 90), pixels(before, 90)) << each.name;
        EXPECT_EQ(pixels(after, 10) != pixels(before, 10), each.shows) << each.name;
        EXPECT_TRUE(second.drawnMaterial()->look() == look) << each.name;
        EXPECT_EQ(second.drawnValue(Engine::Property::kColor), Vector4(kWhite)) << each.name;
        EXPECT_EQ(second.drawnValue(Engine::Property::kUvOffset), Vector4(0, 0, 1, 1)) << each.name;
        EXPECT_EQ(second.drawnValue("_CorrectionData"), Vector4()) << each.name;
        EXPECT_EQ(second.renderQueue(), 3000) << each.name;
        first.Remove();
        second.Remove();
    }
}

TEST_F(Drawing, TakesASnapshotOfOneSubtree) {
    // The square itself is transparent and its red child fills the top left 20 by 20. At (30, 30)
    // the snapshot must be transparent and not black, which shows that the background behind the
    // square is left out.
    const Ref<TexturedRect> square = AddSquare("color:#0000;");
    square->Add<TexturedRect>({"", "size:50%;color:#f00;"});
    Step();
    const Engine::Image snapshot = square->GetSnapshot()->ReadPixels();
    EXPECT_EQ(snapshot.width, 40);
    EXPECT_TRUE(Shows(snapshot, 10, 10, kRed));
    EXPECT_TRUE(Shows(snapshot, 30, 30, kTransparent));
}

}  // namespace
}  // namespace YarroSDK::UI
