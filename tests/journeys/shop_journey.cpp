/*
 * Buys chests, gold, silver, day offers and special offers by tapping through the shop, and
 * compares the balances with the server's after purchases, refusals and cancels. ShopJourney holds
 * the steps that the tests share: opening and scrolling the shop, answering the purchase sheet and
 * tapping a reveal through to its end. SpecialOffers adds buying an offer until it is sold out,
 * and ClosedStoreJourney runs the same steps against a server that does not sell. The lookups go
 * to the current screen each time, so the shop or the reveal has to be up before they are used.
 */
#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "commands/meta/store.h"
#include "engine/services/local_advertising.h"
#include "framework/application.h"
#include "framework/net/command_manager.h"
#include "game/game.h"
#include "game/player/consumables.h"
#include "game/player/daily_offers.h"
#include "game/player/flags.h"
#include "game/player/player_cards.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game/player/shop_offers.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "screens/rewards/reveal/get_reward_screen.h"
#include "screens/rewards/reward_blocks.h"
#include "screens/shop/chests_section.h"
#include "screens/shop/day_offer/day_offer_section.h"
#include "screens/shop/gold_silver_sections.h"
#include "screens/shop/shop_screen.h"
#include "screens/shop/special/offer_layout.h"
#include "screens/shop/special/offer_widgets.h"
#include "screens/shop/special/product_layouts.h"
#include "server/world/shop.h"
#include "tests/journeys/support/journey.h"
#include "ui/gui.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro {
namespace {

using UI::ShopScreen;
using Rewards = UI::Rewards::GetRewardScreen;

class ShopJourney : public Journey {
protected:
    using Journey::Journey;

    // Null while another screen lies on top or the shop has been left. The reveal loops use this
    // as their end, the waits as their sign of arrival.
    static ShopScreen* Shop() { return UI::ScreenManager::Current<ShopScreen>(); }

    void OpenShop() {
        Tap("buttonShop");
        // Being the current screen is not enough: the wait also asks for AllowChange, so that the
        // next tap does not fall into the change of screens.
        WaitUntil([] { return Shop() && UI::ScreenManager::AllowChange(); }, "the shop");
        Pass(0.5);
    }

    void ScrollTo(UI::ShopSectionID section) {
        Shop()->ScrollToSection(section);
        Pass(0.3);
    }

    template <class T>
    static T& Section(UI::ShopSectionID id) {
        // Returns the first section with the ID, through an unchecked cast, so T has to be the
        // type that belongs to it. Special offers share one ID; they are reached by index through
        // Layout instead.
        for (const auto& section : Shop()->sections()) {
            if (section->sectionID == id) {
                return static_cast<T&>(*section);
            }
        }
        throw std::runtime_error("no such section");
    }

    // Also serves as the bound for indices into sections(), in the loops that call Layout(i) and
    // ScrollToSpecial(i). That works because the special sections stand first in the strip.
    static std::size_t SpecialSections() {
        return static_cast<std::size_t>(std::ranges::count(
            Shop()->sections(), UI::ShopSectionID::specialOffer, &UI::Shop::ShopSection::sectionID));
    }

    static Rewards* Reveal() { return UI::ScreenManager::Current<Rewards>(); }
    /// About twice the turns that the largest reveal takes: a reveal that stalls fails the journey.
    static constexpr int kRevealTurns = 80;

    /// Taps the reveal on to its next reward: on the reward that it shows, or on the screen itself while it
    /// has more to show. Nothing while the rewards it showed gather for the accept button, so that no tap
    /// lands on whatever they put under it.
    void TapTheRevealOn() {
        // The caller has to make sure that a reveal is current, as the pointer is used unchecked.
        const Rewards& reveal = *Reveal();
        if (const UI::Element* block = reveal.rewardBlock()) {
            Hands::Tap(*block);
        } else if (static_cast<std::size_t>(reveal.rewardIndex()) < reveal.link().rewards->size()) {
            Hands::Tap(reveal.container());
        }
    }

    /// The store's purchase sheet, which a tap on anything that it sells opens first.
    void AnswerTheSheet(std::string_view button, std::string_view picture = {}) {
        // The sheet opens a moment after the tap on the goods, so its button is awaited, and the
        // pause lets it settle for the picture.
        WaitFor(button);
        Pass(0.5);
        if (!picture.empty()) {
            Picture(picture);
        }
        Tap(button);
        // The wait looks for buyButton whichever button was tapped, because it stands for the
        // sheet as a whole: after a cancel it has to vanish too.
        WaitUntil([] { return !Find("buyButton"); }, "the sheet to close");
    }

