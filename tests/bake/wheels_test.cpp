#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "bake/wheels/spokes.h"
#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

/// The darkest and the brightest of the blurred rim, as it shows over a black wheel, round a circle at that
/// share of its radius.
std::pair<int, int> DarkestAndBrightest(const Image& color, const Image& mask, float share) {
    int darkest = 255;
    int brightest = 0;
    const float middle = static_cast<float>(mask.width()) / 2;
    for (int step = 0; step < 720; ++step) {
        const float angle = 2 * kPi * static_cast<float>(step) / 720;
        const int x = static_cast<int>(middle + share * middle * std::cos(angle));
        const int y = static_cast<int>(middle + share * middle * std::sin(angle));
        const int shown = color.At(x, y).r * mask.At(x, y).r / 255;
        darkest = std::min(darkest, shown);
        brightest = std::max(brightest, shown);
    }
    return {darkest, brightest};
}

// A rim at speed must still read as spokes turning, with darker gaps between streaks, not as a flat plate.
TEST(Spokes, BlurredAtSpeedTheyStayStreaksWithGapsBetween) {
    const char* designs[] = {
        R"({"count": 7, "spokes": [{"path": [[35, 0, 36], [192, 0, 36]]}]})",
        R"({"count": 5, "spokes": [{"twin": true, "path": [[36, 0, 20], [184, 56, 14]]}]})",
        R"({"count": 20, "spokes": [{"path": [[40, 0, 11], [192, 0, 11]]}]})",
    };
    for (const char* design : designs) {
        const auto [color, mask] = Spokes(Json::Parse(design)).Blurred();
        for (const float share : {0.4f, 0.7f}) {
            const auto [darkest, brightest] = DarkestAndBrightest(color, mask, share);
            EXPECT_LT(darkest * 10, brightest * 7) << design << " at " << share;
        }
    }
}

}  // namespace
}  // namespace Tavro::Bake
