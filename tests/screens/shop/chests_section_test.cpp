/*
 * Checks the shop's chest section from its tile layout to a purchase that fails for lack of gold.
 * A tap on a tile opens a purchase window, and that window's buy button either goes ahead or opens
 * the shortfall window. The tests set the player's arena or gold first, then collect the opened
 * windows through the global window event. They count those windows, so an extra or a missing one
 * fails the test.
 */
#include "screens/shop/chests_section.h"

#include <fmt/core.h>

#include "game/player/common_data.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "screens/common/shortfall_windows.h"
#include "screens/shop/buy_window.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro::UI::Shop {
namespace {

/// The game's real chests on sale, on a screen of its own.
class ChestsSection : public GameUiTest {
protected:
    ChestsSection() { ChestPrefab::ParseInit(Testing::CatalogueJson("chests")); }

    // Only the highest arena varies while the current one stays at 2, so the set of chests must
    // depend on the highest arena reached. The doubled braces are fmt escapes: 7 gives {"arena":
    // 2, "maxArena": 7}.
    static void ReachArena(int maxArena) {
        Player().Common->Parse(J(fmt::format(R"({{"arena": 2, "maxArena": {}}})", maxArena)));
    }

    Ref<Chests> Open() {
        const Ref<Chests> section = Add<Chests>({"", "center:0sh;"});
        section->Appear();
        RunFor(0.5);
        return section;
    }

    /// The tiles' types, and their centres from the section's, in screen heights.
    static void ExpectTiles(const Chests& section, const std::vector<ChestType>& types,
                            const std::vector<float>& centres) {
        // The loop indexes both lists by position, so the sizes must match first. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        ASSERT_EQ(section.chests().size(), types.size());
        const float middle = section.v2Position().x + section.v2Size().x / 2;
        const float firstRow = section.chests().front()->v2Position().y;
        for (std::size_t i = 0; i < types.size(); ++i) {
            const ChestShopCard& tile = *section.chests()[i];
            EXPECT_EQ(tile.chestDescription().type, types[i]) << i;
            // Distances are divided by the screen height, which keeps the expected numbers
            // independent of the resolution.
            EXPECT_NEAR((tile.v2Position().x + tile.v2Size().x / 2 - middle) / GUI::screenHeight(),
                        centres[i], 0.002f)
                << i;
            // The first three tiles share a row, and the rest lie 0.48 - 0.126 = 0.354 screen
            // heights lower.
            EXPECT_NEAR((tile.v2Position().y - firstRow) / GUI::screenHeight(), i < 3 ? 0 : 0.48f - 0.126f,
                        0.002f)
                << i;
        }
    }
};

TEST_F(ChestsSection, TheGripChestJoinsFromTheSeventhArenaAndFillsTheSecondRow) {
    const std::vector<ChestType> five{ChestType::shop_small, ChestType::shop_medium, ChestType::shop_huge,
                                      ChestType::shop_visual, ChestType::shop_car};
    ReachArena(6);
    // Two tiles in the second row stand closer to the middle, at -0.13 and 0.12; a third one below
    // makes that row use the same columns as the first.
    ExpectTiles(*Open(), five, {-0.25f, 0, 0.25f, -0.13f, 0.12f});

    ReachArena(7);
    std::vector<ChestType> six = five;
    six.push_back(ChestType::shop_grip_1);
    ExpectTiles(*Open(), six, {-0.25f, 0, 0.25f, -0.25f, 0, 0.25f});
}

TEST_F(ChestsSection, OneGoldShortOpensTheShortfallWindowAndSendsNothing) {
    std::vector<Ref<Window>> opened;
    // Keeps a reference to each window in opening order, so front() is the chest window and back()
    // the latest one.
    Window::onAnyWindowOpened.Subscribe(owner, [&](Window& window) { opened.emplace_back(window); });
    const Ref<Chests> section = Open();
    ChestShopCard& tile = *section->chests().front();
    Consumables& purse = *Player().Consumables;
    // Adds the difference that leaves the purse one short of the price: with a price of 100 and 30
    // in hand it adds 69, giving 99.
    purse.Add(Currency::gold, tile.price() - 1 - purse.Gold.value());
    // Both taps come before any time is run, so the second one arrives while the first window is
    // only just opening.
    Tap(tile);
    Tap(tile);
    RunFor(0.5);
    ASSERT_EQ(opened.size(), 1u) << "a second tap opens no second window";
    auto* window = dynamic_cast<ShopCrateWindow*>(opened.front().get());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->cost(), tile.price());

    Tap(window->buyButton());
    RunFor(0.5);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(dynamic_cast<Windows::NotEnoughtGoldWindow*>(opened.back().get()));
    EXPECT_TRUE(Queued().empty());
    EXPECT_FALSE(window->closed()) << "the chest window waits for the shortfall window's answer";
    for (const Ref<Window>& each : opened) {
        each->Close();
    }
    RunFor(0.5);
    // The flag is static and would carry over into later tests, so it must be cleared once the
    // windows have closed.
    EXPECT_FALSE(ShopCanvas::windowOpenned);
}

/// The least that a purchase window holds: a price in gold, and a count of the takes that went ahead.
class GoldWindow final : public BuyWindow {
public:
    // The counter is captured by reference, so the caller's variable has to outlive the window. It
    // grows only when the purchase passes the window's own gold check.
    GoldWindow(int price, int& taken) : BuyWindow("") {
        CreateBuyButton(price, BuyButtonType::gold, {this, [&taken] { ++taken; }});
    }
};

TEST_F(ChestsSection, APurchaseWindowGreysItsButtonWhenShortAndChecksAgainAtTheTap) {
    std::vector<Ref<Window>> opened;
    Window::onAnyWindowOpened.Subscribe(owner, [&](Window& window) { opened.emplace_back(window); });
    const int gold = Player().Consumables->Gold.value();
    int taken = 0;
    // One more than the player owns, so the button is already inactive when it is built.
    const Ref<GoldWindow> dear = Make<GoldWindow>(gold + 1, taken);
    RunFor(0.5);
    EXPECT_FALSE(dear->buttonBuy()->controller().active);
    Tap(*dear->buttonBuy());
    RunFor(0.5);
    EXPECT_EQ(taken, 0);
    // The single entry is the purchase window itself.
    EXPECT_EQ(opened.size(), 1u) << "a greyed button opens nothing";
    dear->Close();

    // Affordable when it was built, short at the tap.
    const Ref<GoldWindow> cheap = Make<GoldWindow>(gold, taken);
    RunFor(0.5);
    // A price equal to the whole purse still counts as affordable.
    ASSERT_TRUE(cheap->buttonBuy()->controller().active);
    // Takes the gold away after the button was built active, so only a check made at the tap can
    // stop the purchase.
    Player().Consumables->Reduce(Currency::gold, 1);
    Tap(*cheap->buttonBuy());
    RunFor(0.5);
    EXPECT_EQ(taken, 0);
    // Both purchase windows and the shortfall window; the first stays in the list although it was
    // closed.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(dynamic_cast<Windows::NotEnoughtGoldWindow*>(opened.back().get()));
    for (const Ref<Window>& each : opened) {
        each->Close();
    }
    RunFor(0.5);
}

}  // namespace
}  // namespace Tavro::UI::Shop