    /// Taps through the reveal and its chests until the shop is current again.
    void TakeTheReveal(std::string_view picture) {
        WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the first reward");
        Pass(1.2);
        Picture(picture);
        // Runs until the shop is current, however many chests the reveal leads through. While the
        // screens change neither lookup finds anything, and the turn is spent on waiting. The
        // assertion leaves this function alone, so the calling test goes on to its own checks.
        for (int turn = 0; !Shop(); ++turn) {
            ASSERT_LT(turn, kRevealTurns) << "The reveal never led back to the shop";
            // Accept is asked about before anything else, since by then no reward is left to tap.
            // Accepting need not end the loop: the turn is simply over, and the next one sees
            // whether a reveal or the shop has come.
            if (Reveal() && Reveal()->acceptButton().isButtonActive()) {
                Tap("button_accept");
                Pass(1);
                continue;
            }
            if (Reveal()) {
                TapTheRevealOn();
            }
            Pass(1.6);
        }
        WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "back in the shop");
        Pass(0.5);
    }
};

TEST_F(ShopJourney, EverySectionOfTheStrip) {
    StartAs(players::Veteran().WithRating(2500));
    Picture("hub");
    OpenShop();
    Picture("day-offers");
    ScrollTo(UI::ShopSectionID::chests);
    Picture("chests");
    ScrollTo(UI::ShopSectionID::goldSection);
    Picture("gold");
    ScrollTo(UI::ShopSectionID::silverSection);
    Picture("silver");
}

// The player has gold but no silver, so the first tap on the upgrade cannot be paid and offers the
// way to the shop. After the exchange the same upgrade is tried again, which shows that the new
// silver can be spent.
TEST_F(ShopJourney, ShortOfSilverAnUpgradeLeadsToAnExchange) {
    StartAs(players::Veteran().WithSilver(0).WithGold(1000));
    Tap("buttonTuning");
    Tap("slot." + EnumName(DeckSlot::engine));
    Tap("UpgradeButton");
    WaitFor("shopButton");
    Picture("short-of-silver");
    Tap("shopButton");
    WaitUntil([] { return Shop() && UI::ScreenManager::AllowChange(); }, "the shop at its silver");
    Pass(0.5);
    Picture("silver-section");
    const int gold = Player().Consumables->Gold.value();
    // The silver section is taken as the last of the strip. A section added behind it would send
    // this tap to the wrong place.
    Hands::Tap(*Shop()->sections().back()->GetChild<UI::Shop::SilverShopCard>(false));
    Pass(0.5);
    WaitFor("buttonBuy");
    Picture("exchange-window");
    Tap("buttonBuy");
    Pass(1.5);
    ExpectBalancesAsTheServer();
    // The exchange costs 60 gold and gives 1000 silver: 1000 gold become 940, and the silver goes
    // from 0 to 1000.
    EXPECT_EQ(Player().Consumables->Gold.value(), gold - 60);
    EXPECT_EQ(Player().Consumables->Silver.value(), 1000);
    Back();
    // The shop was entered from tuning, so the back key leads there and not to the hub, and the
    // engine's slot can be tapped again.
    WaitUntil([] { return !Shop() && UI::ScreenManager::AllowChange(); }, "back to tuning");
    Tap("slot." + EnumName(DeckSlot::engine));
    Tap("UpgradeButton");
    WaitUntil([&] { return server().player().garage.cards.at(CardID::engine_l4).level == 3; }, "the upgrade");
    ExpectBalancesAsTheServer();
}

