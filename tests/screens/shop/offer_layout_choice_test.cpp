/*
 * Checks how ChooseLayout picks the look of a special offer, first by the offer's id and then by
 * the products that its bindings name. A Case row goes through OfferOf, which writes it as the
 * JSON that a SpecialOffer is built from, and ChooseLayout then resolves the product names in the
 * current store. That store is shared static state, so the fixture sets ProductsOnly before a
 * test's body and clears it afterwards.
 */
#include <map>

#include <gtest/gtest.h>

#include "commands/meta/store.h"
#include "core/json.h"
#include "game/player/shop_offers.h"
#include "screens/shop/special/offer_layout.h"

namespace Tavro::UI::Shop::Special {
namespace {

/// Knows the products that a case names; sells nothing.
class ProductsOnly final : public Store {
public:
    std::map<std::string, StoreProduct, std::less<>> products;

    std::vector<GoldPack> GoldPacks() const override { return {}; }
    // The pointer leads into the map and holds until its entry is erased. An unknown name, such as
    // "gone" in the table below, gives null.
    const StoreProduct* Product(std::string_view id) const override {
        const auto found = products.find(id);
        return found == products.end() ? nullptr : &found->second;
    }
    void Buy(const std::string& /*product*/, SpecialOfferID /*offer*/, int /*binding*/,
             Callback<BuyStoreProduct&> /*onPaid*/) override {}
};

// Only the number of stacks matters to the choice, so the cards keep their default values. The
// number must not be negative, as it is cast to an unsigned size.
CardsSetProduct CardsOf(int stacks) {
    CardsSetProduct set;
    set.cards.resize(static_cast<std::size_t>(stacks));
    return set;
}

struct Case {
    const char* what;
    SpecialOfferID id;
    /// Product names of the bindings: "chest", "chestNoSilver", "cards3", "cards4", "cards5", "car", or one
    /// that the store does not know.
    std::vector<std::string> bindings;
    LayoutKind expected;
};

class OfferLayoutChoice : public testing::Test {
protected:
    OfferLayoutChoice() {
        store_ = Make<ProductsOnly>();
        SpecialChestProduct withSilver;
        // The silver sets this chest apart from the next one, and decides between singleChest and
        // singleChestNoSilver.
        withSilver.silverCount = 500;
        store_->products["chest"] = {"chest", withSilver, "", ""};
        store_->products["chestNoSilver"] = {"chestNoSilver", SpecialChestProduct{}, "", ""};
        store_->products["cards3"] = {"cards3", CardsOf(3), "", ""};
        store_->products["cards4"] = {"cards4", CardsOf(4), "", ""};
        store_->products["cards5"] = {"cards5", CardsOf(5), "", ""};
        store_->products["car"] = {"car", CarProduct{}, "", ""};
        Store::SetCurrent(store_);
    }

    ~OfferLayoutChoice() override { Store::SetCurrent({}); }

    static Ref<SpecialOffer> OfferOf(const Case& row) {
        // Parsed from an empty list so that an offer without bindings still carries both arrays.
        Json bindings = Json::Parse("[]");
        Json counts = Json::Parse("[]");
        for (const std::string& name : row.bindings) {
            // The name goes into the JSON unescaped, so it must hold no quotes or backslashes.
            // Each binding also adds a zero to the counts, which keeps the two arrays equally
            // long: "chest" and "car" give two objects and [0, 0].
            bindings.Append(Json::Parse(R"({"prd":")" + name + R"(","cnt":1})"));
            counts.Append(Json(0));
        }
        Json source = Json::Parse(R"({"arena":0,"bgn":0,"end":0,"def":{},"state":{"expr":0}})");
        source["def"]["bnd"] = bindings;
        source["state"]["cnt"] = counts;
        return Make<SpecialOffer>(row.id, source);
    }

    Ref<ProductsOnly> store_;
};

TEST_F(OfferLayoutChoice, ByNameFirstThenByProducts) {
    // Rows that differ little part the rules. The same cards3 gives gt86 under special_gt86 but
    // none under arena_4; the holiday needs a chest in first place, even with a car after it;
    // three bindings must all be chests, with or without silver; a set must have exactly four card
    // stacks.
    const Case cases[] = {
        {"the car offer, whatever it holds", SpecialOfferID::special_gt86, {"cards3"}, LayoutKind::gt86},
        {"the car offer without a binding", SpecialOfferID::special_gt86, {}, LayoutKind::none},
        {"the holiday's chest", SpecialOfferID::special_haloween21, {"chest", "car"}, LayoutKind::halloween},
        {"the holiday without a binding", SpecialOfferID::special_haloween21, {}, LayoutKind::none},
        {"the holiday with cards first", SpecialOfferID::special_haloween21, {"cards4"}, LayoutKind::none},
        {"the holiday with an unknown product",
         SpecialOfferID::special_haloween21,
         {"gone"},
         LayoutKind::none},
        {"three chests",
         SpecialOfferID::arena_2,
         {"chest", "chestNoSilver", "chest"},
         LayoutKind::tripleChest},
        {"three, one of them cards", SpecialOfferID::arena_2, {"chest", "cards4", "chest"}, LayoutKind::none},
        {"three, one of them unknown", SpecialOfferID::arena_2, {"chest", "chest", "gone"}, LayoutKind::none},
        {"a chest with silver", SpecialOfferID::arena_3, {"chest"}, LayoutKind::singleChest},
        {"a chest without silver",
         SpecialOfferID::arena_3,
         {"chestNoSilver"},
         LayoutKind::singleChestNoSilver},
        {"four card stacks", SpecialOfferID::arena_4, {"cards4"}, LayoutKind::quadCards},
        {"three card stacks", SpecialOfferID::arena_4, {"cards3"}, LayoutKind::none},
        {"five card stacks", SpecialOfferID::arena_4, {"cards5"}, LayoutKind::none},
        {"a car for an arena", SpecialOfferID::arena_4, {"car"}, LayoutKind::none},
        {"an unknown product", SpecialOfferID::arena_4, {"gone"}, LayoutKind::none},
        {"no product", SpecialOfferID::arena_5, {}, LayoutKind::none},
        {"two chests", SpecialOfferID::arena_5, {"chest", "chest"}, LayoutKind::none},
        {"four chests", SpecialOfferID::arena_5, {"chest", "chest", "chest", "chest"}, LayoutKind::none},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(ChooseLayout(*OfferOf(row)), row.expected) << row.what;
    }
}

TEST_F(OfferLayoutChoice, WithoutAStoreNoOfferByProductsHasALayout) {
    Store::SetCurrent({});
    // With the fixture's store this offer would get singleChest. The row's last member, the
    // expected layout, is not read here.
    EXPECT_EQ(ChooseLayout(*OfferOf({"", SpecialOfferID::arena_3, {"chest"}, {}})), LayoutKind::none);
    EXPECT_EQ(ChooseLayout(*OfferOf({"", SpecialOfferID::special_gt86, {"car"}, {}})), LayoutKind::gt86);
}

}  // namespace
}  // namespace Tavro::UI::Shop::Special
