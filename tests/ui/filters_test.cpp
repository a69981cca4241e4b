/*
 * Runs the image filters over tiny known pictures and checks single pixels or pixel counts of what
 * they draw. Each test gets a fresh 16 by 16 render target from its fixture, but within a test
 * later passes may read or add to what earlier ones left there, so their order matters. Misuse is
 * checked apart, as exceptions or as a reported message.
 */
#include "ui/images/filters.h"

#include "tests/engine/support/drawing_test.h"
#include "tests/framework/support/framework_test.h"

namespace YarroSDK::Images::Filter {
namespace {

using namespace Engine;

class FiltersTest : public FrameworkTest {
protected:
    static Texture& Plain(Rgba color) { return *Make<Texture>(Image(1, 1, color)); }

    /// Black, with a white dot in the middle.
    static Texture& Dot() {
        Image image(16, 16, kBlack);
        image.SetPixel(8, 7, kWhite);
        return *Make<Texture>(image);
    }

    testing::AssertionResult ResultShows(Rgba color, int x = 8, int y = 8) {
        return Shows(result_->ReadPixels(), x, y, color);
    }
    static Rgba Grey(float brightness) { return {Vector3(brightness), 1}; }

    Ref<RenderTexture> result_ = Make<RenderTexture>(16, 16);
};

TEST_F(FiltersTest, BlursAndGrowthSpreadAlongTheirSteps) {
    FastBlur::Applay(Dot(), result_.get(), 1, 0, 1);
    EXPECT_TRUE(ResultShows(Grey(0.25f), 9, 8));
    EXPECT_TRUE(ResultShows(kBlack, 8, 9));

    // With a null target the blur writes back into its source, so the 0.25 beside the dot is
    // spread again: 0.25 * 0.25 = 0.0625.
    FastBlur::Applay(*result_, nullptr, 0, 1, 1);
    EXPECT_TRUE(ResultShows(Grey(0.0625f), 9, 9));

    FastBlurMobile::Applay(Dot(), *result_, 1, 1, 1);
    EXPECT_TRUE(ResultShows(Grey(0.125f), 9, 8));

    // Two steps reach two pixels each way from the dot, a square of 5 * 5 = 25.
    FastGrow::Applay(Dot(), *result_, 1, 1, 2);
    EXPECT_EQ(CountPixels(result_->ReadPixels(), kWhite), 25);

    // The source is a copy, since the target cannot be read while it is drawn into. The 25 white
    // pixels average out over 16 * 16 = 256.
    DownsampleBlur::Applay(*Make<Texture>(result_->ReadPixels()), *result_, DownsampleBlur::kMostSteps);
    EXPECT_TRUE(ResultShows(Grey(25.0f / 256), 0, 0));
}

TEST_F(FiltersTest, EachBlendCombinesItsPictures) {
    MaskBlend::Applay(Plain(kRed), Plain(kBlue), Plain(Rgba(0.25f)), *result_);
    EXPECT_TRUE(ResultShows({0.75f, 0, 0.25f, 1}));
    SecureCamera::Applay(Plain(kRed), *result_);
    EXPECT_TRUE(ResultShows({0.19f, 0.24f, 0.2f, 1}));

    // The merge gives red with alpha 0.5; the next three passes add 0.25 green, 0.5 blue and 0.25
    // green, and alpha stays 0.5.
    ColorAlphaMerge::Applay(Plain(kRed), Plain(Rgba(0.5f)), *result_);
    AdditiveBlend::Applay(Plain({0, 0.25f, 0, 1}), *result_);
    LensBloom::Applay(Plain(kBlue), Plain(Grey(0.5f)), *result_);
    CityMapBloom::Applay(Plain({0, 0.25f, 0, 1}), *result_);
    EXPECT_TRUE(ResultShows({1, 0.5f, 0.5f, 0.5f}));

    // Row 0 of the blit reads back as row 15, and 3 * 5 pixels are covered.
    Blit::Applay(Plain(kGreen), 2, 0, 3, 5, *result_);
    EXPECT_TRUE(ResultShows(kGreen, 2, 15));
    EXPECT_EQ(CountPixels(result_->ReadPixels(), kGreen), 15);
}

TEST_F(FiltersTest, WrongUseIsRefused) {
    EXPECT_THROW(DownsampleBlur::Applay(Dot(), *result_, 0), std::out_of_range);
    EXPECT_THROW(DownsampleBlur::Applay(Dot(), *result_, 10), std::out_of_range);
    EXPECT_THROW(FastBlur::Applay(*result_, nullptr, 1, 1, 0), std::out_of_range);

    FastBlur::Applay(Dot(), nullptr, 1, 1, 1);
    ExpectReport("Blur source must be render target");
}

}  // namespace
}  // namespace YarroSDK::Images::Filter
