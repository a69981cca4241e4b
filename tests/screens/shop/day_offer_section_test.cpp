/*
 * Puts the day offers' section on a screen of its own and checks that its tiles follow the
 * player's daily offers. Data flows one way: a test changes Player().Shop->dailyOffers or one of
 * its offers, lets frames run, and reads the tiles that the section keeps for the cycle. The waits
 * matter, since colours, depths and windows are read once the change has played out.
 * ShopCanvas::windowOpenned is static, so the test that opens windows also closes them.
 */
#include "screens/shop/day_offer/day_offer_section.h"

#include <cmath>

#include <fmt/core.h>

#include "game/player/daily_offers.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game/player/shop_offers.h"
#include "game_ui/windows/window.h"
#include "screens/common/cards/owned_detail_card.h"
#include "tests/game/support/small_state.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/text/label.h"

namespace Tavro::UI::Shop::DayOffer {
namespace {

/// The section on a screen of its own, as the shop shows it.
class DayOffers : public GameUiTest {
protected:
    DayOffers() {
        section_ = Add<DayOfferSection>({"", "center:0sh;"});
        section_->Appear();
        RunFor(0.5);
    }

    DayOfferSection& section() const { return *section_; }

    /// Publishes the next cycle: a free gift of silver, gold for silver, and copies of a card for gold.
    static void NextCycle(int card) {
        const int index = Player().Shop->dailyOffers.cycle.value()->index + 1;
        // Doubled braces are literal ones to fmt; the two single pairs take the index and the
        // card. The card's offer comes third, so its tile is at 2.
        Player().Shop->dailyOffers.Parse(J(fmt::format(
            R"({{"cycle": {}, "offers": [{{"_t": 1, "_cc": 1, "count": 90}}, {{"_t": 2, "_cc": 2, "_ca": 80,
            "count": 6}}, {{"_t": 4, "_cc": 3, "_ca": 12, "card": {}, "count": 5}}]}})",
            index, card)));
    }

    static bool Shown(const DailyOfferUI& tile) { return tile.takedLabel().color().a > 0.99f; }

private:
    Ref<DayOfferSection> section_;
};

TEST_F(DayOffers, TheCycleFillsTwoRowsOfThreeInItsOrder) {
    const auto& offers = Player().Shop->dailyOffers.cycle.value()->offers();
    ASSERT_EQ(section().cards().size(), offers.size());
    const float centre = section().v2Position().x + section().v2Size().x / 2;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const DailyOfferUI& tile = *section().cards()[i];
        // Compares addresses: the tile must refer to the cycle's own offer, not to an equal copy,
        // for a later change of that offer to reach it.
        EXPECT_EQ(&tile.offer(), offers[i].get());
        EXPECT_EQ(dynamic_cast<const DailyOfferUI_Card*>(&tile) != nullptr,
                  offers[i]->type == DailyOfferType::card);
        const float x = tile.v2Position().x + tile.v2Size().x / 2 - centre;
        // The remainder becomes an int before 1 is taken away, since an unsigned 0 - 1 would wrap.
        // Offers 0, 1 and 2 lie at -0.253, 0 and 0.253 screen heights from the section's centre,
        // and offer 4 at 0 again.
        EXPECT_NEAR(x / GUI::screenHeight(), static_cast<float>(static_cast<int>(i % 3) - 1) * 0.253f, 0.002f)
            << i;
        // Offers from 3 on lie 0.48 - 0.126 = 0.354 screen heights away from the first row.
        EXPECT_NEAR(
            std::abs(tile.v2Position().y - section().cards()[0]->v2Position().y) / GUI::screenHeight(),
            i >= 3 ? 0.48f - 0.126f : 0, 0.002f)
            << i;
    }
}

// A card that the player has never had is offered all the same, only without the copies towards a level.
TEST_F(DayOffers, ANewCycleReplacesEveryTileAndShowsThemAtOnce) {
    // The copied references keep the old tiles alive after the section lets them go, so that they
    // can still be asked whether they were removed.
    const std::vector<Ref<DailyOfferUI>> before = section().cards();
    NextCycle(static_cast<int>(CardID::engine_v12));
    RunFor(0.5);
    ASSERT_EQ(section().cards().size(), 3U);
    for (const Ref<DailyOfferUI>& old : before) {
        EXPECT_TRUE(old->removed());
    }
    auto& card = dynamic_cast<DailyOfferUI_Card&>(*section().cards()[2]);
    EXPECT_FALSE(Player().Cards->storage.GetCard(CardID::engine_v12));
    EXPECT_EQ(card.detailCard().progressBar(), nullptr);
    for (const Ref<DailyOfferUI>& tile : section().cards()) {
        EXPECT_GT(tile->canvasBorder().color().a, 0.99f);
    }
}

// The server may refuse a take; the offer is then on sale again, and its tile must say so.
TEST_F(DayOffers, ATakeGivenBackLosesItsStampAndShadow) {
    NextCycle(static_cast<int>(CardID::engine_l6));
    RunFor(0.5);
    DailyOfferUI& tile = *section().cards()[1];
    const int shadowBefore = tile.canvasShadow().zIndex();
    tile.offer().SetAsTaked();
    RunFor(0.5);
    EXPECT_TRUE(tile.bought());
    EXPECT_TRUE(Shown(tile));
    // Depths are whole numbers, so the shadow may lie at most one step beneath the stamp: for a
    // stamp at 42, at 41 or above.
    EXPECT_GT(tile.canvasShadow().zIndex(), tile.takedLabel().zIndex() - 2);

    tile.offer().Restore();
    RunFor(0.5);
    EXPECT_FALSE(tile.bought());
    EXPECT_FALSE(Shown(tile));
    EXPECT_EQ(tile.canvasShadow().zIndex(), shadowBefore);
}

TEST_F(DayOffers, OneShopWindowAtATimeAndNoneForATakenOffer) {
    std::vector<Window*> opened;
    Window::onAnyWindowOpened.Subscribe(&section(), [&](Window& window) { opened.push_back(&window); });
    const auto tile = [&](std::size_t i) -> DailyOfferUI& { return *section().cards().at(i); };

    Tap(tile(1));
    RunFor(0.5);
    ASSERT_EQ(opened.size(), 1U);
    Tap(tile(2));
    RunFor(0.5);
    EXPECT_EQ(opened.size(), 1U) << "a second window over the first";

    opened.front()->Close();
    RunFor(0.5);
    EXPECT_FALSE(ShopCanvas::windowOpenned);
    tile(3).offer().SetAsTaked();
    Tap(tile(3));
    RunFor(0.5);
    EXPECT_EQ(opened.size(), 1U) << "a window for a taken offer";
    // The refused tap must not leave the shop blocked: a tile still on sale opens its window
    // straight after it.
    Tap(tile(2));
    RunFor(0.5);
    ASSERT_EQ(opened.size(), 2U);
    opened.back()->Close();
    RunFor(0.5);
}

}  // namespace
}  // namespace Tavro::UI::Shop::DayOffer
