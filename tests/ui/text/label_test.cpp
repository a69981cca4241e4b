/*
 * Checks labels from both ends: their state, such as size, text, material and number of layouts,
 * and the pixels they leave on the screen. AddLabel places a label at a known spot and counts its
 * layouts, and Row runs a frame and reads one line of the picture. The pixel tests first find the
 * edges of a letter in such a row, then look at fixed distances from them. Changes to a label show
 * up when the next frame runs, so each group of changes is followed by a step or a picture.
 */
#include "ui/text/label.h"

#include <gmock/gmock.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "framework/localization.h"
#include "tests/ui/support/ui_test.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/glyph_packer.h"

namespace YarroSDK::UI {
namespace {

constexpr Rgba kRed{1, 0, 0, 1};
constexpr Rgba kGreen{0, 1, 0, 1};
constexpr Rgba kBlue{0, 0, 1, 1};
constexpr std::string_view kSample = "Drag Größe ação ¿Sí? Œuvre 402,33 Гонка ЁЖЩ";

class LabelTest : public UiTest {
protected:
    Ref<Label> AddLabel(std::string_view text, Unit size = 40) {
        const auto label = Add<Label>({"label", "l:100px;t:100px;size:400px;"}, size);
        // Every label made here adds to the same counter, so a test that compares layouts should
        // have just one label.
        label->SetText(text).OnTextRebuild({owner, [this] { ++layouts; }});
        return label;
    }

    /// The pixels along one row of the screen, counted from its top.
    std::vector<Rgba> Row(int y) {
        // Taking the picture also runs a frame, so each call to Row lays out and draws whatever
        // changed since the last.
        const Engine::Image picture = Picture();
        std::vector<Rgba> row;
        row.reserve(static_cast<std::size_t>(picture.width));
        for (int x = 0; x < picture.width; ++x) {
            row.push_back(PixelFromTop(picture, x, y));
        }
        return row;
    }

