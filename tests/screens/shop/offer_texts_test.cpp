#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "commands/store_commands.h"
#include "core/files.h"
#include "core/json.h"
#include "framework/localization.h"
#include "screens/shop/special/offer_widgets.h"
#include "screens/shop/special/product_layouts.h"
#include "tests/framework/support/framework_test.h"

namespace Tavro::UI::Shop::Special {
namespace {

TEST(OfferTexts, CoinPicturesGrowWithTheAmount) {
    // The rows stand on both sides of each step. Gold changes at the round amount itself, as
    // between 699 and 700, while silver changes only above 5000, so 5000 is still m and 5001 is l.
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
    // The leading space is part of the text compared. Of these offers only arena_7 announces a
    // different sale with silver, 70%, than without, 75%.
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

Json Catalogue(std::string_view file) {
    const std::optional<std::string> text = ReadFile(AssetsFolder() + "/catalogue/" + std::string(file));
    return Json::Parse(text.value_or(""));
}

// A sale that the badge announces is the one between the crossed price and the price beneath it, for the
// product that each chest offer sells.
TEST(OfferTexts, TheCataloguesPricesMakeTheSaleThatTheBadgeAnnounces) {
    // The values point into the parsed store, which must therefore outlive the map and stay
    // unchanged while it is used.
    std::map<std::string, const Json*> products;
    const Json store = Catalogue("store.json");
    for (const Json& product : store.GetArray("products")) {
        products[product.GetString("id")] = &product;
    }
    const Json shop = Catalogue("shop.json");
    int checked = 0;
    for (const Json& offer : shop.GetArray("special")) {
        const auto id = offer.GetEnum<SpecialOfferID>("id");
        const std::string name = offer.GetArray("products").items().front().AsString();
        SCOPED_TRACE(name);
        ASSERT_TRUE(products.contains(name));
        const Json& product = *products.at(name);
        const double price = std::stod(product.GetString("worth"));
        const double was = std::stod(product.GetString("was"));
        // Dropping the first character removes the space, and stoi stops at the percent sign: "
        // 75%" gives 75.
        const int percent = std::stoi(SalePercent(id, product.GetInt("silver") > 0).substr(1));
        // A price of 4.99 against an old one of 19.99 gives (1 - 4.99 / 19.99) * 100 = 75.04,
        // which a badge of 75 may announce.
        EXPECT_NEAR((1 - price / was) * 100, percent, 0.5) << price << " for " << was;
        ++checked;
    }
    // Keeps the test from passing on an empty or shortened list, where the loop would compare
    // little or nothing.
    EXPECT_GE(checked, 9);
}

// The line crosses the old price character by character, whatever the script.
TEST(OfferTexts, CrossingLineSpansTheOldPrice) {
    EXPECT_FLOAT_EQ(CrossingLineWidth(""), 0);
    EXPECT_FLOAT_EQ(CrossingLineWidth("$19.99"), 6.0f / 54);
    // Characters count, not bytes: this price has 8 characters, its space among them, but 10 bytes
    // in UTF-8, where the rouble sign takes three.
    EXPECT_FLOAT_EQ(CrossingLineWidth("199,99 ₽"), 8.0f / 54);
    EXPECT_FLOAT_EQ(CrossingLineWidth("R$ 49,90"), 8.0f / 54);
}

/// The game's own strings, for the texts that the stand-in store writes.
class StandInPrices : public FrameworkTest {};

// The stand-in store writes the catalogue's amounts as the language writes them, the crossed one as well.
TEST_F(StandInPrices, AreTheCataloguesWrittenInTheLanguageOfTheMoment) {
    StandInStore::ParseInitData(Catalogue("store.json"));
    // The chests' catalogue is not loaded here; only the prices matter.
    ForgiveReports("Unknown chest");
    const Ref<StandInStore> store = Make<StandInStore>();
    const struct {
        const char* language;
        const char* price;
        const char* was;
        const char* pack;
    } cases[] = {
        {"en", "4.99", "19.99", "0.99"}, {"de", "4,99", "19,99", "0,99"}, {"ru", "4,99", "19,99", "0,99"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.language);
        Localization::ReloadLocalization(row.language, std::string("local/") + row.language + "/strings/");
        // Asked for anew after each reload, from one and the same store: the text must follow the
        // language now loaded, not the one in force when the store was made.
        const StoreProduct* product = store->Product("offer.arena2");
        ASSERT_TRUE(product);
        EXPECT_EQ(product->priceText, row.price);
        EXPECT_EQ(product->oldPriceText, row.was);
        EXPECT_EQ(store->GoldPacks().front().priceText, row.pack);
    }
    StandInStore::Shutdown();
}

}  // namespace
}  // namespace Tavro::UI::Shop::Special
