#include "screens/shop/shop_screen.h"

#include "screens/shop/shop_section.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

/// A 16:9 screen and a player without special offers: day offers, chests, gold and silver. The small
/// catalogue lacks the shop's chests and the silver's pictures, which the sections report.
class ShopStrip : public GameUiTest {
protected:
    void TearDown() override {
        TakeReports();
        GameUiTest::TearDown();
    }
};

TEST_F(ShopStrip, EachTargetScrollsItsSectionNearTheLeftEdgeWithinTheStrip) {
    const struct {
        ShopSectionID target;
        float offset;
    } cases[] = {
        {ShopSectionID::dayOffer, 0},
        {ShopSectionID::chests, 0.803f},
        {ShopSectionID::goldSection, 1.606f},
        // The strip's end stops at the screen's right edge: 3.392 - 1280 / 720.
        {ShopSectionID::silverSection, 1.614f},
        {ShopSectionID::specialOffer, 0},
    };
    for (const auto& row : cases) {
        const Ref<ShopScreen> shop = Make<ShopScreen>(row.target);
        ASSERT_EQ(shop->sections().size(), 4U);
        EXPECT_NEAR(shop->scrollingZoneSH(), 0.1f + 4 * 0.803f + 0.08f, 1e-4f);
        EXPECT_NEAR(shop->scrollingZone().scrollOffset() / GUI::screenHeight(), row.offset, 1e-3f)
            << static_cast<int>(row.target);
        shop->Remove();
    }
}

}  // namespace
}  // namespace Tavro::UI