// One stay in the shop covers the whole path: a chest that 300 gold can pay for, one that the rest
// cannot, and then gold bought, cancelled and refused. Each part starts from the balance that the
// one before it left.
TEST_F(ShopJourney, ChestBoughtAndRevealedAndShortOfGold) {
    StartAs(players::Veteran().WithGold(300));
    OpenShop();
    ScrollTo(UI::ShopSectionID::chests);
    Pass(1);
    Hands::Tap(*Section<UI::Shop::Chests>(UI::ShopSectionID::chests).chests().front());
    WaitFor("BuyButton");
    Pass(1);
    Picture("chest-window");
    Tap("BuyButton");
    TakeTheReveal("chest-reveal");
    ExpectBalancesAsTheServer();
    EXPECT_LT(Player().Consumables->Gold.value(), 300);

    // The huge chest costs more than is left.
    Pass(1);
    // The window opens as for the first chest, and the shortage shows after BuyButton: shopButton
    // appears where a reveal would otherwise follow.
    Hands::Tap(*Section<UI::Shop::Chests>(UI::ShopSectionID::chests).chests().at(2));
    Pass(0.5);
    Tap("BuyButton");
    WaitFor("shopButton");
    Picture("short-of-gold");
    Tap("shopButton");
    Pass(0.5);
    Picture("gold-section");
    auto& gold = Section<UI::Shop::GoldSection>(UI::ShopSectionID::goldSection);
    ASSERT_TRUE(gold.bags().front()->doubleBanner());
    // Read after the chest was paid, so that the sums below hold whatever the chest cost or gave.
    const int before = Player().Consumables->Gold.value();
    Pass(1);

    // The sheet asks first, and Cancel buys nothing.
    Hands::Tap(*gold.bags().front());
    AnswerTheSheet("cancelButton", "gold-sheet");
    Pass(1);
    // The count covers the test so far, so zero means that neither the tap on the bag nor the
    // cancel has sent a purchase.
    EXPECT_EQ(server().TimesAnswered("shop.buyProduct"), 0);
    EXPECT_TRUE(gold.bags().front()->doubleBanner());

    // The first purchase pays what its banner says: the pack's gold, and as much again.
    Hands::Tap(*gold.bags().front());
    AnswerTheSheet("buyButton");
    // The vanished banner marks the end of the purchase on the client, and the balances are
    // compared after it.
    WaitUntil([&] { return !gold.bags().front()->doubleBanner(); }, "the bonus banner to go");
    ExpectBalancesAsTheServer();
    // The first 80 are the pack and the second its bonus, so a balance of 100 would become 260.
    EXPECT_EQ(Player().Consumables->Gold.value(), before + 80 + 80);
    EXPECT_TRUE(Player().Flags->GetFlag(PlayerFlagShop::goldBought_1));
    Pass(1);
    Picture("gold-bought");

    // A refused purchase leaves the balance and the tile as they were.
    server().RefuseNext("shop.buyProduct");
    Pass(1);
    // The second bag is used because its own bonus has not been spent. Its banner can therefore
    // show that the refusal left the tile as it was.
    Hands::Tap(*gold.bags().at(1));
    AnswerTheSheet("buyButton");
    // A refused purchase changes nothing on the tile that could be waited for, so the wait is for
    // the client's list of commands to run empty.
    WaitUntil([] { return CommandManager::instance()->commands().empty(); }, "the refusal");
    Pass(2);
    ExpectReport("BackFail/shop.buyProduct");
    ExpectReport("execute failed shop.buyProduct");
    ExpectBalancesAsTheServer();
    EXPECT_EQ(Player().Consumables->Gold.value(), before + 80 + 80);
    EXPECT_TRUE(gold.bags().at(1)->doubleBanner());
    Picture("gold-refused");
}

// The reveal opens without waiting for the server's answer, and it has to leave by itself once the
// refusal arrives. The wait for the reveal comes first, or the shop from before the purchase could
// pass for the return.
TEST_F(ShopJourney, ARefusedChestLeavesItsRevealAndGivesTheGoldBack) {
    StartAs(players::Veteran().WithGold(300));
    server().RefuseNext("shop.buyChest");
    OpenShop();
    ScrollTo(UI::ShopSectionID::chests);
    Pass(1);
    Hands::Tap(*Section<UI::Shop::Chests>(UI::ShopSectionID::chests).chests().front());
    WaitFor("BuyButton");
    Pass(1);
    Tap("BuyButton");
    WaitUntil([] { return Reveal(); }, "the reveal");
    WaitUntil([] { return Shop() && UI::ScreenManager::AllowChange(); },
              "the shop again, without a back key");
    ExpectReport("BackFail/shop.buyChest");
    ExpectReport("execute failed shop.buyChest");
    ExpectBalancesAsTheServer();
    // Exactly the seeded 300, so the price taken for the chest has been given back in full.
    EXPECT_EQ(Player().Consumables->Gold.value(), 300);
    Pass(1);
    Picture("chest-refused");
}

