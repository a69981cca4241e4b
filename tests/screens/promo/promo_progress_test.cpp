/*
 * Checks that the promo screen's progress bar and banner turn a number of bought chests into a
 * width and a text. The fixture only loads the texts and sprites; each test adds its own element,
 * sets counts through SetBoughtCount and reads the result at once.
 */
#include <fmt/core.h>

#include "framework/localization.h"
#include "screens/promo/promo_screen.h"
#include "tests/ui/support/ui_test.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI::Promo {
namespace {

class PromoProgress : public UiTest {
protected:
    PromoProgress() {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        for (std::string_view atlas : {"main", "shop", "cards"}) {
            Atlas::LockTemporary(fmt::format("textures/gui/atlas/{}/", atlas), atlas);
        }
    }
};

// The bar shows what the banner counts: empty before the first chest, full with the fifth, and never past
// either end.
TEST_F(PromoProgress, BarGrowsByAFifthAChest) {
    const auto block =
        Add<ChestProgressBlock>({"block", ""}, Febrary22Promo::kMaxChestCount, kProgressPoints);
    // Each of the five chests is worth 100 / 5 = 20 percent, so 3 give 60. Counts of -1 and 9 are
    // held to 0 and 100.
    const std::pair<int, float> cases[] = {{-1, 0}, {0, 0}, {1, 20}, {3, 60}, {4, 80}, {5, 100}, {9, 100}};
    for (const auto& [bought, percent] : cases) {
        block->SetBoughtCount(bought);
        EXPECT_EQ(block->progress().barHolder().width(), Percent(percent)) << bought << " bought";
    }
}

TEST_F(PromoProgress, BannerCountsUpToTheLastChestAndThenHidesItsPanel) {
    const auto banner = Add<PromoBanner>({"banner", ""}, Febrary22Promo::kMaxChestCount);
    EXPECT_EQ(banner->openCountLabel().text(), "Opened: 0 of 5");
    banner->SetBoughtCount(4);
    EXPECT_EQ(banner->openCountLabel().text(), "Opened: 4 of 5");
    EXPECT_TRUE(banner->buyButtonBack().bVisible());
    // The fifth chest hides the panel and leaves the label as it was, so the text stays at 4.
    banner->SetBoughtCount(5);
    EXPECT_FALSE(banner->buyButtonBack().bVisible());
    EXPECT_EQ(banner->openCountLabel().text(), "Opened: 4 of 5") << "no count past the last";

    banner->Remove();
    banner->SetBoughtCount(2);
    EXPECT_EQ(banner->openCountLabel().text(), "Opened: 4 of 5") << "a removed banner takes no count";
}

}  // namespace
}  // namespace Tavro::UI::Promo
