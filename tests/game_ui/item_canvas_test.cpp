/*
 * Drives item canvases and a side-gradient background through Appear, Show and Desappear, and
 * reads the colours of their parts afterwards. Time moves only through RunFor. The 0.3 second runs
 * outlast the fades checked here, so exact colours can be compared after them, while the single
 * 0.05 second run stops before anything is visible.
 */
#include "game_ui/widgets/item_canvas.h"

#include "game_ui/widgets/backgrounds.h"
#include "tests/game_ui/support/game_ui_test.h"

namespace Tavro::UI {
namespace {

using ItemCanvases = GameUiTest;

constexpr Rgba kRed = HexColor(0xD03020);
constexpr Rgba kGreen = HexColor(0x40C060);
constexpr Rgba kBlue = HexColor(0x2060E0);

TEST_F(ItemCanvases, ATileKeepsItsColoursHiddenUntilItAppears) {
    const Ref<SimpleItemCanvas> tile =
        Add<SimpleItemCanvas>({"", "c:0sh;m:0sh;"}, 0.1f, 0.16f, HexColor(0x88A3D6), WithAlpha(kRed, 0.5f));
    tile->SetBorderColor(WithAlpha(kGreen, 0.3f));
    RunFor(0.3);
    // Before Appear only alpha is compared, so the parts may already carry their final colour as
    // long as nothing shows.
    EXPECT_EQ(tile->canvasBorder().color().a, 0);
    EXPECT_EQ(tile->backPanel().color().a, 0);
    EXPECT_EQ(tile->canvasShadow().color().a, 0);

    tile->Appear();
    RunFor(0.3);
    EXPECT_EQ(tile->canvasBorder().color(), kGreen)
        << "the frame fades to opaque, whatever alpha it was given";
    EXPECT_EQ(tile->backPanel().color(), WithAlpha(kRed, 0.5f)) << "the back keeps its own";
    EXPECT_EQ(tile->canvasShadow().color(), kBlack);
    EXPECT_TRUE(tile->appeared());
}

TEST_F(ItemCanvases, AGlowThatWasShownComesBackAsAGlow) {
    const Ref<CustomItemCanvas> tile =
        Add<CustomItemCanvas>({"", "c:0sh;m:0sh;"}, 0.1f, 0.16f, HexColor(0x88A3D6));
    EXPECT_FALSE(tile->GetChild("backImage")) << "no back until it is given one";
    // The result is dropped: the call is made for the back it gives the tile, which the check
    // above found missing.
    tile->backImage();
    tile->SetBackColor(WithAlpha(kBlue, 0.7f));
    EXPECT_EQ(tile->backImage().color(), WithAlpha(kBlue, 0.7f)) << "a plain colour shows at once";

    tile->Show(0.2f);
    RunFor(0.3);
    // Show lights the shadow white, where a plain Appear on the simple tile above leaves it black.
    // The later Appear must bring back white, so the tile has to remember the glow through
    // Desappear.
    EXPECT_EQ(tile->canvasShadow().color(), kWhite);
    tile->Desappear();
    RunFor(0.3);
    EXPECT_EQ(tile->canvasShadow().color(), WithAlpha(kWhite, 0));
    tile->Appear();
    RunFor(0.3);
    EXPECT_EQ(tile->canvasShadow().color(), kWhite);
}

// A background told to go just after it was told to come stays gone.
TEST_F(ItemCanvases, SideGradientsThatGoBeforeTheyCameStayGone) {
    const Ref<ScreenGradientBack> back = Add<ScreenGradientBack>({"", ""}, 0.02f);
    const auto opacities = [&] {
        std::vector<float> alphas;
        // Comparing whole lists checks the number of strips too: a background without its four
        // strips would fail even against zeros.
        back->EachChildren([&](Element& strip) { alphas.push_back(strip.color().a); }, false);
        return alphas;
    };
    back->Appear();
    RunFor(0.05);
    EXPECT_EQ(opacities(), std::vector<float>(4, 0));
    back->Desappear();
    // Long enough for the first Appear to show if it were still pending, as the last step of this
    // test proves.
    RunFor(0.3);
    EXPECT_EQ(opacities(), std::vector<float>(4, 0));
    back->Appear();
    RunFor(0.3);
    EXPECT_EQ(opacities(), std::vector<float>(4, 1));
}

}  // namespace
}  // namespace Tavro::UI