TEST_F(ShopJourney, DayOffersFreeVideoPricedAndTheNextDay) {
    StartAs(players::Veteran());
    OpenShop();
    ScrollTo(UI::ShopSectionID::dayOffer);
    auto* day = &Section<UI::Shop::DayOffer::DayOfferSection>(UI::ShopSectionID::dayOffer);
    // Fetches the card anew at each use instead of keeping a reference. After the change of day,
    // tile(0) is then whatever card stands first in the section at that time.
    const auto tile = [&](std::size_t i) -> UI::Shop::DayOffer::DailyOfferUI& { return *day->cards().at(i); };
    Pass(1);
    Hands::Tap(tile(0));
    WaitFor("buttonAdsX2");
    Pass(1);
    Picture("free-window");
    Tap("buttonAdsX2");
    WaitFor("adPlaceholder");
    // One second longer than the placeholder's video runs, so the reward for watching it is due
    // when the wait begins.
    Pass(Engine::LocalAdvertising::kVideoSeconds + 1);
    WaitUntil([&] { return tile(0).bought(); }, "the doubled gift");
    ExpectBalancesAsTheServer();
    Pass(1);

    Hands::Tap(tile(1));
    WaitFor("buttonBuy");
    Pass(1);
    Picture("priced-window");
    Tap("buttonBuy");
    WaitUntil([&] { return tile(1).bought(); }, "the priced offer");
    ExpectBalancesAsTheServer();
    Pass(1);
    Picture("day-offers-taken");

    // A refused take gives the offer back, and its stamp goes.
    server().RefuseNext("shop.takeDailyOffer");
    Hands::Tap(tile(2));
    Tap("buttonBuy");
    WaitUntil([] { return CommandManager::instance()->commands().empty(); }, "the refusal");
    Pass(2);
    ExpectReport("BackFail/shop.takeDailyOffer");
    ExpectReport("execute failed shop.takeDailyOffer");
    // The stamp may appear with the tap, ahead of the answer. The check comes after the command
    // list is empty and 2 s more have passed, when the undo must have happened.
    EXPECT_FALSE(tile(2).bought());
    ExpectBalancesAsTheServer();

    const int cycle = Player().Shop->dailyOffers.cycle.value()->index;
    // Goes 2 s past the expiry, so the day has surely turned. With an expiry at 5000 and the time
    // at 4000 the clock moves by 1002.
    clock().Advance(Player().Shop->dailyOffers.cycle.value()->expire - Application::serverTime() + 2);
    WaitUntil([&] { return Player().Shop->dailyOffers.cycle.value()->index == cycle + 1; }, "the next day");
    Pass(1);
    // The first offer was taken on the old day, so a cleared stamp shows that the section now
    // stands for the new one.
    EXPECT_FALSE(tile(0).bought());
    Picture("next-day");

    // The new day's gift, taken as it is.
    Hands::Tap(tile(0));
    WaitFor("buttonFree");
    Pass(0.5);
    Tap("buttonFree");
    // Both conditions are needed: the stamp can come while the window still covers it, and the
    // picture is meant to show the section alone.
    WaitUntil([&] { return tile(0).bought() && !Find("buttonFree"); }, "the gift, and its window closed");
    ExpectBalancesAsTheServer();
    Pass(1);
    Picture("next-day-gift-taken");
}

/// Buys the binding's product until it is sold out, through the reveal of each purchase.
class SpecialOffers : public ShopJourney {
protected:
    using ShopJourney::ShopJourney;

    // The number of rounds is not given but follows from the binding: each pass buys once and
    // waits for the count to match. An offer sold out beforehand skips the loop and gets just its
    // last picture.
    void BuyUntilSoldOut(UI::Element& target, const ProductBinding& binding, std::string_view name) {
        int round = 0;
        while (!binding.complited.value()) {
            Pass(1);
            Hands::Tap(target);
            // The sheet looks the same in each round, so it is pictured in the first one alone.
            // The empty name makes AnswerTheSheet skip the picture.
            AnswerTheSheet("buyButton", round == 0 ? fmt::format("{}-sheet", name) : "");
            // Raising the round here numbers the reveals from 1 and makes the wait below expect
            // this purchase: after the first reveal the bought count must be 1.
            TakeTheReveal(fmt::format("{}-reveal-{}", name, ++round));
            WaitUntil([&] { return binding.boughtCount.value() == round; }, "the bought count");
        }
        Pass(1);
        Picture(fmt::format("{}-sold-out", name));
    }

