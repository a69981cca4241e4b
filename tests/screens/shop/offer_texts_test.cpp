#include <gtest/gtest.h>

#include "screens/shop/special/offer_widgets.h"
#include "screens/shop/special/product_layouts.h"

namespace Tavro::UI::Shop::Special {
namespace {

TEST(OfferTexts, CoinPicturesGrowWithTheAmount) {
    const struct {
        int amount;
        const char* gold;
        const char* silver;
    } cases[] = {
        {0, "shop.item.gold.m", "shop.item.silver.m"},
        {699, "shop.item.gold.m", "shop.item.silver.m"},
        {700, "shop.item.gold.l", "shop.item.silver.m"},
        {999, "shop.item.gold.l", "shop.item.silver.m"},
        {1000, "shop.item.gold.xl", "shop.item.silver.m"},
        {1799, "shop.item.gold.xl", "shop.item.silver.m"},
        {1800, "shop.item.gold.2xl", "shop.item.silver.m"},
        {2799, "shop.item.gold.2xl", "shop.item.silver.m"},
        {2800, "shop.item.gold.3xl", "shop.item.silver.m"},
        {5000, "shop.item.gold.3xl", "shop.item.silver.m"},
        {5001, "shop.item.gold.3xl", "shop.item.silver.l"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(GoldPicture(row.amount), row.gold) << row.amount;
        EXPECT_EQ(SilverPicture(row.amount), row.silver) << row.amount;
    }
}

TEST(OfferTexts, SalePercentOfEachChestLayout) {
    const struct {
        SpecialOfferID offer;
        const char* withSilver;
        const char* withoutSilver;
    } cases[] = {
        {SpecialOfferID::arena_2, " 75%", " 75%"}, {SpecialOfferID::arena_4, " 75%", " 75%"},
        {SpecialOfferID::arena_5, " 80%", " 80%"}, {SpecialOfferID::arena_6, " 80%", " 80%"},
        {SpecialOfferID::arena_7, " 70%", " 75%"}, {SpecialOfferID::arena_8, " 75%", " 75%"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(SalePercent(row.offer, true), row.withSilver) << static_cast<int>(row.offer);
        EXPECT_EQ(SalePercent(row.offer, false), row.withoutSilver) << static_cast<int>(row.offer);
    }
}

// The line crosses the old price character by character, whatever the script.
TEST(OfferTexts, CrossingLineSpansTheOldPrice) {
    EXPECT_FLOAT_EQ(CrossingLineWidth(""), 0);
    EXPECT_FLOAT_EQ(CrossingLineWidth("$19.99"), 6.0f / 54);
    EXPECT_FLOAT_EQ(CrossingLineWidth("199,99 ₽"), 8.0f / 54);
    EXPECT_FLOAT_EQ(CrossingLineWidth("R$ 49,90"), 8.0f / 54);
}

}  // namespace
}  // namespace Tavro::UI::Shop::Special
