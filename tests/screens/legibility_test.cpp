#include "tests/screens/support/legibility.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

TEST(Legibility, ContrastRatiosAreThoseOfTheAccessibilityGuidelines) {
    struct Case {
        Rgba first;
        Rgba second;
        float ratio;
    };
    const Case cases[] = {
        {kWhite, kBlack, 21.0f},
        {kBlack, kWhite, 21.0f},
        {kWhite, kWhite, 1.0f},
        // The grey that just misses 4.5:1 on white, and the interface's captions on its ground.
        {RgbaFromBytes(0x77, 0x77, 0x77), kWhite, 4.48f},
        {RgbaFromBytes(0x94, 0x94, 0x94), RgbaFromBytes(0x00, 0x24, 0x33), 5.32f},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(ContrastRatio(test.first, test.second), test.ratio, 0.02f);
    }
}

}  // namespace
}  // namespace Tavro