    /// Opens the chests' info window with a tap on `target`, pictures it and closes it again.
    void ShowChestInfo(const UI::Element& target, std::string_view picture) {
        Hands::Tap(target);
        WaitFor("ChestInfoBlock");
        Pass(1);
        Picture(picture);
        Back();
        WaitUntil([] { return !Find("ChestInfoBlock"); }, "the info window to close");
        Pass(0.5);
        // The back key is meant for the window. Had it reached the shop beneath, the offers looked
        // up next would no longer be there.
        ASSERT_TRUE(Shop()) << "the back key left the shop";
    }

    /// Brings the special section of that index to the left of the screen.
    void ScrollToSpecial(std::size_t section) {
        // The section's left edge is measured in screen heights, and 0.1 of one is kept free
        // beside it. With the edge at 1.5 and a screen 720 high, the zone scrolls to 1.4 * 720 =
        // 1008.
        Shop()->scrollingZone().SetScrolling((Shop()->sections().at(section)->left().value - 0.1f) *
                                             UI::GUI::screenHeight());
        Pass(0.3);
    }

    // The index has to lie below SpecialSections(), since the cast takes the section for a special
    // one without checking.
    UI::Shop::Special::OfferLayout& Layout(std::size_t section = 0) {
        return *static_cast<UI::Shop::Special::SpecialOfferSection&>(*Shop()->sections().at(section))
                    .layout();
    }
};

TEST_F(SpecialOffers, EachLayoutTakenUntilSoldOut) {
    StartAs(players::Veteran()
                .WithRating(2500)
                .WithSpecialOffer(SpecialOfferID::arena_2)
                .WithSpecialOffer(SpecialOfferID::arena_3)
                .WithSpecialOffer(SpecialOfferID::arena_4)
                .WithSpecialOffer(SpecialOfferID::arena_5)
                .WithSpecialOffer(SpecialOfferID::arena_6)
                .WithSpecialOffer(SpecialOfferID::special_gt86)
                .WithSpecialOffer(SpecialOfferID::special_haloween21));
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the hub");
    // Offers may open by themselves on the hub. They are closed one after another, because a
    // window left open would take the tap on buttonShop.
    while (UI::Window::windowOpenned) {
        Back();
        Pass(0.5);
    }
    OpenShop();
    for (std::size_t i = 0; i < SpecialSections(); ++i) {
        ScrollToSpecial(i);
        auto& layout = Layout(i);
        const int id = static_cast<int>(layout.offer().offerID);
        Picture(fmt::format("layout-{}", id));
        // This offer is pictured and then left, as is the Halloween one after its info windows.
        // Both skip the purchases and the balance check at the end of the loop.
        if (layout.offer().offerID == SpecialOfferID::special_gt86) {
            continue;
        }
        if (layout.offer().offerID == SpecialOfferID::special_haloween21) {
            // Its chest tells what it holds, as the info button does.
            ShowChestInfo(*layout.GetChild("chestImage"), "halloween-info");
            ShowChestInfo(layout.infoButton(), "halloween-info-button");
            continue;
        }
        // The presence of adapterRect tells the layouts apart: with it the offer sells one
        // product, without it the layout is taken for the one with three chests. A new layout
        // lacking that child would be cast wrongly here.
        UI::Element* adapter = layout.GetChild("adapterRect");
        if (adapter) {
            if (layout.name() != "QuadCardsLayout") {
                ShowChestInfo(layout.infoButton(), fmt::format("offer-{}-info", id));
            }
            BuyUntilSoldOut(*adapter, *layout.offer().products().front(),
                            fmt::format("offer-{}", static_cast<int>(layout.offer().offerID)));
        } else {
            auto& triple = static_cast<UI::Shop::Special::TripleChestLayout&>(layout);
            ShowChestInfo(layout.infoButton(), "triple-info");
            for (std::size_t chest = 0; chest < 3; ++chest) {
                // Icon and product are paired by index, so each chest is tapped until its own
                // binding is sold out, whatever the other two have left.
                BuyUntilSoldOut(*triple.productIcon()[chest], *layout.offer().products()[chest],
                                fmt::format("triple-{}", chest));
            }
        }
        ExpectBalancesAsTheServer();
    }
}

