/*
 * Opens the chest info window on chests from the real catalogue and checks its layout, then checks
 * the list of contents that a single chest shows. The fixture parses the catalogue before a window
 * is built, and its helper turns chest types into descriptions, makes the window and lets half a
 * second pass before handing it back. The second test registers prefabs of its own, so the row
 * counts on both sides of the scrolling limit do not hang on catalogue data.
 */
#include "screens/rewards/chest_windows/chest_info_window.h"

#include "core/json.h"
#include "game/meta/chest_prefab.h"
#include "game_ui/widgets/scroll_bars.h"
#include "screens/rewards/chest_windows/crate_window.h"
#include "screens/rewards/chest_windows/reward_item_block.h"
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
        chests.reserve(types.size());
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
    // One chest takes 1.05: a step of 1.01 with 0.02 on either side. Three take 0.02 + 3 * 1.01 +
    // 0.02 = 3.07, the content width used further down.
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
    // The zone gives its content size in pixels while the widths are shares of the screen height,
    // hence the factor.
    EXPECT_NEAR(three->scrollingZone().scrollingZoneSize(), 3.07f * GUI::screenHeight(), 0.5f);
    ASSERT_TRUE(three->scrollbar());
    // The thumb takes the same share of the 1.3 track as the view takes of the content: 1.34 /
    // 3.07 of 1.3 is about 0.567.
    EXPECT_NEAR(three->scrollbar()->width().value, 1.34f * 1.3f / 3.07f, 1e-5f);
    EXPECT_NEAR(three->scrollbar()->color().a, 1, 1e-3f);
    three->scrollingZone().ScrollintTo(1);
    // Scrolled to the end, the thumb starts at 1.3 - 0.567 = 0.733, so its right end meets the end
    // of the track.
    EXPECT_NEAR(three->scrollbar()->left().value, 1.3f - 1.34f * 1.3f / 3.07f, 1e-5f);
    three->Close();
    RunFor(0.5);
}

ChestContentAmount Amount(Json::Map rule) {
    return ChestContentAmount::Parse(Json(std::move(rule)));
}

// A kind that can come up to nothing is left out, a chance always listed; from six rows on the list scrolls.
TEST_F(ChestInfo, TheContentListShowsOnlyWhatTheChestMayHoldAndScrollsFromSixRows) {
    const ChestContentAmount one = Amount({{"_i", 3}, {"cnt", 1}});
    const ChestContentAmount none = Amount({{"_i", 4}, {"min", 0}, {"max", 0}});
    const ChestContentAmount chance = Amount({{"_i", 2}, {"sp", 0.1f}, {"mp", 0.5f}, {"ma", 5}});
    ChestPrefab empty;
    empty.type = static_cast<ChestType>(20);
    ChestPrefab five = empty;
    five.type = static_cast<ChestType>(21);
    // Five rows come of seven settings: cardsRare with a maximum of 0 and Gold with a count of 0
    // drop out, while Keys stay because 0 to 2 may still give some.
    five.cardsNormal = one;
    five.cardsRare = none;
    five.cardsUnique = chance;
    five.Gold = Amount({{"_i", 3}, {"cnt", 0}});
    five.Silver = one;
    five.Car = chance;
    five.Keys = Amount({{"_i", 4}, {"min", 0}, {"max", 2}});
    ChestPrefab six = five;
    six.type = static_cast<ChestType>(22);
    six.Paints = one;
    for (const ChestPrefab& prefab : {empty, five, six}) {
        ChestPrefab::RegisterPrefab(prefab);
    }

    struct Case {
        ChestType type;
        std::vector<RewardType> rows;
        float height;
    };
    using enum RewardType;
    const Case cases[]{
        {empty.type, {}, 0.11f},
        {five.type, {Card, Card, Silver, Car, Key}, 0.645f},
        {six.type, {Card, Card, Silver, Car, Key, Paint}, 0.675f},
    };
    for (const Case& each : cases) {
        const Ref<ChestRewardListBlock> list =
            Add<ChestRewardListBlock>({{}, ""}, ChestDescription(each.type, 2));
        std::vector<RewardType> rows;
        for (const Ref<Home::RewardItemBlock>& row : list->rewardItems()) {
            rows.push_back(row->rewardType);
        }
        EXPECT_EQ(rows, each.rows);
        EXPECT_EQ(list->itemsCount(), static_cast<int>(each.rows.size()));
        EXPECT_FLOAT_EQ(list->height().value, each.height);
        // Up to five rows the container is 0.09 shorter than the list: 0.645 - 0.09 = 0.555 for
        // five. Six rows get a fixed 0.575, and the last one starts at 5 * 0.112 = 0.56, almost
        // wholly outside the visible part.
        EXPECT_FLOAT_EQ(list->scrollableContaner().height().value,
                        each.rows.size() > 5 ? 0.575f : each.height - 0.09f);
        EXPECT_EQ(list->scrollBar() != nullptr, each.rows.size() > 5);
        // The first case has no rows, and back() on an empty list is undefined.
        if (!rows.empty()) {
            EXPECT_FLOAT_EQ(list->rewardItems().back()->top().value,
                            0.112f * static_cast<float>(rows.size() - 1));
        }
        list->Remove();
    }
}

}  // namespace
}  // namespace Tavro::UI