    int layouts = 0;
};

TEST_F(LabelTest, LaysOutOnceAFrameAndOnlyAfterAChange) {
    const auto label = AddLabel("one");
    // Three changes before a frame, then two idle frames, cost one layout in all.
    label->SetText("two").SetAlign(TextAlign::right).SetText("three");
    StepFrames(3);
    EXPECT_EQ(layouts, 1);

    // The size is restated unchanged and only the position moves, which needs no new layout; a
    // width of 300 does.
    label->Style("size:400px;l:5px;");
    Step();
    EXPECT_EQ(layouts, 1);
    label->Style("size:300px;");
    Step();
    EXPECT_EQ(layouts, 2);

    // Clearing the text drops the mesh without counting as a rebuild.
    label->SetText("");
    Step();
    EXPECT_EQ(layouts, 2);
    EXPECT_FALSE(label->mesh().drawable());
}

TEST_F(LabelTest, CanTakeTheSizeOfItsText) {
    const auto label = AddLabel("Tavro");
    label->SetAutosize(false, true).SetPixelSizeCorrect({1, 2, 3, 4});
    Step();
    // Pixel correction runs left, top, right, bottom, so 1 + 3 = 4 is added to the width and 2 + 4
    // = 6 to the height.
    EXPECT_FLOAT_EQ(label->width().value, label->calculatedSize().x + 4);
    EXPECT_FLOAT_EQ(label->height().value, label->calculatedSize().y + 40 + 6);
}

TEST_F(LabelTest, SizedInScreenHeightsItFollowsTheWindow) {
    const auto label = Add<Label>({"label", "l:100px;t:100px;"}, ScreenHeight(0.05f));
    label->SetText("Tavro");
    Step();
    const float narrow = label->calculatedSize().x;
    ASSERT_GT(narrow, 0);

    // The height goes from 720 to 1080, so a text of 0.05 screen heights grows from 36 to 54
    // pixels, 1.5 times. The tolerance leaves room for glyph rounding.
    runtime().ResizeWindow(2400, 1080);
    StepFrames(2);
    EXPECT_NEAR(label->calculatedSize().x, narrow * 1.5f, narrow * 0.05f);
}

TEST_F(LabelTest, FollowsTheLanguageUntilItIsRemoved) {
    AddAsset("local/de/strings/test.json", R"({"first": "Los", "second": "Halt"})");
    Localization::ParceText(R"({"first": "Go", "second": "Stop"})");
    const auto label = AddLabel("");
    const auto removed = AddLabel("");
    // The last ID set is the one that follows the language, hence "Halt" and not "Los" below.
    label->SetTextByID("first").SetTextByID("second");
    removed->SetTextByID("first").Remove();

    Localization::ReloadLocalization("de", "local/de/strings/");
    EXPECT_EQ(label->text(), "Halt");
    // After Remove, setters leave the text alone and report instead, and the earlier reload has
    // not touched it either: it is still "Go".
    removed->SetText("late").SDF_Effect_Stroke(kBlack, 1, 1).SetColorFilling();
    EXPECT_EQ(removed->text(), "Go");
    ExpectReport("gui.Removed");
}

TEST_F(LabelTest, LooksTheSameInTheFrameInWhichTheAtlasGrows) {
    AddLabel("Tavro")->SDF_Effect_DropShadow(kBlue, 0, 0, {4, 0});
    const std::vector<Rgba> before = Row(125);
    ASSERT_THAT(before, testing::Contains(kWhite));
    ASSERT_THAT(before, testing::Contains(kBlue));
    const auto alphabet = AddLabel("");
    // Low enough to keep the new letters out of row 125, which must show the first label alone.
    alphabet->Top(300);
    alphabet->SetText(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ 0123456789 bcdefghijklmnpq");

    // The new letters are laid out and the glyph texture grows within this very frame. The first
    // label was laid out against the old texture, so it would show wrong glyphs here if its
    // coordinates were not brought up to date in time.
    const std::vector<Rgba> after = Row(125);
    // Without real growth the comparison below would prove nothing.
    ASSERT_GT(GlyphPacker::packerTextureVersion(), 1);
    for (std::size_t x = 0; x < before.size(); ++x) {
        ASSERT_NEAR(after[x].r, before[x].r, 0.05f) << x;
        ASSERT_NEAR(after[x].b, before[x].b, 0.05f) << x;
    }
}

TEST_F(LabelTest, EffectsSurroundACrispLetter) {
    Add<TexturedRect>({"ground", "size:100%;color:#000;z-index:0;"});
    const auto label = AddLabel("I", 256);
    label->SetColorFilling(kRed);
    std::vector<Rgba> row = Row(230);
    // Looks for pure red, so left is the first column fully inside the stem and right the first
    // fully black one after it. The black ground makes that second search possible.
    const auto left = std::ranges::find(row, kRed) - row.begin();
    const auto right = std::ranges::find(row.begin() + left, row.end(), kBlack) - row.begin();
    // If no red is found, both searches end at the row's end and the difference is 0, so the test
    // stops here before it indexes past the row.
    ASSERT_NEAR(right - left, 25, 4);
    EXPECT_EQ(row[left - 2], kBlack);

    label->SDF_Effect_Stroke(kGreen, 0.4f, 0.1f);
    row = Row(230);
    // From the stem outwards: the letter keeps its own colour, the stroke covers 6 pixels out, and
    // by 16 it has ended.
    EXPECT_THAT((std::array{row[left + 2], row[left - 6], row[left - 16]}),
                testing::ElementsAre(kRed, kGreen, kBlack));

    label->SDF_Effect_Overglow(kGreen, 1, 1);
    row = Row(230);
    // A glow fades with distance instead of stopping: much stronger at 4 pixels than at 20, but
    // still visible there.
    EXPECT_GT(row[left - 4].g, row[left - 20].g + 0.2f);
    EXPECT_GT(row[left - 20].g, 0.05f);

    label->SDF_Effect_DropShadow(kBlue, 0, 0, {3, 0});
    row = Row(230);
    // Black on the left shows two things: the shadow is shifted to the right only, and setting it
    // has replaced the glow, which reached this pixel before.
    EXPECT_EQ(row[left - 6], kBlack);
    EXPECT_EQ(row[right + 6], kBlue);

    label->SetOpacity(0.5f);
    EXPECT_NEAR(Row(230)[right + 6].b, 0.5f, 0.01f);
    label->SDF_Effect_None().SetOpacity(1).Render_Correction(RMode_Correction::saturation).SetSaturation(0);
    row = Row(230);
    EXPECT_EQ(row[right + 6], kBlack);
    // Without saturation pure red becomes its luminance, about 0.3, so green rises from 0 to that
    // value.
    EXPECT_NEAR(row[left + 2].g, 0.3f, 0.02f);
}

// Through every layout of their texts, labels that look alike draw with one material; a shadow is one's own.
TEST_F(LabelTest, ThatLookAlikeDrawWithOneMaterialUntilOneTakesAShadow) {
    const auto first = AddLabel("one");
    const auto second = AddLabel("two");
    // The colour differs but the material must not, so a label's colour has to be carried outside
    // the material.
    second->SetColor(kRed);
    Step();
    first->SetText("three");
    Step();
    EXPECT_EQ(first->drawnMaterial(), second->drawnMaterial());

    // Kept from before the shadow, so that a change made to the shared material instead of a copy
    // would be caught.
    const Engine::MaterialLook look = second->drawnMaterial()->look();
    first->SDF_Effect_DropShadow(kBlue, 0.2f, 0.1f, {3, 0});
    Step();
    EXPECT_NE(first->drawnMaterial(), second->drawnMaterial());
    EXPECT_TRUE(second->drawnMaterial()->look() == look);
    EXPECT_EQ(second->drawnMaterial()->GetFloat("_effect_Width"), 0);
}

TEST_F(LabelTest, ObeysEveryRenderModeLikeAnyElement) {
    Add<TexturedRect>({"ground", "size:100%;color:#000;z-index:0;"});
    // The reference row is taken from a label that is removed at once, so that only the label
    // under test is on screen later.
    const std::vector<Rgba> plain = [&] {
        const auto label = AddLabel("I", 256);
        label->SetColorFilling(kRed);
        std::vector<Rgba> row = Row(230);
        label->Remove();
        return row;
    }();
    const int left = static_cast<int>(std::ranges::find(plain, kRed) - plain.begin());
    const AtlasSprite disc = Sprites()["disc"];
    // The mask is 60 pixels square, from x and from row 200, so row 230 crosses its middle. At
    // left - 18 its centre falls on left + 12, the pixel examined; at left + 30 it starts to the
    // right of that pixel. x is captured by value because it is gone when maskAt returns.
    const auto maskAt = [&](float x) {
        return [&, x](Label& it) {
            it.Render_Mask(RMode_Mask::stensil)
                .SetStencilTexture(disc.texture)
                .SetStencilSegments(disc.uv)
                .SetStencilProjection({x, 200, 60, 60});
        };
    };
    const struct {
        const char* name;
        std::function<void(Label&)> apply;
        int x;
        Rgba shown;
    } cases[] = {
        {"overlay", [](Label& it) { it.Style("color:#00f;tint:overlay;"); }, left + 12, kBlue},
        {"multiply", [](Label& it) { it.Style("color:#f0f;"); }, left + 12, kRed},
        {"alpha step",
         [](Label& it) {
             // An opacity of 0.5 lies above the upper edge of 0.4, so the step lifts it to full
             // alpha.
             it.SetOpacity(0.5f)
                 .Render_Correction(RMode_Correction::alphaSmoothStep)
                 .SetAlphaSmoothStep(0, 0.4f);
         },
         left + 12, kRed},
        {"inside the mask", maskAt(left - 18.0f), left + 12, kRed},
        {"outside the mask", maskAt(left + 30.0f), left + 12, kBlack},
        {"motion mask",
         [](Label& it) {
             it.Render_Mask(RMode_Mask::motion)
                 .SetStencilTexture(Make<Engine::Texture>(Engine::Image(4, 4)))
                 .SetMotionOffset({0.5f, 0});
         },
         left + 12, kBlack},
        {"squeezed in perspective",
         [&](Label& it) {
             // The pivot is on the stem's left edge. At a scale of 0.4 a stem of about 25 pixels
             // shrinks to about 10, so left + 16 falls outside it and left + 4, in the next case,
             // stays inside.
             it.PrepareToPerspective().SetPerspectiveRotation(
                 {.pivot{static_cast<float>(left), 230}, .scale = 0.4f});
         },
         left + 16, kBlack},
        {"kept at the pivot",
         [&](Label& it) {
             it.PrepareToPerspective().SetPerspectiveRotation(
                 {.pivot{static_cast<float>(left), 230}, .scale = 0.4f});
         },
         left + 4, kRed},
    };
    for (const auto& [name, apply, x, shown] : cases) {
        const auto label = AddLabel("I", 256);
        label->SetColorFilling(kRed);
        apply(*label);
        EXPECT_TRUE(Shows(Picture(), x, 230, shown)) << name;
        // Otherwise this label would still be drawn under the next case.
        label->Remove();
    }

    // The plain alpha shader shows the whole field, whose falling edge the distance-field one cuts off.
    const auto label = AddLabel("I", 256);
    label->SetColorFilling(kRed).SetFontRenderMode(FontRenderMode::pixelCorrection);
    label->Render_Blending(RMode_Blending::normal);
    const Rgba halo = PixelFromTop(Picture(), left - 3, 230);
    // The same pixel in the ordinary rendering is black, so the partial red comes from the changed
    // mode alone.
    EXPECT_EQ(plain[left - 3], kBlack);
    EXPECT_GT(halo.r, 0.2f);
    EXPECT_LT(halo.r, 0.9f);
}

TEST_F(LabelTest, IsClippedByItsParent) {
    const auto window = Add<Rect>({"window", "w:200px;h:100px;"});
    window->Add<Label>({"line", "size:100%;"}, 100)->SetText("HHHHHHHH").SetColorFilling(kRed);
    const std::vector<Rgba> row = Row(58);
    // The window starts at the left edge and is 200 wide, so column 200 is the first outside it.
    // The eight letters at size 100 would run well past that.
    EXPECT_THAT(std::span(row).first(200), testing::Contains(kRed));
    EXPECT_THAT(std::span(row).subspan(200), testing::Not(testing::Contains(kRed)));
}

TEST_F(LabelTest, EveryFontPrintsTheSixLanguages) {
    Add<TexturedRect>({"ground", "size:100%;color:#002433;z-index:0;"});
    float top = 0;
    const auto addLine = [&](const Ref<Font>& font, float size) -> Label& {
        const auto label = Add<Label>({"line", "l:0.02sh;size:100%;"}, font, ScreenHeight(size));
        // top is in screen heights and advances by 1.1 times the text size after each line, so the
        // order of the calls decides where each line stands.
        label->Top(ScreenHeight(top));
        top += size * 1.1f;
        // The reference outlives the local Ref because the screen holds the element it was given.
        return label->SetText(kSample).SetMultyline(false);
    };
    const Ref<Font> condensed = Font::CreateDistanceFeildFont({"ReformaGroteskDemi"});
    for (const Ref<Font>& font :
         {condensed, Font::CreateDistanceFeildFont({"Roboto"}), Font::CreateDistanceFeildFont({"Ubuntu"})}) {
        for (const float size : {0.02f, 0.03f, 0.05f}) {
            addLine(font, size);
        }
    }
    // The nine lines above take 3 * (0.02 + 0.03 + 0.05) * 1.1 = 0.33, which is where the band
    // starts, and the next four take 0.3245 of its 0.34. Another font or size in the loop would
    // push the outlined lines off their background.
    Add<TexturedRect>({"band", "t:0.33sh;w:100%;h:0.34sh;color:#3F7AA8;z-index:0;"});
    addLine(condensed, 0.03f).SDF_SetThreshold(0.3f, 0.5f).SDF_Effect_Stroke(kBlack, 0.7f, 0.95f);
    addLine(condensed, 0.045f).SDF_SetThreshold(0.17f, 0.5f).SDF_Effect_Stroke(kBlack, 0.2f, 0.8f);
    addLine(condensed, 0.07f)
        .SetColorFilling(ColorFillingStyles::LightGold)
        .SDF_Effect_Stroke(kBlack, 0.4f, 0.7f);
    addLine(condensed, 0.15f)
        .SetText("Shadow Тень Çà 0123")
        .SDF_Effect_DropShadow(WithAlpha(kBlack, 0.7f), 0, 1, {2, 3});
    addLine(condensed, 0.05f)
        .SetText("Plain <* c:d81; s:0.7; o:0.3;>markup</> " + LiteralText("<* c:f00;>literal"))
        .SetColorFilling();
    addLine(condensed, 0.09f).SDF_Effect_Overglow(HexColor(0x2AB4FF), 1, 1);
    addLine(Font::Get(), 0.15f).SetText("Финиш! Ziel Ø 9,87");
    SavePicture(Picture(), "fonts", "Toolkit");

    for (const char32_t letter : std::u32string_view(U"ÄÖÜßàâçéèêëîïôûùœÿñ¡¿ãõ«»„“”’…–—№€Яяёъ\u00A0\u202F")) {
        // Prints the code point as a number, so that invisible characters such as the no-break
        // space, 160, can be told apart in a failure.
        EXPECT_TRUE(condensed->GetBestGlyph(letter)) << static_cast<int>(letter);
    }
}

TEST_F(LabelTest, AFillingGreysOnlyIntoAVariantOfItsOwnKind) {
    using namespace ColorFillingStyles;
    EXPECT_EQ(DefaultWhite.GetInactive(), DefaultWhite_Inactive);
    EXPECT_EQ(LightSilver.GetInactive(), LightSilver_Inactive);
    // A style with no inactive variant returns itself, with a report.
    EXPECT_EQ(DefaultWhite_Inactive.GetInactive(), DefaultWhite_Inactive);
    ExpectReport("Style don't have inative filling style");

    ColorFillingStyle solid(kRed);
    solid.SetIactive(LightGold_Inactive);
    ExpectReport("Try to set not same filling styles");
    // The gradient was refused and left nothing behind, so the solid green that follows can still
    // be accepted.
    EXPECT_FALSE(solid.isInactiveSet());
    solid.SetIactive(ColorFillingStyle(kGreen));
    solid.SetIactive(ColorFillingStyle(kBlue));
    ExpectReport("Try to set already setted inative filling style");
    // The first accepted variant stays; the blue one was refused because a variant was already
    // set.
    EXPECT_EQ(solid.GetInactive(), ColorFillingStyle(kGreen));
}

}  // namespace
}  // namespace YarroSDK::UI