TEST_F(SpecialOffers, NamedOffersSoldOutByTheServerAndAnExpiredOneGone) {
    StartAs(players::Veteran()
                .WithSpecialOffer(SpecialOfferID::special_gt86)
                .WithSpecialOffer(SpecialOfferID::special_haloween21)
                .WithSpecialOffer(SpecialOfferID::arena_2));
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the hub");
    while (UI::Window::windowOpenned) {
        Back();
        Pass(0.5);
    }
    // The purchases are counted on the server while the shop is closed: one sells out the GT86
    // offer, three the Halloween one. The shop then has to show offers that it never saw being
    // bought.
    server().Edit([](Server::World& world, Server::Player& player) {
        Server::CountSpecialPurchase(world, player, SpecialOfferID::special_gt86, 0);
        for (int i = 0; i < 3; ++i) {
            Server::CountSpecialPurchase(world, player, SpecialOfferID::special_haloween21, 0);
        }
    });
    OpenShop();
    // Kept for the end of the test, where the number of sections left after the expiry is compared
    // with it.
    const std::size_t offers = SpecialSections();
    // Looks an offer up by its ID, so the test does not depend on the order in which the shop
    // lists the offers.
    const auto index = [&](SpecialOfferID id) {
        for (std::size_t i = 0; i < offers; ++i) {
            if (Layout(i).offer().offerID == id) {
                return i;
            }
        }
        throw std::runtime_error("no such offer");
    };
    const auto named = [&](SpecialOfferID id) -> UI::Shop::Special::OfferLayout& {
        return Layout(index(id));
    };
    // The server's counts reach the client on their own time, and the pictures need both offers to
    // be marked there.
    WaitUntil(
        [&] {
            return named(SpecialOfferID::special_gt86).offer().products().front()->complited.value() &&
                   named(SpecialOfferID::special_haloween21).offer().products().front()->complited.value();
        },
        "both sold out");
    Pass(1);
    Picture("named-sold-out");
    ScrollToSpecial(index(SpecialOfferID::special_gt86));
    Pass(0.5);
    Picture("car-sold-out");
    ScrollToSpecial(index(SpecialOfferID::special_haloween21));
    Pass(0.5);
    Picture("halloween-sold-out");
    Back();
    WaitUntil([] { return !Shop() && UI::ScreenManager::AllowChange(); }, "the hub again");

    // The arena offers run out before the named ones.
    int soonest = std::numeric_limits<int>::max();
    for (const auto& offer : Player().Shop->specialOffers.offers()) {
        soonest = std::min(soonest, offer->expireTime);
    }
    clock().Advance(soonest - Application::serverTime() + 2);
    Pass(2);
    OpenShop();
    ASSERT_TRUE(Shop());
    // Fewer sections and not an exact number, as offers that share the earliest expiry go
    // together.
    EXPECT_LT(SpecialSections(), offers);
    Picture("expired-gone");
}

// German and Russian run longest: every section, offer and window must still fit.
TEST_F(SpecialOffers, InTheLongestLanguages) {
    StartAs(players::Veteran()
                .WithSpecialOffer(SpecialOfferID::special_gt86)
                .WithSpecialOffer(SpecialOfferID::special_haloween21)
                .WithSpecialOffer(SpecialOfferID::arena_2)
                .WithSpecialOffer(SpecialOfferID::arena_6));
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the hub");
    while (UI::Window::windowOpenned) {
        Back();
        Pass(0.5);
    }
    for (const std::string language : {"de", "ru"}) {
        ChangeLanguage(language);

        OpenShop();
        // Moves on by two sections at a time, so four offers give the pictures 0 and 2.
        for (std::size_t i = 0; i < SpecialSections(); i += 2) {
            ScrollToSpecial(i);
            Picture(fmt::format("{}-offers-{}", language, i));
        }
        ScrollTo(UI::ShopSectionID::dayOffer);
        Picture(language + "-day-offers");
        auto& day = Section<UI::Shop::DayOffer::DayOfferSection>(UI::ShopSectionID::dayOffer);
        Hands::Tap(*day.cards().front());
        WaitFor("buttonAdsX2");
        Pass(1);
        Picture(language + "-free-window");
        // The gift is not taken, so the window opened in the second language still offers
        // buttonAdsX2.
        Back();
        WaitUntil([] { return !UI::Shop::ShopCanvas::windowOpenned; }, "the window to close");
        Pass(0.5);
        ScrollTo(UI::ShopSectionID::chests);
        Picture(language + "-chests");
        ScrollTo(UI::ShopSectionID::silverSection);
        Picture(language + "-gold-and-silver");
        Back();
        WaitUntil([] { return !Shop() && UI::ScreenManager::AllowChange(); }, "the hub again");
        Pass(0.5);
    }
}

