#include "screens/rewards/chest_windows/chest_info_window.h"

#include "commands/meta/chest_prefab.h"
#include "screens/rewards/chest_windows/crate_window.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "tests/rules/support/catalogues.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

/// The game's real chests.
class ChestInfo : public GameUiTest {
protected:
    ChestInfo() { ChestPrefab::ParseInit(Testing::CatalogueJson("chests")); }

    Ref<ChestInfoWindow> Open(const std::vector<ChestType>& types) {
        std::vector<ChestDescription> chests;
        for (const ChestType type : types) {
            chests.emplace_back(type, 2);
        }
        const Ref<ChestInfoWindow> window = Make<ChestInfoWindow>(std::move(chests));
        RunFor(0.5);
        return window;
    }
};

TEST_F(ChestInfo, OneChestNeedsNoScrollAndThreeScrollUnderATrack) {
    const Ref<ChestInfoWindow> one = Open({ChestType::shop_small});
    EXPECT_FLOAT_EQ(one->scrollingZone().width().value, 1.05f);
    EXPECT_FALSE(one->scrollbar());
    one->Close();

    // The huge chest may hold five kinds of things, the others fewer.
    const std::vector<ChestType> types{ChestType::shop_huge, ChestType::shop_small, ChestType::shop_car};
    const Ref<ChestInfoWindow> three = Open(types);
    ASSERT_EQ(three->chestBlockList().size(), 3u);
    const float lefts[]{0.02f, 1.03f, 2.04f};
    for (std::size_t i = 0; i < 3; ++i) {
        const ChestInfoBlock& block = *three->chestBlockList()[i];
        EXPECT_NEAR(block.left().value, lefts[i], 1e-5f) << i;
        EXPECT_FLOAT_EQ(block.rewardList().middle().value, block.rewardList().itemsCount() > 4 ? 0.015f : 0)
            << i;
    }
    EXPECT_FLOAT_EQ(three->scrollingZone().width().value, 1.34f);
    EXPECT_NEAR(three->scrollingZone().scrollingZoneSize(), 3.07f * GUI::screenHeight(), 0.5f);
    ASSERT_TRUE(three->scrollbar());
    EXPECT_NEAR(three->scrollbar()->width().value, 1.34f * 1.3f / 3.07f, 1e-5f);
    EXPECT_NEAR(three->scrollbar()->color().a, 1, 1e-3f);
    three->scrollingZone().ScrollintTo(1);
    EXPECT_NEAR(three->scrollbar()->left().value, 1.3f - 1.34f * 1.3f / 3.07f, 1e-5f);
    three->Close();
    RunFor(0.5);
}

}  // namespace
}  // namespace Tavro::UI