// The pack's silver is counted first and the chest's runs on from it, ending at the balance that the hub
// shows.
TEST_F(SpecialOffers, APacksChestCountsSilverOnFromThePacksOwn) {
    StartAs(players::Rookie().WithSilver(807).WithRating(350).WithSpecialOffer(SpecialOfferID::arena_2));
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the hub");
    while (UI::Window::windowOpenned) {
        Back();
        Pass(0.5);
    }
    OpenShop();
    ScrollToSpecial(0);
    Hands::Tap(*Layout(0).GetChild("adapterRect"));
    AnswerTheSheet("buyButton");
    WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the first reward");
    // Holds a start and an end value for each silver block, in the order in which the reveal shows
    // them.
    std::vector<std::pair<std::int64_t, std::int64_t>> counted;
    // Held weakly, since the next block may take the memory of one that has gone.
    Weak<const UI::Rewards::RewardBlock> seen;
    for (int turn = 0; !Shop(); ++turn) {
        ASSERT_LT(turn, kRevealTurns) << "The reveal never led back to the shop";
        Pass(1.2);
        // The cast gives null for a reward of another kind as well as for no block at all, so a
        // single test of silver covers both.
        const auto* silver =
            Reveal() ? dynamic_cast<UI::Rewards::SilverRewardBlock*>(Reveal()->rewardBlock()) : nullptr;
        // A block can stay on show for several turns, and comparing it with the last one seen
        // keeps it from being recorded twice.
        if (silver && silver != seen.get()) {
            seen = silver;
            counted.emplace_back(silver->startValue(), silver->endValue());
            Picture(fmt::format("rookie-pack-silver-{}", counted.size()));
        }
        if (Reveal() && Reveal()->acceptButton().isButtonActive()) {
            Picture("rookie-pack-rewards");
            Tap("button_accept");
            Pass(1);
            continue;
        }
        if (Reveal()) {
            TapTheRevealOn();
        }
        Pass(0.4);
    }
    // Two blocks are expected, the pack's and the chest's, and the indices below depend on it. If
    // the pack counted from 807 to 1007, the chest would have to start at 1007 and end at the
    // server's balance.
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_EQ(counted[0].first, 807);
    EXPECT_EQ(counted[1].first, counted[0].second);
    EXPECT_EQ(counted[1].second, server().player().silver);
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "back in the shop");
    ExpectBalancesAsTheServer();
}

// The offer that opens by itself on the hub lies under the player's thumb: a tap on it only asks.
TEST_F(SpecialOffers, APoppedUpOfferAsksBeforeItSells) {
    StartAs(players::Rookie().WithSpecialOffer(SpecialOfferID::arena_2));
    WaitUntil([] { return UI::Window::windowOpenned && Find("adapterRect"); }, "the offer");
    Pass(1);
    Picture("offer");
    // The offer is looked up in the player's own list, so its binding can be watched through the
    // two cancels and the purchase without going through a widget.
    const auto& offers = Player().Shop->specialOffers.offers();
    const auto offer = std::ranges::find(offers, SpecialOfferID::arena_2,
                                         [](const Ref<SpecialOffer>& each) { return each->offerID; });
    ASSERT_NE(offer, offers.end());
    const ProductBinding& binding = *(*offer)->products().front();
    const int silver = Player().Consumables->Silver.value();

    Tap("adapterRect");
    AnswerTheSheet("cancelButton", "offer-sheet");
    Pass(1);
    EXPECT_EQ(server().TimesAnswered("shop.buyProduct"), 0);
    EXPECT_FALSE(Reveal());
    EXPECT_EQ(Player().Consumables->Silver.value(), silver);
    Picture("offer-after-cancel");

    // The back key, as a cancel.
    Tap("adapterRect");
    WaitFor("buyButton");
    Pass(0.5);
    Back();
    WaitUntil([] { return !Find("buyButton"); }, "the sheet to close");
    Pass(1);
    EXPECT_EQ(server().TimesAnswered("shop.buyProduct"), 0);

    Tap("adapterRect");
    AnswerTheSheet("buyButton");
    WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the reveal");
    WaitUntil([&] { return binding.complited.value(); }, "the offer sold");
    // The list has an entry for each product of the offer; this one has a single product, bought
    // once.
    EXPECT_EQ(server().player().shop.special.at(SpecialOfferID::arena_2).bought, std::vector{1});
    ExpectBalancesAsTheServer();
}

TEST_F(SpecialOffers, ABoughtOfferDoesNotOpenAtTheNextStarts) {
    StartAs(players::Rookie().WithSpecialOffer(SpecialOfferID::arena_2));
    WaitUntil([] { return UI::Window::windowOpenned && Find("adapterRect"); }, "the offer");
    Pass(1);
    Tap("adapterRect");
    AnswerTheSheet("buyButton");
    WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the reveal");
    // Waits for the server's own record, since the restarts below follow straight from the open
    // reveal and must not come before the purchase has been counted.
    WaitUntil(
        [&] { return server().player().shop.special.at(SpecialOfferID::arena_2).bought == std::vector{1}; },
        "the offer sold");
    // Two starts in a row, so an offer that stayed away just once would still be noticed.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Restart();
        WaitForHome();
        // Beyond the two seconds after which the hub opens a waiting offer.
        Pass(3);
        EXPECT_FALSE(UI::Window::windowOpenned);
    }
    Picture("second-start-after-buying");
}

/// Against a shared server whose operator has not let its store sell.
class ClosedStoreJourney : public SpecialOffers {
protected:
    // The options travel through the inherited constructors down to Journey, so the tests of this
    // class differ from the others in the server they meet and not in their steps.
    ClosedStoreJourney() : SpecialOffers(Server::ServerOptions{.freeStore = false}) {}
};

TEST_F(ClosedStoreJourney, TheStoresRefusalIsToldAndNothingIsGranted) {
    StartAs(players::Veteran().WithGold(124).WithSpecialOffer(SpecialOfferID::arena_2));
    // The waiting offer opens on the hub and would cover buttonShop.
    DismissTheFirstOffer();
    OpenShop();
    ScrollTo(UI::ShopSectionID::goldSection);
    Pass(1);
    auto& gold = Section<UI::Shop::GoldSection>(UI::ShopSectionID::goldSection);
    Hands::Tap(*gold.bags().front());
    // The sheet still appears and is confirmed as usual. The refusal comes after it, as a notice
    // with okButton.
    AnswerTheSheet("buyButton");
    WaitFor("okButton");
    Pass(1);
    Picture("refused");
    EXPECT_EQ(server().player().gold, 124);
    ExpectBalancesAsTheServer();
    // The double bonus belongs to the first purchase that goes through, so the refused one must
    // not have used it up.
    EXPECT_TRUE(gold.bags().front()->doubleBanner());
    Tap("okButton");
    WaitUntil([] { return !Find("okButton"); }, "the notice to close");
    Pass(1);
    EXPECT_TRUE(Shop());
    EXPECT_EQ(Player().Consumables->Gold.value(), 124);

    // An offer's reveal leaves again.
    ScrollToSpecial(0);
    ASSERT_TRUE(Layout(0).GetChild("adapterRect"));
    Hands::Tap(*Layout(0).GetChild("adapterRect"));
    AnswerTheSheet("buyButton");
    WaitFor("okButton");
    Pass(1);
    Picture("offer-refused");
    Tap("okButton");
    // An offer's purchase leads into a reveal, which has nothing to show after the refusal. The
    // shop has to come back with no step taken beyond closing the notice.
    WaitUntil([] { return Shop() && UI::ScreenManager::AllowChange(); }, "the shop again");
    EXPECT_FALSE(Layout(0).offer().products().front()->complited.value());
    ExpectBalancesAsTheServer();
}

}  // namespace
}  // namespace Tavro
